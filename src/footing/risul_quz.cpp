#include "footing/risul_quz.h"

#include "footing/immagine_record.h"
#include "platform/file_immagine.h"

#include <algorithm>
#include <filesystem>

const char* const nomeRisultCarLim = "risultCarLimNCmb";
const char* const nomeRisultSigPunz = "risultatiSigPunzNCmb";

namespace {
template <class V, class R> void campi(V& c, R& r)
{
    c(8, r.metodo);
    c(12, r.progetto);
    c.sotto(20, r.risulDirX);
    c.sotto(2620, r.risulDirY);
    c(5220, r.nMax);
    c(5228, r.idNMax);
    c(5244, r.combPunzTA);
    c(5252, r.tauPunzMax);
    c(5260, r.forzaPunzRes);
    c(5268, r.forzaPunz);
    c(5276, r.superficiePunz);
    c(5284, r.spessoreInsuffPunz);
    c(5292, r.dPunz);
    c(5300, r.areaBasePunz);
    c(5308, r.vEdPunz);
    c(5316, r.mEdPunz);
    c(5332, r.vRdMaxPunz);
    c(5340, r.rhoLPunz);
    c(5348, r.rhoPunz);
    c.sotto(5364, r.punzU);
    c.sotto(5564, r.punzU0);
    c.sotto(5764, r.punzUout);
    c.sotto(5964, r.punzUAsw);
    c(6164, r.aswTrovata);
    c(6172, r.aswFila);
    c(6180, r.aswMin);
    c(6188, r.nFilePunz);
    c(6196, r.angoloPunz);
    c(6204, r.aswTotale);
    c(6212, r.fywdEff);
    c(6220, r.latiPilastroPunz);
    c(6236, r.srPunz);
    c(6244, r.stPunz);
    c(6252, r.combTensMax);
    c(6256, r.nIntersezioniAsse);
    c(6260, r.areaTensTerr);
    c(6268, r.tensVertici);
    c(6300, r.xAsseNeutro);
    c(6316, r.yAsseNeutro);
    c(6348, r.volumeQuzeto);
    c(6360, r.troppiPiegatiTaglio);
    c(6361, r.troppiPiegatiPunz);
    c(6364, r.combScorr);
    c(6372, r.ksScorr);
    c(6380, r.ksScorrRichiesto);
    c(6388, r.riservato6388);
    c(6396, r.rapportoScorrMin);
    c(6404, r.aEffScorr);
    c(6412, r.nTotScorr);
    c(6436, r.combCarLim);
    c(6440, r.esitoCarLim);
    c(6444, r.dimEffNegative);
    c(6452, r.bCarLim);
    c(6460, r.lCarLim);
    c(6468, r.bEff);
    c(6476, r.lEff);
    c(6484, r.dPiano);
    c(6492, r.eccB);
    c(6500, r.eccL);
    c(6508, r.carichiCarLim);
    c(6548, r.phiCarLim);
    c(6556, r.coesioneCarLim);
    c(6564, r.coesioneNDreCarLim);
    c(6572, r.gammaCarLim);
    c(6580, r.gammaSatCarLim);
    c(6588, r.gammaNgamma);
    c(6596, r.qwCarLim);
    c(6604, r.deltaScorr);
    c(6612, r.caScorr);
    c(6620, r.kpGamma);
    c(6628, r.qDrenato);
    c(6636, r.qNonDrenato);
    c(6644, r.hCarLim);
    c(6652, r.vCarLim);
    c(6660, r.inclCarico);
    c(6668, r.esponentiM);
    c(6700, r.thetaH);
    c(6708, r.rGamma);
    c(6716, r.fattoriC);
    c(6764, r.fattoriQ);
    c(6812, r.fattoriGamma);
    c(6860, r.qlim);
    c(6868, r.qamm);
    c(6876, r.caricoLimite);
    c(6884, r.deformazionePiana);
    c(6892, r.betaCarLim);
    c(6900, r.tensTerrAdottata);
    c(6908, r.rapportoCarLim);
    c(6916, r.fattoreSicurezza);
    c(6924, r.qlimQamm);
    c(6932, r.combQamm);
    c(6936, r.idCombCarLim);
    c(6948, r.idCombQamm);
    c(6964, r.hScorr);
    c(6972, r.idCombTensMax);
    c(6996, r.idCombScorr);
    c(7008, r.idCombPunzTA);
    c(7020, r.fattoriSismici);
    c(7048, r.quzetoAlto);
}
}

RisulQuz::RisulQuz()
{
    punzU.azzera();
    punzU0.azzera();
    punzUout.azzera();
    punzUAsw.azzera();
    azzera();
}

void RisulQuz::azzera()
{
    progetto = 0;
    quzetoAlto = 0;
    risulDirX.azzera();
    risulDirY.azzera();
    nMax = 0;
    idNMax[0] = 0;
    combScorr = combTensMax = nIntersezioniAsse = combPunzTA = 0;
    spessoreInsuffPunz = 0;
    tauPunzMax = forzaPunz = forzaPunzRes = superficiePunz = 0;
    areaTensTerr = 0;
    tensVertici = {};
    xAsseNeutro = {};
    yAsseNeutro = {};
    troppiPiegatiTaglio = troppiPiegatiPunz = 0;
    nFilePunz = 0;
    ksScorrRichiesto = rapportoScorrMin = ksScorr = 0;
    combCarLim = -1;
    esitoCarLim = 1;
    qlim = 1e10;
    dimEffNegative = 0;
    rapportoCarLim = 0;
    qamm = 1e10;
    riservato6388 = -1000.0;
    fattoreSicurezza = 0;
    dPunz = areaBasePunz = vEdPunz = 0;
    mEdPunz = {};
    punzU.azzera();
    punzU0.azzera();
    punzUout.azzera();
    punzUAsw.azzera();
    vRdMaxPunz = 0;
    rhoPunz = {};
    aswTotale = 0;
}

void RisulQuz::scriviIn(uint8_t* p) const
{
    ScriviImmagine s(p);
    campi(s, *this);
}

void RisulQuz::leggiDa(const uint8_t* p)
{
    LeggiImmagine l(p);
    campi(l, *this);
}

std::vector<uint8_t> RisulQuz::immagine() const
{
    std::vector<uint8_t> b(dimensione, 0);
    scriviIn(b.data());
    return b;
}

void RisulQuz::caricaImmagine(const uint8_t* byte, size_t n)
{
    std::vector<uint8_t> b = immagine();
    std::memcpy(b.data(), byte, std::min(n, dimensione));
    leggiDa(b.data());
}

std::string RisulQuz::nomeFile(const std::string& dirLavoro)
{
    return dirLavoro + "risult.ris";
}

bool RisulQuz::presenti(const std::string& dirLavoro)
{
    std::error_code ec;
    const auto dimensioneFile = std::filesystem::file_size(nomeFile(dirLavoro), ec);
    return !ec && dimensioneFile >= dimensione;
}

bool RisulQuz::scriviFile(const std::string& percorso) const
{
    return scriviFileImmagine(percorso, immagine());
}

bool RisulQuz::leggiFile(const std::string& percorso)
{
    std::vector<uint8_t> b(dimensione, 0);
    const long letti = leggiFileImmagine(percorso, b);
    if (letti < 0)
        return false;
    caricaImmagine(b.data(), static_cast<size_t>(letti));
    return true;
}

std::string nomeFileRisulComb(const std::string& dirLavoro, const std::string& base,
                              int famiglia, int gruppo)
{
    const char* nomeFamiglia = famiglia == 100 ? "SLV" : famiglia == 5 ? "TA" : "SLU";
    return dirLavoro + base + "_" + nomeFamiglia + "_" + (gruppo == 1 ? "1" : "2") + ".ris";
}

std::string nomeFileTensioniServizio(const std::string& dirLavoro, int tabella)
{
    return dirLavoro + nomeRisultSigPunz + "_SLE_" + std::to_string(tabella) + ".ris";
}

void scriviRisulComb(FileBin& f, int32_t i, RisulQuz r)
{
    if (i < 0)
        return;
    const std::vector<uint8_t> b = r.immagine();
    if (f.posiziona(static_cast<long>(i) * static_cast<long>(RisulQuz::dimensione)))
        f.scriviByte(b.data(), b.size());
}
