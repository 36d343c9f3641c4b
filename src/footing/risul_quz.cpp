/*
 * Moves the record of a footing calculation between memory, its fixed byte image and the files of
 * the work folder. One offset table drives writing, reading and naming of the fields. The main
 * results file is saved together with a companion for the lists the image cannot hold, and on
 * loading the image must come first because the companion is matched against it. Per-combination
 * files are plain rows of such images, gathered in memory by FileRisulComb or written straight to
 * an open file.
 */
#include "footing/risul_quz.h"

#include "footing/file_combinazioni.h"
#include "footing/immagine_record.h"
#include "footing/letture_registrate.h"
#include "platform/file_bin.h"
#include "platform/file_immagine.h"
#include "platform/scrittura_sicura.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

// Being const, these pointers would be local to this source but for the extern declarations in the
// header.
const char* const nomeRisultCarLim = "risultCarLimNCmb";
const char* const nomeRisultSigPunz = "risultatiSigPunzNCmb";

namespace {
// Offsets rise from call to call and must not overlap: punzU starts at 5364 and takes 200 bytes,
// so punzU0 starts at 5564. sotto places a nested record, whose own offsets count from that start.
// A new field needs a free gap here, since moving an existing one changes how stored files are
// read.
template <class V, class R> void campi(V& c, R& r)
{
    c(8, CAMPO(r.metodo));
    c(12, CAMPO(r.progetto));
    c.sotto(20, CAMPO(r.risulDirX));
    c.sotto(2620, CAMPO(r.risulDirY));
    c(5220, CAMPO(r.nMax));
    c(5228, CAMPO(r.idNMax));
    c(5244, CAMPO(r.combPunzTA));
    c(5252, CAMPO(r.tauPunzMax));
    c(5260, CAMPO(r.forzaPunzRes));
    c(5268, CAMPO(r.forzaPunz));
    c(5276, CAMPO(r.superficiePunz));
    c(5284, CAMPO(r.spessoreInsuffPunz));
    c(5292, CAMPO(r.dPunz));
    c(5300, CAMPO(r.areaBasePunz));
    c(5308, CAMPO(r.vEdPunz));
    c(5316, CAMPO(r.mEdPunz));
    c(5332, CAMPO(r.vRdMaxPunz));
    c(5340, CAMPO(r.rhoLPunz));
    c(5348, CAMPO(r.rhoPunz));
    c.sotto(5364, CAMPO(r.punzU));
    c.sotto(5564, CAMPO(r.punzU0));
    c.sotto(5764, CAMPO(r.punzUout));
    c.sotto(5964, CAMPO(r.punzUAsw));
    c(6164, CAMPO(r.aswTrovata));
    c(6172, CAMPO(r.aswFila));
    c(6180, CAMPO(r.aswMin));
    c(6188, CAMPO(r.nFilePunz));
    c(6196, CAMPO(r.angoloPunz));
    c(6204, CAMPO(r.aswTotale));
    c(6212, CAMPO(r.fywdEff));
    c(6220, CAMPO(r.latiPilastroPunz));
    c(6236, CAMPO(r.srPunz));
    c(6244, CAMPO(r.stPunz));
    c(6252, CAMPO(r.combTensMax));
    c(6256, CAMPO(r.nIntersezioniAsse));
    c(6260, CAMPO(r.areaTensTerr));
    c(6268, CAMPO(r.tensVertici));
    c(6300, CAMPO(r.xAsseNeutro));
    c(6316, CAMPO(r.yAsseNeutro));
    c(6332, CAMPO(r.pesiSollevamento));
    c(6348, CAMPO(r.volumeQuzeto));
    c(6360, CAMPO(r.troppiPiegatiTaglio));
    c(6361, CAMPO(r.troppiPiegatiPunz));
    c(6364, CAMPO(r.combScorr));
    c(6372, CAMPO(r.ksScorr));
    c(6380, CAMPO(r.ksScorrRichiesto));
    c(6388, CAMPO(r.spintaAcqua));
    c(6396, CAMPO(r.rapportoScorrMin));
    c(6404, CAMPO(r.aEffScorr));
    c(6412, CAMPO(r.nTotScorr));
    c(6420, CAMPO(r.nSollevamento));
    c(6428, CAMPO(r.fattoreSollevamento));
    c(6436, CAMPO(r.combCarLim));
    c(6440, CAMPO(r.esitoCarLim));
    c(6444, CAMPO(r.dimEffNegative));
    c(6452, CAMPO(r.bCarLim));
    c(6460, CAMPO(r.lCarLim));
    c(6468, CAMPO(r.bEff));
    c(6476, CAMPO(r.lEff));
    c(6484, CAMPO(r.dPiano));
    c(6492, CAMPO(r.eccB));
    c(6500, CAMPO(r.eccL));
    c(6508, CAMPO(r.carichiCarLim));
    c(6548, CAMPO(r.phiCarLim));
    c(6556, CAMPO(r.coesioneCarLim));
    c(6564, CAMPO(r.coesioneNDreCarLim));
    c(6572, CAMPO(r.gammaCarLim));
    c(6580, CAMPO(r.gammaSatCarLim));
    c(6588, CAMPO(r.gammaNgamma));
    c(6596, CAMPO(r.qwCarLim));
    c(6604, CAMPO(r.deltaScorr));
    c(6612, CAMPO(r.caScorr));
    c(6620, CAMPO(r.kpGamma));
    c(6628, CAMPO(r.qDrenato));
    c(6636, CAMPO(r.qNonDrenato));
    c(6644, CAMPO(r.hCarLim));
    c(6652, CAMPO(r.vCarLim));
    c(6660, CAMPO(r.inclCarico));
    c(6668, CAMPO(r.esponentiM));
    c(6700, CAMPO(r.thetaH));
    c(6708, CAMPO(r.rGamma));
    c(6716, CAMPO(r.fattoriC));
    c(6764, CAMPO(r.fattoriQ));
    c(6812, CAMPO(r.fattoriGamma));
    c(6860, CAMPO(r.qlim));
    c(6868, CAMPO(r.qamm));
    c(6876, CAMPO(r.caricoLimite));
    c(6884, CAMPO(r.deformazionePiana));
    c(6892, CAMPO(r.betaCarLim));
    c(6900, CAMPO(r.tensTerrAdottata));
    c(6908, CAMPO(r.rapportoCarLim));
    c(6916, CAMPO(r.fattoreSicurezza));
    c(6924, CAMPO(r.qlimQamm));
    c(6932, CAMPO(r.combQamm));
    c(6936, CAMPO(r.idCombCarLim));
    c(6948, CAMPO(r.idCombQamm));
    c(6964, CAMPO(r.hScorr));
    c(6972, CAMPO(r.idCombTensMax));
    c(6984, CAMPO(r.idCombSollevamento));
    c(6996, CAMPO(r.idCombScorr));
    c(7008, CAMPO(r.idCombPunzTA));
    c(7020, CAMPO(r.fattoriSismici));
    c(7044, CAMPO(r.combSollevamento));
    c(7048, CAMPO(r.quzetoAlto));
}
}

// Every record starts as the one made once: copied, not cleared field by field again.
RisulQuz::RisulQuz() : RisulQuz(nuovo()) {}

// The tag keeps this constructor apart from the default one, which copies nuovo(); building
// nuovo()'s record through the default constructor would call nuovo() again while its static is
// still being initialised.
RisulQuz::RisulQuz(Azzerato)
{
    punzU.azzera();
    punzU0.azzera();
    punzUout.azzera();
    punzUAsw.azzera();
    azzera();
}

const RisulQuz& RisulQuz::nuovo()
{
    // Built on the first call and shared by every later one, so constructing a record costs one
    // copy.
    static const RisulQuz r{Azzerato{}};
    return r;
}

// Only the fields named here are reset. Others, such as volumeQuzeto and fattoriC, keep their last
// values, so a record that is used again can still show them.
void RisulQuz::azzera()
{
    aggiunti.clear();
    progetto = 0;
    quzetoAlto = 0;
    risulDirX.azzera();
    risulDirY.azzera();
    nMax = 0;
    idNMax.indice = 0;
    combScorr = combTensMax = nIntersezioniAsse = combPunzTA = 0;
    spessoreInsuffPunz = 0;
    tauPunzMax = forzaPunz = forzaPunzRes = superficiePunz = 0;
    areaTensTerr = 0;
    tensVertici = {};
    xAsseNeutro = {};
    yAsseNeutro = {};
    pesiSollevamento = {};
    nSollevamento = fattoreSollevamento = 0;
    // This 0 makes sollevato answer false at once. The cleared weights and pull alone would not:
    // its test !(0 > 0) is true, which would report a lifted footing.
    combSollevamento = 0;
    idCombSollevamento = {};
    troppiPiegatiTaglio = troppiPiegatiPunz = 0;
    nFilePunz = 0;
    ksScorrRichiesto = rapportoScorrMin = ksScorr = 0;
    // Starts at -1, unlike combScorr and combTensMax, which start at 0.
    combCarLim = -1;
    esitoCarLim = 1;
    // Starts high, as qamm does below, so that an ordinary pressure compares as smaller; a 0 would
    // compare as the lowest.
    qlim = 1e10;
    dimEffNegative = 0;
    rapportoCarLim = 0;
    qamm = 1e10;
    // acquaSullaBase turns anything not above 0 into 0, so this mark does not enter the uplift
    // balance as a negative pressure.
    spintaAcqua = -1000.0;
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

// Inlined whole, the writer knows every field's offset and each gap is a store of zeros.
[[gnu::flatten]] void RisulQuz::scriviIn(uint8_t* p) const
{
    ScriviImmagine s(p);
    campi(s, *this);
    // quzetoAlto ends at byte 7052; this completes the image to 7056.
    s.fino(dimensione);
}

// Reads at fixed offsets with no length to check, so p must point to a whole image. The lists in
// aggiunti are not touched.
void RisulQuz::leggiDa(const uint8_t* p)
{
    LeggiImmagine l(p);
    campi(l, *this);
}

CampiNominati RisulQuz::campiNominati() const
{
    CampiNominati v;
    ElencaCampi e(v);
    campi(e, *this);
    return v;
}

std::vector<uint8_t> RisulQuz::immagine() const
{
    std::vector<uint8_t> b(dimensione, 0);
    scriviIn(b.data());
    return b;
}

void RisulQuz::caricaImmagine(const uint8_t* byte, size_t n)
{
    // Starting from the record's own image is what keeps the fields beyond n: with n = 5364
    // everything before punzU is replaced, and punzU and what follows are read back unchanged.
    std::vector<uint8_t> b = immagine();
    std::memcpy(b.data(), byte, std::min(n, dimensione));
    leggiDa(b.data());
}

std::string RisulQuz::nomeFile(const std::string& dirLavoro)
{
    // The name is appended without a separator, so dirLavoro must already end with one.
    return dirLavoro + "risult.ris";
}

bool RisulQuz::presenti(const std::string& dirLavoro)
{
    std::error_code ec;
    // With ec a missing file sets an error instead of throwing. The size returned then is the
    // largest possible value, so ec has to be tested as well.
    const auto dimensioneFile = std::filesystem::file_size(nomeFile(dirLavoro), ec);
    return !ec && dimensioneFile >= dimensione;
}

bool RisulQuz::scriviFile(const std::string& percorso) const
{
    // b is initialised before a, which is built from it: the companion goes with exactly the image
    // being saved.
    const std::vector<uint8_t> b = immagine(),
                               a = risul_aggiunti::immagine(letture_registrate::conLetture(aggiunti, punzU, punzU0), b);
    auto scrittore = [](const std::vector<uint8_t>& byte) {
        // The returned writer holds a reference to the bytes, not a copy; b and a live until
        // scriviFileSicuri has returned.
        return [&byte](FileBin& f) {
            f.scriviByte(byte.data(), byte.size());
            return true;
        };
    };
    return scriviFileSicuri({{percorso, scrittore(b)}, {risul_aggiunti::accanto(percorso), scrittore(a)}});
}

// Call it after the image is loaded, because the lists are checked against immagine(). A companion
// that cannot be opened leaves the buffer empty, and the two reads below still run, the second
// taking the readings of beta out of the lists the first has filled.
void RisulQuz::leggiAggiunti(const std::string& percorso)
{
    std::vector<uint8_t> file;
    if (std::ifstream f{risul_aggiunti::accanto(percorso), std::ios::binary})
        file.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    risul_aggiunti::leggi(file, immagine(), aggiunti);
    letture_registrate::leggi(aggiunti, punzU, punzU0);
}

bool RisulQuz::leggiFile(const std::string& percorso)
{
    std::vector<uint8_t> b(dimensione, 0);
    const long letti = leggiFileImmagine(percorso, b);
    // A negative count leaves the record as it was; a short count goes on, and caricaImmagine
    // keeps the fields the file did not reach.
    if (letti < 0)
        return false;
    caricaImmagine(b.data(), static_cast<size_t>(letti));
    leggiAggiunti(percorso);
    return true;
}

std::string nomeFileRisulComb(const std::string& dirLavoro, const std::string& base,
                              FamigliaCarichi famiglia, int gruppo)
{
    // A family other than slv and ta falls to "SLU". For example "lavoro/", nomeRisultCarLim, slv
    // and group 0 give "lavoro/risultCarLimNCmb_SLV_2.ris".
    const char* nomeFamiglia = famiglia == FamigliaCarichi::slv ? "SLV" : famiglia == FamigliaCarichi::ta ? "TA" : "SLU";
    return dirLavoro + base + "_" + nomeFamiglia + "_" + (gruppo == 1 ? "1" : "2") + ".ris";
}

std::string nomeFileTensioniServizio(const std::string& dirLavoro, int tabella)
{
    return dirLavoro + nomeRisultSigPunz + "_SLE_" + std::to_string(tabella) + ".ris";
}

// Gives 15 names: 2 bases by 3 families by 2 groups, then 3 service tables. The disk is not
// consulted, so a listed file may not exist.
std::vector<std::string> nomiFileCombinazioni(const std::string& dirLavoro)
{
    std::vector<std::string> nomi;
    for (const char* base : {nomeRisultCarLim, nomeRisultSigPunz})
        for (FamigliaCarichi famiglia : {FamigliaCarichi::slu, FamigliaCarichi::slv, FamigliaCarichi::ta})
            for (int gruppo : {1, 2})
                nomi.push_back(nomeFileRisulComb(dirLavoro, base, famiglia, gruppo));
    for (int tabella : {1, 2, 3})
        nomi.push_back(nomeFileTensioniServizio(dirLavoro, tabella));
    return nomi;
}

// A negative count is raised to 0 before the cast, which would otherwise turn it into a huge size.
// Three combinations ask for 21168 bytes.
FileRisulComb::FileRisulComb(int combinazioni)
    : FileRisulComb(combinazioni, spazioImmagini(static_cast<size_t>(std::max(combinazioni, 0)) * RisulQuz::dimensione))
{
}

FileRisulComb::FileRisulComb(int combinazioni, std::vector<uint8_t> spazio) : byte_(std::move(spazio))
{
    // Reserves without resizing, so records within the table's count cause no reallocation, while
    // old bytes stay in place until written over; fine_, not the vector's size, tells what belongs
    // to the file.
    byte_.reserve(static_cast<size_t>(std::max(combinazioni, 0)) * RisulQuz::dimensione);
}

FileRisulComb::~FileRisulComb()
{
    restituisciSpazioImmagini(std::move(byte_));
}

// With no room and i = 2, the buffer grows to 21168 bytes, bytes 0 to 14111 become zeros and the
// record follows. Writing slot 0 afterwards replaces only its own 7056 bytes.
void FileRisulComb::scrivi(int32_t i, const RisulQuz& r)
{
    if (i < 0)
        return;
    const size_t inizio = static_cast<size_t>(i) * RisulQuz::dimensione, dopo = inizio + RisulQuz::dimensione;
    // Growing past the room's old size zeroes what it adds; only the bytes it held before
    // must be written over.
    if (byte_.size() < dopo)
        byte_.resize(dopo);
    if (inizio > fine_)
        std::memset(byte_.data() + fine_, 0, inizio - fine_);
    r.scriviIn(byte_.data() + inizio);
    // The maximum keeps the file's end when an earlier slot is written after a later one.
    fine_ = std::max(fine_, dopo);
}

std::vector<uint8_t> FileRisulComb::prendiByte()
{
    // Cuts off what an earlier file left beyond the end, so it must come before fine_ is cleared.
    // The move then leaves the buffer empty, and a later scrivi starts a new file.
    byte_.resize(fine_);
    fine_ = 0;
    return std::move(byte_);
}

void scriviRisulComb(FileBin& f, int32_t i, const RisulQuz& r)
{
    // A negative slot or a failed seek writes nothing, so the image cannot land at the wrong
    // position.
    if (i < 0 || !f.posiziona(static_cast<long>(i) * static_cast<long>(RisulQuz::dimensione)))
        return;
    const std::vector<uint8_t> b = r.immagine();
    f.scriviByte(b.data(), b.size());
}
