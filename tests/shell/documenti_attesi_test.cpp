// Every document the reference jobs and the service-check job write, in both unit systems,
// against its expected file under tests/shell/attesi/<job>/<unit system>/: the report,
// summary and bill as text, the DXF as a listing of its entities, the results files as
// named fields (see forma_leggibile.h). A file a run writes without an expected file fails,
// as does an expected file no run writes any more; only the job's own files (its data file,
// header and modified marker) are no documents.
//
// QUZ_AGGIORNA_ATTESI=1 writes the expected files anew from this tree's runs (and removes
// those no run writes): read their diff line by line before committing it.
#include "forma_leggibile.h"
#include "lavori_riferimento.h"
#include "output/testo_documento.h"
#include "shell/copie_archivio.h"
#include "output/documenti_scritti.h"
#include "shell/impronta_risultati.h"
#include "footing/versione_calcolo.h"
#include "foundation/impronta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

// A run as the test's name and gtest's messages show it.
void PrintTo(const LavoroDocumenti& l, std::ostream* os) { *os << l.cartella; }

namespace {

const fs::path radiceSorgenti = fs::path(QUZ_SOURCE_DATA_DIR).parent_path();
const fs::path cartellaAttesi = radiceSorgenti / "tests/shell/attesi";

bool aggiorna() { return std::getenv("QUZ_AGGIORNA_ATTESI") != nullptr; }

// The version of the calculation the expected documents were written by, and their
// fingerprint, one a line: "versione N", "impronta H".
constexpr const char* fileVersione = "versione_calcolo.txt";

std::string leggiTesto(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The lines that differ, as a diff shows them: "- n: " an expected line, "+ n: " the line
// found in its place, the first few of them and how many in all. Between the common head and
// tail the lines are matched by their longest common subsequence (position by position when
// the middle is too long for it).
std::string differenza(const std::string& atteso, const std::string& trovato)
{
    const std::vector<std::string> a = righeTesto(atteso), b = righeTesto(trovato);
    size_t inizio = 0;
    while (inizio < a.size() && inizio < b.size() && a[inizio] == b[inizio])
        ++inizio;
    size_t fine = 0;
    while (fine < a.size() - inizio && fine < b.size() - inizio &&
           a[a.size() - 1 - fine] == b[b.size() - 1 - fine])
        ++fine;
    const size_t n = a.size() - inizio - fine, m = b.size() - inizio - fine;
    // comune[i][j]: the longest common subsequence of a's middle from i and b's from j.
    std::vector<std::vector<int>> comune;
    if (n * m <= 4'000'000) {
        comune.assign(n + 1, std::vector<int>(m + 1, 0));
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                comune[i][j] = a[inizio + i] == b[inizio + j] ? comune[i + 1][j + 1] + 1
                                                              : std::max(comune[i + 1][j], comune[i][j + 1]);
    }
    std::vector<std::string> righeDiverse;
    auto riga = [&](char segno, size_t numero, const std::string& testo) {
        righeDiverse.push_back(std::string("  ") + segno + " " + std::to_string(numero + 1) + ": " + testo);
    };
    for (size_t i = 0, j = 0; i < n || j < m;) {
        if (i < n && j < m && a[inizio + i] == b[inizio + j]) {
            ++i, ++j;
        } else if (i < n && (j == m || (comune.empty() ? true : comune[i + 1][j] >= comune[i][j + 1]))) {
            riga('-', inizio + i, a[inizio + i]);
            ++i;
            if (comune.empty() && j < m)
                riga('+', inizio + j, b[inizio + j]), ++j;
        } else {
            riga('+', inizio + j, b[inizio + j]);
            ++j;
        }
    }
    constexpr size_t mostrate = 12;
    std::string t = "  " + std::to_string(righeDiverse.size()) + " lines differ (- expected, + found)" +
                    (righeDiverse.size() > mostrate ? ", the first " + std::to_string(mostrate) : std::string()) +
                    ":\n";
    for (size_t k = 0; k < std::min(mostrate, righeDiverse.size()); ++k)
        t += righeDiverse[k] + "\n";
    return t;
}

// The job's own files, which the runner's save writes before the run from the description:
// its data file, header and modified marker, the copy of the column section and materials
// it names; the fingerprint of those inputs that the run leaves beside its results, and the
// one of the report it wrote. They are the job, not documents of the run; the job data
// file's and the fingerprint's tests read them, and scripts/documenti-identici compares
// their bytes.
bool fileDelLavoro(const std::string& nome)
{
    return nome == "dati.qz2" || nome == "dati.dau" || nome == "isdirty.qz2" || nome == fileCopiaSezioni ||
           nome == fileCopiaMateriali || nome == impronta_risultati::nomeFile ||
           nome == documenti_scritti::nomeFile;
}

// Each file of the run's work folder in its readable form, by the expected file's name:
// the file's own name and ".txt". A file of a kind without a readable form is named in
// sconosciuti.
std::map<std::string, std::string> documentiLetti(const fs::path& cartella, std::vector<std::string>& sconosciuti)
{
    std::map<std::string, std::string> d;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(cartella)) {
        if (!e.is_regular_file())
            continue;
        const std::string relativo = fs::relative(e.path(), cartella).generic_string();
        if (fileDelLavoro(relativo))
            continue;
        if (std::optional<std::string> forma = formaLeggibile(e.path().string()))
            d[relativo + ".txt"] = *forma;
        else
            sconosciuti.push_back(relativo);
    }
    return d;
}

std::set<std::string> fileAttesi(const fs::path& cartella)
{
    std::set<std::string> f;
    if (fs::exists(cartella))
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(cartella))
            if (e.is_regular_file())
                f.insert(fs::relative(e.path(), cartella).generic_string());
    return f;
}

// The expected file as the tree names it: "tests/shell/attesi/...".
std::string nelAlbero(const fs::path& p) { return p.lexically_relative(radiceSorgenti).generic_string(); }

const char* const comeRiscrivere =
    "When the change is meant, write the expected files anew with\n"
    "    QUZ_AGGIORNA_ATTESI=1 build/tests/test_shell --gtest_filter='*DocumentiAttesi*'\n"
    "and read `git diff tests/shell/attesi` line by line before committing it.\n";

class DocumentiAttesi : public ::testing::TestWithParam<LavoroDocumenti> {};

TEST_P(DocumentiAttesi, EveryDocumentReadsAsApproved)
{
    const LavoroDocumenti& l = GetParam();
    const std::string lavoro = "lavori/" + l.cartella + "/";
    fs::remove_all(lavoro);
    const EsitoLavoro e = eseguiLavoro(l.descrizione, lavoro);
    ASSERT_TRUE(e.risultati) << l.cartella << ": the run wrote no results";
    std::vector<std::string> sconosciuti;
    const std::map<std::string, std::string> documenti = documentiLetti(e.cartella, sconosciuti);
    EXPECT_TRUE(sconosciuti.empty()) << l.cartella << ": files of a kind without a readable form: "
                                     << ::testing::PrintToString(sconosciuti)
                                     << "; give them one in tests/shell/forma_leggibile.cpp";
    const fs::path attesi = cartellaAttesi / l.cartella;
    std::set<std::string> vecchi = fileAttesi(attesi);
    if (aggiorna()) {
        for (const auto& [nome, testo] : documenti) {
            fs::create_directories((attesi / nome).parent_path());
            std::ofstream(attesi / nome, std::ios::binary) << testo;
            vecchi.erase(nome);
        }
        for (const std::string& nome : vecchi)
            fs::remove(attesi / nome);
        GTEST_SKIP() << "written " << documenti.size() << " files into " << nelAlbero(attesi);
    }
    std::string errori;
    for (const auto& [nome, testo] : documenti) {
        if (!vecchi.erase(nome)) {
            errori += nome.substr(0, nome.size() - 4) + " is written by the run and has no expected file " +
                      nelAlbero(attesi / nome) + "\n";
            continue;
        }
        const std::string atteso = leggiTesto(attesi / nome);
        if (testo != atteso)
            errori += nome.substr(0, nome.size() - 4) + " differs from " + nelAlbero(attesi / nome) + ":\n" +
                      differenza(atteso, testo);
    }
    for (const std::string& nome : vecchi)
        errori += "the expected file " + nelAlbero(attesi / nome) + " is written by no run any more\n";
    if (!errori.empty())
        ADD_FAILURE() << "The documents of " << l.cartella << " (job/unit system) moved.\n" << errori << comeRiscrivere;
}

std::string nomeProva(const ::testing::TestParamInfo<LavoroDocumenti>& i)
{
    std::string n = i.param.cartella;
    std::replace(n.begin(), n.end(), '/', '_');
    return n;
}

INSTANTIATE_TEST_SUITE_P(Riferimento, DocumentiAttesi, ::testing::ValuesIn(lavoriDocumenti()), nomeProva);

// A folder of expected files that belongs to no run is left from a job renamed or removed.
TEST(DocumentiAttesiCartelle, EachFolderBelongsToARun)
{
    std::set<std::string> runs{"README.md", fileVersione};
    for (const LavoroDocumenti& l : lavoriDocumenti())
        runs.insert(l.cartella);
    std::vector<fs::path> estranei;
    for (const fs::directory_entry& lavoro : fs::directory_iterator(cartellaAttesi)) {
        if (!lavoro.is_directory()) {
            if (!runs.count(lavoro.path().filename().string()))
                estranei.push_back(lavoro.path());
            continue;
        }
        for (const fs::directory_entry& unita : fs::directory_iterator(lavoro.path()))
            if (!runs.count(fs::relative(unita.path(), cartellaAttesi).generic_string()))
                estranei.push_back(unita.path());
    }
    for (const fs::path& p : estranei) {
        if (aggiorna())
            fs::remove_all(p);
        else
            ADD_FAILURE() << nelAlbero(p) << " belongs to no run.\n" << comeRiscrivere;
    }
    if (aggiorna())
        for (const fs::directory_entry& lavoro : fs::directory_iterator(cartellaAttesi))
            if (lavoro.is_directory() && fs::is_empty(lavoro.path()))
                fs::remove(lavoro.path());
}

// The fingerprint of every expected document, the results summary of the report writer's
// reference record (tests/output/attesi) included: each file's path from the source tree and
// its bytes, in the order of their paths.
std::string improntaAttesi()
{
    std::vector<fs::path> file;
    for (const fs::path& radice : {cartellaAttesi, radiceSorgenti / "tests/output/attesi"})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(radice))
            if (e.is_regular_file() && e.path().filename() != fileVersione && e.path().filename() != "README.md")
                file.push_back(e.path());
    std::sort(file.begin(), file.end());
    uint64_t h = fnv1aVuoto;
    for (const fs::path& p : file) {
        const std::string nome = fs::relative(p, radiceSorgenti).generic_string() + '\n', testo = leggiTesto(p);
        h = fnv1a(reinterpret_cast<const uint8_t*>(nome.data()), nome.size(), h);
        h = fnv1a(reinterpret_cast<const uint8_t*>(testo.data()), testo.size(), h);
    }
    return improntaEsadecimale(h);
}

}  // namespace

// The expected documents move only with the calculation's version (footing/versione_calcolo.h):
// results of an earlier version are never current, so a change that moves what a run finds
// or prints raises the version, and the results of the version before open as out of date.
// QUZ_AGGIORNA_ATTESI=1 records the documents under the version once every test has written
// them, and refuses to record moved documents under the version they were recorded with.
namespace {

struct VersioneAttesi {
    int versione = 0;
    std::string impronta;
};

VersioneAttesi versioneRegistrata()
{
    std::istringstream righe(leggiTesto(cartellaAttesi / fileVersione));
    VersioneAttesi v;
    std::string parola;
    righe >> parola >> v.versione >> parola >> v.impronta;
    return v;
}

std::string alzaVersione(int versione)
{
    return "The expected documents moved under version " + std::to_string(versione) +
           " of the calculation: raise versioneCalcolo in src/footing/versione_calcolo.h, then "
           "QUZ_AGGIORNA_ATTESI=1 build/tests/test_shell --gtest_filter='*DocumentiAttesi*'";
}

class RegistraVersioneAttesi : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (!aggiorna())
            return;
        const VersioneAttesi v = versioneRegistrata();
        const std::string ora = improntaAttesi();
        if (v.versione == versioneCalcolo && v.impronta != ora) {
            ADD_FAILURE() << alzaVersione(v.versione);
            return;
        }
        std::ofstream(cartellaAttesi / fileVersione, std::ios::binary)
            << "versione " << versioneCalcolo << "\nimpronta " << ora << "\n";
    }
};

[[maybe_unused]] ::testing::Environment* const registraVersione =
    ::testing::AddGlobalTestEnvironment(new RegistraVersioneAttesi);

}  // namespace

TEST(DocumentiAttesiVersione, TheExpectedDocumentsMoveOnlyWithTheCalculationsVersion)
{
    if (aggiorna())
        GTEST_SKIP() << "recorded once every test has written its documents";
    const VersioneAttesi v = versioneRegistrata();
    EXPECT_EQ(v.versione, versioneCalcolo) << "The expected documents are recorded under another version of the "
                                              "calculation: QUZ_AGGIORNA_ATTESI=1 build/tests/test_shell "
                                              "--gtest_filter='*DocumentiAttesi*'";
    if (v.versione == versioneCalcolo) {
        EXPECT_EQ(v.impronta, improntaAttesi()) << alzaVersione(v.versione);
    }
}
