#pragma once
// The set-up both programs run right after the application object exists: the Qt user
// interface with the error-report dialog as its reporter, and the desktop's screen size
// for window placement.

void installaInterfacciaQt();
