/*
 * Reports the title and a text fingerprint of a shown document on standard output, only when an
 * environment variable asks for it; set but empty counts as unset.
 */
#include "editor/ui/annuncio_documento.h"

#include "foundation/impronta.h"

#include <QString>
#include <QTextDocument>

#include <cstdio>

std::string improntaTestoMostrato(const QTextDocument& documento)
{
    const QByteArray testo = documento.toPlainText().toUtf8();
    return improntaEsadecimale(fnv1a(reinterpret_cast<const uint8_t*>(testo.constData()), static_cast<size_t>(testo.size())));
}

void annunciaDocumentoMostrato(const QString& titolo, const QTextDocument& documento)
{
    if (qEnvironmentVariableIsEmpty("QUZ_ANNUNCIA_FINESTRA"))
        return;
    std::printf("documento mostrato: %s\t%s\n", titolo.toUtf8().constData(), improntaTestoMostrato(documento).c_str());
    // Output to a pipe is buffered, so without the flush a waiting reader might not see the line
    // yet.
    std::fflush(stdout);
}
