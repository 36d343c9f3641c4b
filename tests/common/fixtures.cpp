/*
 * Gives the tests private places on disk and a way to run another program. A temporary folder
 * exists from the construction of its object to its destruction; the owner and the current-folder
 * guard each hold one as a member, so their paths stay good for as long as they live. testiDxf
 * goes through esegui and splits what Python printed into lines.
 */
#include "common/fixtures.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

CartellaTemporanea::CartellaTemporanea()
{
    std::string modello = (fs::temp_directory_path() / "quzeto-test-XXXXXX").string();
    char* p = ::mkdtemp(modello.data());
    // The final '/' is part of the path because operator/ merely joins strings.
    percorso_ = std::string(p ? p : modello.c_str()) + "/";
}

CartellaTemporanea::~CartellaTemporanea()
{
    std::error_code ec;
    // Tests make folders read-only to provoke write failures: give write back first.
    for (auto it = fs::recursive_directory_iterator(percorso_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Changing permissions follows a link, so a link is skipped lest its target outside the
        // folder be changed. A subfolder gets its rights back before the iterator steps into it.
        if (!it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::permissions(percorso_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(percorso_, ec);
}

CartellaCorrenteTemporanea::CartellaCorrenteTemporanea()
{
    std::error_code ec;
    precedente_ = fs::current_path(ec).string();
    fs::current_path(cartella_.percorso(), ec);
}

CartellaCorrenteTemporanea::~CartellaCorrenteTemporanea()
{
    std::error_code ec;
    // This body runs before the members are destroyed, so the process has left the folder by the
    // time cartella_ deletes it.
    fs::current_path(precedente_, ec);
}

ProprietarioProva::ProprietarioProva()
{
    dirProgramma = radice / "inst/";
    dirDatiLavoro = radice / "lavoro/";
    dirLibreria = dirProgramma + "Library/";
    nomeLavoro = "Prova";
    fs::create_directories(dirProgramma);
    fs::create_directories(dirDatiLavoro);
    fs::create_directories(dirLibreria);
}

std::vector<uint8_t> leggiByteFile(const std::string& percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void scriviByteFile(const std::string& percorso, const std::vector<uint8_t>& byte)
{
    std::ofstream out(percorso, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(byte.data()), static_cast<std::streamsize>(byte.size()));
}

bool esisteFile(const std::string& percorso)
{
    std::error_code ec;
    return fs::exists(percorso, ec);
}

std::string esegui(const std::vector<std::string>& argomenti)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(tubo[1], 1);
        dup2(tubo[1], 2);
        std::vector<char*> argv;
        for (const std::string& a : argomenti)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached when execv fails; _exit keeps the child from flushing buffers and running exit
        // handlers copied from the test program.
        _exit(127);
    }
    // With this end still open in the parent, the read loop would never see the end of the output.
    // The loop drains the pipe before waitpid, since a child blocked on a full pipe would never
    // end.
    close(tubo[1]);
    std::string uscita;
    char buf[512];
    for (ssize_t n; (n = read(tubo[0], buf, sizeof buf)) > 0;)
        uscita.append(buf, n);
    close(tubo[0]);
    waitpid(pid, nullptr, 0);
    return uscita;
}

namespace {
// The texts are read before the audit, which drops the dimensions that carry no
// geometry block (the DXF writer leaves that block to the reader).
const char* const letturaEzdxf = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
righe = []
for e in doc.modelspace():
    t = e.dxftype()
    if t in ("TEXT", "MTEXT"):
        s = e.dxf.text
    elif t == "DIMENSION":
        s = e.dxf.get("text", "")
        if s in ("", "<>"):
            a, b = e.dxf.defpoint2, e.dxf.defpoint3
            s = "%.0f" % ((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2) ** 0.5
    else:
        continue
    righe.append(e.dxf.layer + "|" + s.replace("%%c", "@").replace("%%C", "@"))
print("errori", len(doc.audit().errors))
for l in doc.layers: print("layer", l.dxf.name)
for r in righe: print(r)
)";
}

std::vector<std::string> testiDxf(const std::string& percorso)
{
    // Errors of Python come back as lines too, because esegui joins both outputs. A dimension
    // without its own text whose points lie 30 and 40 apart reads "50".
    std::istringstream uscita(esegui({"/usr/bin/python3", "-c", letturaEzdxf, percorso}));
    std::vector<std::string> righe;
    for (std::string r; std::getline(uscita, r);)
        righe.push_back(r);
    return righe;
}
