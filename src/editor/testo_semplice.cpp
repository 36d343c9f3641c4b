#include "editor/testo_semplice.h"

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

std::string testoSemplice(const DocumentoRtf& documento)
{
    std::string t;
    for (const Blocco& b : documento.blocchi) {
        if (auto* p = std::get_if<Paragrafo>(&b)) {
            t += testoParagrafo(*p) + "\n";
            continue;
        }
        for (const auto& riga : std::get<Tabella>(b).righe) {
            for (size_t c = 0; c < riga.size(); ++c) {
                if (c > 0)
                    t += '\t';
                for (size_t i = 0; i < riga[c].paragrafi.size(); ++i)
                    t += (i > 0 ? " " : "") + testoParagrafo(riga[c].paragrafi[i]);
            }
            t += "\n";
        }
    }
    return t;
}
