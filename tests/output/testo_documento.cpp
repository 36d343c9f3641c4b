/*
 * Turns reports into plain strings that tests can search. One path parses a saved RTF, or takes
 * the blocks a view already holds, and flattens them to lines. The other runs LibreOffice in a
 * child process, which writes a converted copy beside the source, and reads that copy back.
 * Failures come out as empty results, so callers check for emptiness.
 */
#include "testo_documento.h"

#include "common/fixtures.h"
#include "editor/lettore_rtf.h"
#include "output/vista_relazione.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

namespace {

std::string testoParagrafo(const Paragrafo& p)
{
    std::string t;
    for (const Segmento& s : p.segmenti)
        t += s.immagine ? "[immagine]" : s.testo;
    return t;
}

// A file that cannot be opened gives an empty string, which is how a failed conversion reaches the
// callers.
std::string leggi(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

std::string testoRtf(const std::string& percorso)
{
    const DocumentoRtf d = leggiRtf(leggi(percorso));
    std::string t;
    for (const Blocco& b : d.blocchi) {
        if (const auto* p = std::get_if<Paragrafo>(&b)) {
            t += testoParagrafo(*p) + "\n";
            continue;
        }
        for (const auto& riga : std::get<Tabella>(b).righe) {
            std::string r;
            for (const Cella& c : riga) {
                std::string cella;
                for (const Paragrafo& p : c.paragrafi)
                    cella += testoParagrafo(p);
                // The separator needs text already in r, so empty leading cells leave no mark: "",
                // "a", "b" gives "a | b".
                r += (r.empty() ? "" : " | ") + cella;
            }
            t += r + "\n";
        }
    }
    return t;
}

std::vector<std::string> righeTesto(const std::string& testo)
{
    std::vector<std::string> r;
    std::istringstream s(testo);
    // Blank lines inside the text are kept: "a\n\nb\n" gives "a", "", "b".
    for (std::string l; std::getline(s, l);)
        r.push_back(l);
    return r;
}

bool libreOfficePresente()
{
    return std::filesystem::exists("/usr/bin/soffice");
}

namespace {

// Converts the file beside itself with the filter and reads the result of that extension.
std::string convertiLibreOffice(const std::string& percorso, const std::string& filtro, const char* estensione)
{
    if (!libreOfficePresente())
        return {};
    const std::filesystem::path p(percorso);
    const std::string cartella = p.parent_path().string();
    // A profile of its own keeps a LibreOffice already running from taking over the request. The
    // folder goes into a file URL, so percorso must be absolute.
    const std::string profilo = "-env:UserInstallation=file://" + cartella + "/profilo_lo";
    const pid_t figlio = fork();
    if (figlio == 0) {
        execl("/usr/bin/soffice", "soffice", profilo.c_str(), "--headless", "--convert-to", filtro.c_str(),
              "--outdir", cartella.c_str(), percorso.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit ends the child without running the test process's
        // exit handlers.
        _exit(127);
    }
    int stato = 0;
    waitpid(figlio, &stato, 0);
    std::filesystem::path uscita = p;
    uscita.replace_extension(estensione);
    return leggi(uscita.string());
}

}  // namespace

std::string testoLibreOffice(const std::string& percorso)
{
    return convertiLibreOffice(percorso, "txt:Text (encoded):UTF8", ".txt");
}

std::string htmlLibreOffice(const std::string& percorso)
{
    return convertiLibreOffice(percorso, "html", ".html");
}

std::string xmlLibreOffice(const std::string& percorso)
{
    return convertiLibreOffice(percorso, "fodt", ".fodt");
}

std::vector<std::string> paginePdfLibreOffice(const std::string& percorso)
{
    // The conversion is called for the PDF it leaves on disk; its returned bytes only tell whether
    // it worked.
    if (!std::filesystem::exists("/usr/bin/pdftotext") || convertiLibreOffice(percorso, "pdf", ".pdf").empty())
        return {};
    std::filesystem::path pdf = percorso;
    pdf.replace_extension(".pdf");
    // pdftotext ends every page with a form feed.
    const std::string testo = esegui({"/usr/bin/pdftotext", "-raw", pdf.string(), "-"});
    std::vector<std::string> pagine;
    std::string pagina;
    for (char c : testo) {
        if (c == '\f') {
            // An empty page keeps its entry, so index i stays page i + 1.
            pagine.push_back(pagina);
            pagina.clear();
        } else {
            pagina += c;
        }
    }
    return pagine;
}

std::string testoParagrafi(const VistaRelazione& vista)
{
    std::string t;
    // Tables are skipped here, and images leave no marker, unlike in testoRtf.
    for (const Blocco& b : vista.documento.blocchi)
        if (const auto* p = std::get_if<Paragrafo>(&b)) {
            for (const Segmento& s : p->segmenti)
                t += s.testo;
            t += "\n";
        }
    return t;
}
