#pragma once
// What an editor window shows, for the tests that drive the real program: with
// QUZ_ANNUNCIA_FINESTRA in the environment the window writes "documento mostrato: <title>",
// a tab and the fingerprint of its text on the standard output each time it takes a text
// from its file or its file another name.
#include <string>

class QString;
class QTextDocument;

// The fingerprint of the document's text as the window shows it (its plain text).
std::string improntaTestoMostrato(const QTextDocument& documento);
void annunciaDocumentoMostrato(const QString& titolo, const QTextDocument& documento);
