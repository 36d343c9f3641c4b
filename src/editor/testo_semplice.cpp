#include "editor/testo_semplice.h"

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
        for (const auto& riga : std::get<Tabella>(b).righe) {
            std::string r;
            for (size_t c = 0; c < riga.size(); ++c) {
                if (c > 0)
                    r += '\t';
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
