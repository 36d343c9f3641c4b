/*
 * Flattens a document to plain text and wraps plain text to a width; the two steps are
 * independent, and a caller may use the first without the second. testoSemplice turns each
 * paragraph and each table row into one entry of a list, then joins the list. testoACapo decodes
 * the UTF-8 into characters, wraps one line at a time and encodes the pieces again, so a cut can't
 * fall inside a multi-byte character.
 */
#include "editor/testo_semplice.h"

#include "editor/testo_codifiche.h"

#include <vector>

namespace {
std::string testoParagrafo(const Paragrafo& p)
{
    std::string t;
    for (const Segmento& s : p.segmenti)
        if (!s.immagine)
            t += s.testo;
    return t;
}
}

// Lines are joined, not ended, by '\n': a text file opened and saved again comes out as
// it went in, with or without a final line break.
std::string testoSemplice(const DocumentoRtf& documento)
{
    std::vector<std::string> righe;
    for (const Blocco& b : documento.blocchi) {
        if (auto* p = std::get_if<Paragrafo>(&b)) {
            righe.push_back(testoParagrafo(*p));
            continue;
        }
        // A block that is no Paragrafo must be a Tabella: std::get throws on anything else.
        for (const auto& riga : std::get<Tabella>(b).righe) {
            std::string r;
            for (size_t c = 0; c < riga.size(); ++c) {
                if (c > 0)
                    r += '\t';
                // The paragraphs of one cell are joined by a space, because a '\n' here would
                // break the row in two.
                for (size_t i = 0; i < riga[c].paragrafi.size(); ++i)
                    r += (i > 0 ? " " : "") + testoParagrafo(riga[c].paragrafi[i]);
            }
            righe.push_back(std::move(r));
        }
    }
    std::string t;
    for (size_t i = 0; i < righe.size(); ++i)
        t += (i > 0 ? "\n" : "") + righe[i];
    return t;
}

namespace {
std::string utf8Di(const std::vector<char32_t>& codici, size_t da, size_t a)
{
    std::string t;
    for (size_t i = da; i < a; ++i)
        t += utf8DaCodice(codici[i]);
    return t;
}

void aggiungiRigaACapo(const std::vector<char32_t>& riga, size_t larghezza, std::string& uscita)
{
    size_t inizio = 0;
    while (riga.size() - inizio > larghezza) {
        size_t taglio = inizio + larghezza;
        // The search starts one place past the last character that fits, since a space there is
        // dropped anyway: "hello world" at width 5 finds the space at 5, writes "hello" and goes
        // on from 6.
        size_t spazio = taglio;
        while (spazio > inizio && riga[spazio] != U' ')
            --spazio;
        // A space at inizio itself doesn't count, as breaking there would write an empty line: "
        // abcdef" at width 4 is cut into " abc" and "def".
        if (spazio > inizio) {
            uscita += utf8Di(riga, inizio, spazio) + "\n";
            inizio = spazio + 1;
        } else {
            uscita += utf8Di(riga, inizio, taglio) + "\n";
            inizio = taglio;
        }
    }
    uscita += utf8Di(riga, inizio, riga.size());
}
}

std::string testoACapo(const std::string& utf8, size_t larghezza)
{
    std::vector<char32_t> codici = codiciDaUtf8(utf8);
    std::string uscita;
    std::vector<char32_t> riga;
    for (char32_t c : codici) {
        if (c != U'\n') {
            riga.push_back(c);
            continue;
        }
        aggiungiRigaACapo(riga, larghezza, uscita);
        uscita += "\n";
        riga.clear();
    }
    // The last line has no '\n' to trigger it; after a final '\n' it is empty and adds nothing.
    aggiungiRigaACapo(riga, larghezza, uscita);
    return uscita;
}
