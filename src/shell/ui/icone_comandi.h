#pragma once
// The icons of the tool buttons: the desktop theme's where it has a fitting one, else a
// small one of our own with the button's initials.
#include <QIcon>
#include <string>

QIcon iconaComando(const std::string& pulsante, const QString& didascalia);
