// The Help menu: the help pages, the manual, the maker's pages with their tracking query,
// and the prepared e-mails, every text in them percent-encoded.
#include "foundation/file_cartelle.h"
#include "foundation/globali.h"
#include "foundation/posta_segnalazione.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "shell/prog_gen.h"
#include "shell/programmi_esterni.h"
#include "shell/versione.h"

#include <cctype>
#include <filesystem>

namespace {

// Works byte by byte. The cast to unsigned char is needed because tolower is undefined for
// negative values other than EOF, which a signed char gives for bytes above 127.
std::string minuscolo(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The utmTerm value tells in the tracking query which menu entry opened the page.
void apriPagina(const std::string& pagina, const std::string& utmTerm)
{
    apriConAvviso(
        componiIndirizzoWeb(indirizzoSito() + "/" + pagina, utmTerm, "MenuHelp", annoFileProgramma()));
}

// A missing file, a folder or a path that cannot be examined ends in message 11900 with the path,
// and nothing is opened.
void apriFile(const std::string& file)
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
        apriConAvviso(file);
    else
        erroreId(11900, file);
}

void suggerisciModifiche()
{
    interfacciaUtente().mostraBox(TipoBox::Informazione, caricaTesto(10287),
                                  caricaTesto(10285) + "\n" + caricaTesto(10286));
    // Only the subject is encoded: a space or an "&" left in it would break the mailto address,
    // while the "?" and "=" around it must stay as they are.
    interfacciaUtente().apriIndirizzo(formatta("mailto:%s?subject=%s", indirizzoEmail,
                                               codificaPercento(nomeProgramma + " - " + caricaTesto(10287))));
}

void diloAUnCollega()
{
    std::string corpo = "Ti segnalo il programma " + nomeProgramma +
                        " per il calcolo dei plinti in cemento armato: " + indirizzoSito() + "/downloads.htm";
    // No recipient is given, so the user picks one in the mail program. The subject is already
    // encoded by hand; passing it through codificaPercento too would turn each "%20" into "%2520".
    // The pieces are joined with + because formatta would take those percent signs for format
    // specifiers.
    interfacciaUtente().apriIndirizzo("mailto:?subject=Segnalazione%20%20programma&body=" + codificaPercento(corpo));
}

const char* const paginaSociale[] = {
    "https://www.facebook.com/quzeto",
    "https://twitter.com/quzeto",
    "https://www.linkedin.com/company/quzeto",
    "https://www.youtube.com/@quzeto",
};

}  // namespace

// A program name "Abc" would give "modabc.htm".
std::string ProgGen::paginaModifiche() const
{
    return formatta("mod%s.htm", minuscolo(nomeProgramma));
}

// The numbers are those of the menu entries; one without a case, such as 2 or 4, does nothing.
void comandoGuida(int numero, ProgGen& form)
{
    switch (numero) {
    case 1: apriFile(cartellaGuida + "index.html"); break;
    case 3: apriFile(form.dirProgramma + "man_quz_pdf.pdf"); break;
    case 5: apriPagina("index.htm", "pag_Home"); break;
    case 6: apriPagina(form.paginaModifiche(), "pag_Modifiche"); break;
    case 7: apriPagina("downloads.htm", "pag_downloads"); break;
    case 9: apriPagina("ordine-ingegneri-architetti-geometri.htm", "pag_ordiniProfes"); break;
    case 10: apriPagina("normativa-tecnica-ingegneria-civile.htm", "pag_normativa"); break;
    case 12: suggerisciModifiche(); break;
    case 13: mostraGuida(107); break;
    case 15: diloAUnCollega(); break;
    case 16: case 17: case 18: case 19:
        // Entries 16 to 19 map to indexes 0 to 3, so the case labels and the array must grow
        // together.
        apriConAvviso(paginaSociale[numero - 16]);
        break;
    default: break;
    }
}
