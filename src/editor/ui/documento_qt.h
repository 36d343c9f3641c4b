#pragma once
// The editor's document between its rich-text form and the text control: a document is
// put into a QTextDocument, and taken back out of one, with its formats, tables and pictures.
#include "editor/documento_rtf.h"

#include <QTextCharFormat>

class QTextDocument;

// Replaces the control's content with the document.
void caricaDocumentoQt(const DocumentoRtf& documento, QTextDocument& destinazione);
DocumentoRtf documentoDaQt(const QTextDocument& sorgente);
// A document begun afresh (new, or read from plain text) has no page footer.
void dimenticaPiePagina(QTextDocument& documento);

QTextCharFormat formatoQt(const FormatoCarattere& formato);
Qt::Alignment allineamentoQt(int allineamento);
int allineamentoDaQt(Qt::Alignment allineamento);
// Properties the text does not set come from the document's default font.
FormatoCarattere formatoDaQt(const QTextCharFormat& formato, const QFont& predefinito);
