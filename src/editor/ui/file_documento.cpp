/*
 * Loads and saves the editor's document as files. Loading reads the whole file into memory, parses
 * it and passes the result to caricaDocumentoQt. Saving goes the other way: documentoDaQt takes
 * the content out of the control, a writer turns it into text, and scriviFileIntero puts the bytes
 * on disk. HTML also writes one file for each picture.
 */
#include "editor/ui/file_documento.h"

#include "editor/lettore_rtf.h"
#include "editor/scrittore_html.h"
#include "editor/scrittore_rtf.h"
#include "editor/testo_semplice.h"
#include "editor/ui/documento_qt.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <QTextDocument>

#include <fstream>
#include <iterator>

std::optional<std::vector<uint8_t>> leggiFileIntero(const std::string& percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The extra parentheses make this a variable; without them the line would declare a function.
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
    // The slash stays, so a file name can be added directly: "/a/b.html" gives "/a/". A path
    // without a slash gives an empty string, and the name then stays relative.
    return barra == std::string::npos ? std::string() : percorso.substr(0, barra + 1);
}

void aggiungiImmagini(const Paragrafo& p, std::vector<const Immagine*>& immagini)
{
    for (const Segmento& s : p.segmenti)
        if (s.immagine)
            immagini.push_back(&*s.immagine);
}

// The document's pictures in the order a page shows them.
std::vector<const Immagine*> immaginiDi(const DocumentoRtf& doc)
{
    // The pointers lead into doc, which must outlive the list and stay unchanged while it is used.
    std::vector<const Immagine*> immagini;
    for (const Blocco& b : doc.blocchi) {
        if (auto* p = std::get_if<Paragrafo>(&b)) {
            aggiungiImmagini(*p, immagini);
            continue;
        }
        for (const auto& riga : std::get<Tabella>(b).righe)
            for (const Cella& c : riga)
                for (const Paragrafo& p : c.paragrafi)
                    aggiungiImmagini(p, immagini);
    }
    return immagini;
}
}

bool caricaRtf(QTextDocument& documento, const std::string& percorso)
{
    // The file is read before the control is touched, so a failed read leaves the open document as
    // it was.
    auto byte = leggiFileIntero(percorso);
    if (!byte)
        return false;
    // A view into the bytes just read, not a copy; they must live until leggiRtf returns.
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
    // Lines are broken before the text is encoded, so the width does not count the bytes of the
    // chosen encoding.
    if (larghezzaRiga > 0)
        testo = testoACapo(testo, larghezzaRiga);
    return scriviFileIntero(percorso, byteDaTesto(testo, codifica));
}

bool salvaHtml(const QTextDocument& documento, const std::string& percorso, const std::string& titolo,
               const std::string& prefissoImmagini, StileHtml stile)
{
    DocumentoRtf doc = documentoDaQt(documento);
    std::vector<std::string> nomi;
    for (const Immagine* im : immaginiDi(doc)) {
        // Numbering starts at 1: with the prefix "img" a third picture in JPEG becomes "img3.jpg".
        // The page gets the bare name, since the picture lies in the same folder.
        nomi.push_back(prefissoImmagini + std::to_string(nomi.size() + 1) + (im->formato == "jpeg" ? ".jpg" : ".png"));
        // The page is written last, so when a picture fails the old page is still there; pictures
        // already written stay on disk.
        if (!scriviFileIntero(cartellaDi(percorso) + nomi.back(), im->dati))
            return false;
    }
    return scriviFileIntero(percorso, byteDi(scriviHtml(doc, titolo, nomi, stile)));
}
