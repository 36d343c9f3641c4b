// Pictures of an opened report survive its save, also those no decoder can show.
#include "pelmarex_prova.h"

#include "editor/lettore_rtf.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <variant>

namespace {
using ProvaImmagini = ProvaEditor;

// The first picture of the document, or none.
std::optional<Immagine> primaImmagine(const DocumentoRtf& d)
{
    for (const Blocco& b : d.blocchi)
        if (const auto* p = std::get_if<Paragrafo>(&b))
            for (const Segmento& s : p->segmenti)
                if (s.immagine)
                    return s.immagine;
    return std::nullopt;
}
}  // namespace

TEST_F(ProvaImmagini, APictureThatCannotBeDecodedIsSavedBackAsRead)
{
    // Five bytes announced as PNG: shown as an empty frame of 60 x 45 twips.
    const char* rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Figura "
                      "{\\pict\\pngblip\\picw4\\pich3\\picwgoal60\\pichgoal45 0001020304}\\par}";
    for (const char* tipo : {"png", "jpeg"}) {
        SCOPED_TRACE(tipo);
        std::string testo = rtf;
        if (std::string(tipo) == "jpeg")
            testo.replace(testo.find("pngblip"), 7, "jpegblip");
        std::string percorso = scriviFile(std::string("figura_") + tipo + ".rtf", testo);
        RegistratoreUtente ui;
        PelmarexProva f;
        f.scelte.push_back({percorso, 1});
        f.apriDocumento();
        ASSERT_EQ(f.documento(), percorso);
        ASSERT_TRUE(f.salvaDocumento());
        EXPECT_EQ(ui.contaBox(), 0);

        auto byte = leggiByteFile(percorso);
        std::optional<Immagine> im = primaImmagine(leggiRtf(std::string(byte.begin(), byte.end())));
        ASSERT_TRUE(im.has_value());
        EXPECT_EQ(im->formato, tipo);
        EXPECT_EQ(im->dati, (std::vector<uint8_t>{0, 1, 2, 3, 4}));
        EXPECT_EQ(im->larghezzaTwip, 60);
        EXPECT_EQ(im->altezzaTwip, 45);
    }
}
