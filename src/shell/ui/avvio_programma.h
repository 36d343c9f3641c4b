#pragma once
// The program entry of Quzeto once the application object exists: the command line into
// the profile, the install folder, the splash, the main window and the message loop.
#include <string>

class QApplication;

// Copies what the install ships and lacks into the install folder (tables, profile library,
// validation report, printable manual) and points the help at the shipped pages.
void preparaInstallazione(const std::string& installazione);

int avviaQuzeto(QApplication& app);
