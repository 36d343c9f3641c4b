#pragma once
// The set-up both programs run right after the application object exists: the Qt user
// interface with the error-report dialog as its reporter, the desktop's screen size for
// window placement, and the archive browser of the archive managers.

void installaInterfacciaQt();
