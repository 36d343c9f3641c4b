#include "editor/ui/file_documento.h"

#include "editor/lettore_rtf.h"
#include "editor/scrittore_rtf.h"
#include "editor/testo_semplice.h"
#include "editor/ui/documento_qt.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <fstream>
#include <iterator>
#include <memory>

std::optional<std::vector<uint8_t>> leggiFileIntero(const std::string& percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<uint8_t> byte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return byte;
}

bool scriviFileIntero(const std::string& percorso, const std::vector<uint8_t>& byte)
{
    return scriviFileSicuro(percorso, [&](FileBin& f) {
        f.scriviByte(byte.data(), byte.size());
        return true;
    });
}

namespace {
std::vector<uint8_t> byteDi(const std::string& s)
{
    return {s.begin(), s.end()};
}

std::string cartellaDi(const std::string& percorso)
{
    size_t barra = percorso.find_last_of('/');
    return barra == std::string::npos ? std::string() : percorso.substr(0, barra + 1);
}

// The picture of an image format as file bytes and extension; empty bytes when unreadable.
std::pair<QByteArray, QString> fileImmagine(const QTextDocument& doc, const QTextImageFormat& fi)
{
    QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(fi.name()));
    QByteArray dati = v.userType() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
    if (dati.startsWith("\xFF\xD8"))
        return {dati, ".jpg"};
    if (dati.startsWith("\x89PNG"))
        return {dati, ".png"};
    QImage qi = v.canConvert<QImage>() ? v.value<QImage>() : QImage::fromData(dati);
    QByteArray png;
    if (!qi.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        qi.save(&buffer, "PNG");
    }
    return {png, ".png"};
}
}

bool caricaRtf(QTextDocument& documento, const std::string& percorso)
{
    auto byte = leggiFileIntero(percorso);
    if (!byte)
        return false;
    std::string_view testo(reinterpret_cast<const char*>(byte->data()), byte->size());
    caricaDocumentoQt(leggiRtf(testo), documento);
    return true;
}

bool salvaRtf(const QTextDocument& documento, const std::string& percorso)
{
    return scriviFileIntero(percorso, byteDi(scriviRtf(documentoDaQt(documento))));
}

bool salvaTesto(const QTextDocument& documento, const std::string& percorso, Codifica codifica, size_t larghezzaRiga)
{
    std::string testo = testoSemplice(documentoDaQt(documento));
    if (larghezzaRiga > 0)
        testo = testoACapo(testo, larghezzaRiga);
    return scriviFileIntero(percorso, byteDaTesto(testo, codifica));
}

bool salvaHtml(const QTextDocument& documento, const std::string& percorso, const std::string& titolo,
               const std::string& prefissoImmagini)
{
    std::unique_ptr<QTextDocument> copia(documento.clone());
    copia->setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(titolo));
    std::vector<std::pair<int, QTextImageFormat>> immagini;
    for (QTextBlock b = copia->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int k = 0; k < it.fragment().length(); ++k)
                    immagini.emplace_back(it.fragment().position() + k, it.fragment().charFormat().toImageFormat());
    int numero = 0;
    for (auto& [posizione, formato] : immagini) {
        auto [dati, estensione] = fileImmagine(*copia, formato);
        if (dati.isEmpty())
            continue;
        std::string nome = prefissoImmagini + std::to_string(++numero) + estensione.toStdString();
        if (!scriviFileIntero(cartellaDi(percorso) + nome, {dati.begin(), dati.end()}))
            return false;
        formato.setName(QString::fromStdString(nome));
        QTextCursor c(copia.get());
        c.setPosition(posizione);
        c.setPosition(posizione + 1, QTextCursor::KeepAnchor);
        c.setCharFormat(formato);
    }
    return scriviFileIntero(percorso, byteDi(copia->toHtml().toStdString()));
}
