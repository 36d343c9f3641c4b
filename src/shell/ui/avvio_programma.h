#pragma once
// The program entry of Quzeto once the application object exists: the command line into
// the profile, the install folder, the splash, the main window and the message loop.
class QApplication;

int avviaQuzeto(QApplication& app);
