/*
 * Converts the results of one socket design to a fixed-size byte image and back, and saves or
 * loads that image as a file. One field list, campi, serves three visitors that write, read and
 * name the fields, so all three share the same offsets. On loading, the bytes pass through
 * caricaImmagine into the fields, and the marker then decides whether the record counts as
 * results.
 */
#include "footing/risul_bicc.h"

#include "footing/immagine_record.h"
#include "platform/file_immagine.h"

#include <algorithm>

namespace {

template <class V, class R> void campi(V& c, R& r)
{
    // Each direction takes 968 bytes: 4 + 968 = 972 starts B, and 972 + 968 = 1940 is the marker.
    c.sotto(4, CAMPO(r.direzioneA));
    c.sotto(972, CAMPO(r.direzioneB));
    c(1940, CAMPO(r.marcatore));
    c(1944, CAMPO(r.origineBarre));
    c(1948, CAMPO(r.lp));
    c(1956, CAMPO(r.diamFrontA));
    c(1964, CAMPO(r.diamFrontB));
    c(1972, CAMPO(r.diamPilastrini));
    c(2004, CAMPO(r.diamPrimo));
    c(2012, CAMPO(r.nStaffeOrizz));
    c(2028, CAMPO(r.volumeCls));
}

void azzeraCombinazioni(RisulBiccDir& d)
{
    d.cmbEccMax = d.cmbFSdSup = d.cmbFSdBase = 0;
    d.cmbFS1 = d.cmbFS2 = d.cmbNMax = 0;
}
}

void RisulBicc::azzera()
{
    azzeraCombinazioni(direzioneA);
    azzeraCombinazioni(direzioneB);
}

std::vector<uint8_t> RisulBicc::immagine() const
{
    // volumeCls ends at 2036 and campi names nothing after it, so the last four bytes rely on this
    // zero fill.
    std::vector<uint8_t> b(dimensione, 0);
    ScriviImmagine s(b.data());
    campi(s, *this);
    return b;
}

void RisulBicc::caricaImmagine(const uint8_t* byte, size_t n)
{
    // Starting from the object's own image makes a short input replace just its first n bytes,
    // while later fields keep their values.
    std::vector<uint8_t> b = immagine();
    std::memcpy(b.data(), byte, std::min(n, dimensione));
    LeggiImmagine l(b.data());
    campi(l, *this);
}

CampiNominati RisulBicc::campiNominati() const
{
    CampiNominati v;
    ElencaCampi e(v);
    campi(e, *this);
    return v;
}

std::string RisulBicc::nomeFile(const std::string& dirLavoro)
{
    return dirLavoro + "risultBicc.ris";
}

bool RisulBicc::scriviFile(const std::string& percorso) const
{
    return scriviFileImmagine(percorso, immagine());
}

bool RisulBicc::leggiFile(const std::string& percorso)
{
    // A failed read returns before caricaImmagine, so the marker of an earlier load has to be
    // dropped here.
    marcatore = 0;
    std::vector<uint8_t> b(dimensione, 0);
    const long letti = leggiFileImmagine(percorso, b);
    if (letti < 0)
        return false;
    caricaImmagine(b.data(), static_cast<size_t>(letti));
    // A cut file may still hold the marker while the diameters and the embedded length
    // after it are missing: only a whole record holds results.
    if (letti < static_cast<long>(dimensione))
        marcatore = 0;
    return marcatore == marcatoreRisultati;
}
