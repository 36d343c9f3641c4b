/*
 * Runs the jobs of lavoriRiferimento() and then those of lavoriStrade() through eseguiLavoro, and
 * sets their results beside independently worked values in one RTF document. Each job adds a
 * titled box and a table of its input; if it left results, the main results, a sentence on its
 * socket when there is one, and the comparison table follow. The helpers append to one shared
 * FileRtf, so the order of the calls is the order of the page. Report options are program-wide
 * state, replaced while the document is written and put back after it is saved.
 */
#include "relazione_validazione.h"

#include "lavori_riferimento.h"
#include "lavori_strade.h"
#include "output/file_rtf.h"
#include "output/opzioni_relazione.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

// Total width given to the title, the boxes and the tables. The column widths of each table here
// add up to it (60 + 40, 50 + 25 + 25, 20 + 13 + 13 + 10 + 44), so widening one column means
// narrowing another.
constexpr int larghezza = 100;

// The job runner's items, named for the reader.
const std::map<std::string, std::string>& vociDati()
{
    // A key must match the first word of a job line exactly. The label gives the meaning and units
    // of the values in the order the line lists them, so both change together.
    static const std::map<std::string, std::string> v = {
        {"metodo", "metodo (1 stati limite, 0 tensioni ammissibili)"},
        {"normativa", "normativa (0 D.M. 1996, 1 NTC 2005, 2 NTC 2008, 3 NTC 2018)"},
        {"dimensioni", "plinto As Ad Bs Bg Htot (cm)"},
        {"tronco", "tronco di piramide as ad bs bg Hmin (cm)"},
        {"terreno", "terreno φ δ (°), γ (kg/m³), σamm (kg/cm²)"},
        {"comb", "combinazione: tabella, N (kg), Mx My (kg·m), Tx Ty (kg)"},
        {"sismico", "zona sismica (1 sì)"},
        {"bicchiere", "bicchiere (1 sì)"},
        {"pilastro", "pilastro B H (cm)"},
        {"pareti", "bicchiere sul pilastro: gioco alla base e in sommità, spessore delle pareti alla base e in "
                   "sommità (cm)"},
        {"cnr", "bicchiere secondo CNR 10025 (0 /84, 1 /98)"},
        {"quota", "profondità dell'estradosso del plinto dal piano campagna (cm)"},
        {"falda", "falda: profondità dal piano campagna (cm), γsat (kg/m³)"},
        {"coesione", "coesione c', coesione non drenata cu, aderenza (kg/cm²)"},
        {"chiusi", "staffoni chiusi (0: ferri superiori)"},
        {"sito", "sito: longitudine, latitudine (°), categoria di sottosuolo (0 A ... 4 E)"},
    };
    return v;
}

// Six significant digits, without exponents for the large moments and volumes.
std::string numero(double v) { return formatta(std::abs(v) >= 1000 ? "%.1f" : "%.6g", v); }

// Turns the job text into a table, one row per line: "quota 80" becomes the label found under
// "quota" and the value 80. A keyword that comes twice, such as comb, gets a row each time.
void scriviDati(FileRtf& doc, const char* lavoro)
{
    CelleTabella celle{{"Dato", "Valori"}};
    std::istringstream righe(lavoro);
    for (std::string riga; std::getline(righe, riga);) {
        std::istringstream s(riga);
        std::string voce;
        s >> voce;
        std::string valori;
        // The rest of the line is kept as written, without parsing numbers; a keyword alone leaves
        // the cell empty.
        std::getline(s, valori);
        const auto nome = vociDati().find(voce);
        // A keyword without a label is shown as it stands, so a new one still reaches the report.
        celle.push_back({nome == vociDati().end() ? voce : nome->second, valori});
    }
    const int colonne[] = {60, 40};
    doc.scriviParagrafo(2, "Dati del lavoro");
    doc.scriviTabella(static_cast<int>(celle.size()), 2, larghezza, colonne, 0, nullptr, celle, 0, 0);
}

// Needs a run that left results; the caller returns before this point otherwise.
void scriviRisultati(FileRtf& doc, const EsitoLavoro& e)
{
    const RisulDir* dir[2] = {&e.risul.risulDirX, &e.risul.risulDirY};
    CelleTabella celle{{"Risultato del programma", "dir. x", "dir. y"}};
    const auto& t = e.risul.tensVertici;
    // These two rows use the direction columns for pairs of vertices: the row's name, not the
    // column heading, tells which stress is which.
    celle.push_back({"tensioni ai vertici 1, 2 (kg/cm²)", numero(t[0]), numero(t[1])});
    celle.push_back({"tensioni ai vertici 3, 4 (kg/cm²)", numero(t[2]), numero(t[3])});
    // One accessor serves both directions, so the x and y cells of a row cannot show different
    // fields.
    auto riga = [&](const char* nome, auto campo) {
        celle.push_back({nome, numero(campo(*dir[0])), numero(campo(*dir[1]))});
    };
    riga("momento al filo (kg·cm)", [](const RisulDir& d) { return d.momentoFilo; });
    riga("area inferiore (cm²)", [](const RisulDir& d) { return d.areaInf; });
    riga("barre diritte inferiori (n.)", [](const RisulDir& d) { return double(d.numDritti); });
    riga("diametro delle barre diritte (mm)", [](const RisulDir& d) { return double(d.diamDritti); });
    // Allowable stresses give stresses, not a safety factor.
    if (e.risul.metodo != 0)
        riga("sicurezza minima a flessione", [](const RisulDir& d) { return d.sicMin; });
    const int colonne[] = {50, 25, 25};
    doc.scriviParagrafo(2, "Risultati principali");
    doc.scriviTabella(static_cast<int>(celle.size()), 3, larghezza, colonne, 0, nullptr, celle, 0, 0);
}

// What the run made of a job's socket: its bars designed or checked, or why it was not
// designed. A socket that was not designed is no design that the report can vouch for.
const char* statoBicchiere(const RisulBicc& r)
{
    switch (r.origineBarre) {
    case RisulBicc::Progettate:
    case RisulBicc::ProgettateInVerifica: return "Bicchiere progettato: armature calcolate dal programma.";
    case RisulBicc::Verificate: return "Bicchiere verificato con le armature del lavoro.";
    case RisulBicc::NonProgettabileDimensioni:
        return "Bicchiere non progettato: le sue dimensioni non superano una verifica dimensionale; se ne "
               "confronta la geometria.";
    default: return "Bicchiere non progettato: il progetto delle armature non ha trovato una soluzione.";
    }
}

// Reports the deviations without judging them: one beyond its tolerance does not change what
// scriviValidazione returns.
void scriviControlli(FileRtf& doc, const std::vector<ControlloIndipendente>& controlli, const EsitoLavoro& e)
{
    CelleTabella celle{{"Grandezza", "Programma", "Valore indipendente", "Scarto", "Calcolo e fonte"}};
    for (const ControlloIndipendente& c : controlli) {
        const double p = c.programma(e);
        // The deviation is relative to the independent value, which must not be zero: 2.56 against
        // 2.5 gives 2.4000 %. It comes from the unrounded numbers, so it can be above zero where
        // the two printed values look equal. A tolerance is added to the last column only when it
        // is wider than the general one stated in the introduction.
        celle.push_back({c.grandezza, numero(p), numero(c.valore),
                         formatta("%.4f %%", 100 * std::abs(p - c.valore) / std::abs(c.valore)),
                         c.scarto > scartoAmmesso
                             ? std::string(c.calcolo) + formatta(" (scarto ammesso %.2f %%)", 100 * c.scarto)
                             : std::string(c.calcolo)});
    }
    const int colonne[] = {20, 13, 13, 10, 44};
    doc.scriviParagrafo(2, "Confronto con valori indipendenti");
    doc.scriviTabella(static_cast<int>(celle.size()), 5, larghezza, colonne, 0, nullptr, celle, 0, 0);
}

void scriviIntroduzione(FileRtf& doc)
{
    doc.scriviTitolo("QUZETO - RELAZIONE DI VALIDAZIONE", larghezza, 0);
    doc.scriviParagrafo(2, "Ogni lavoro di riferimento della suite di prova del programma è calcolato dal "
                           "programma stesso (progetto e verifica) e i suoi risultati principali sono messi "
                           "a confronto con valori ottenuti indipendentemente, con calcoli a mano di cui si "
                           "riportano formula e dati.");
    doc.scriviParagrafo(2, "Il documento è scritto dal programma stesso a partire dai lavori di riferimento, "
                           "e a ogni rilascio si controlla che coincida con quanto il programma calcola; lo "
                           "scarto ammesso fra programma e valore indipendente è %.2f %%, dove un confronto non ne "
                           "indica un altro.", 100 * scartoAmmesso);
    // The material values are plain text, not read from the job runner, so a change of its
    // defaults has to be repeated here.
    doc.scriviParagrafo(2, "Unità: kg, cm; carichi del lavoro in kg e kg·m, risultati in kg·cm e kg/cm² (quelli del "
                           "punzonamento in N e mm: ogni grandezza confrontata riporta la sua unità). Materiali: "
                           "calcestruzzo 25 kN/m³, fck 253.8 kg/cm², fyd 3988.8 kg/cm², tensione ammissibile "
                           "dell'acciaio 2599.4 kg/cm²; pilastro 30 x 30 dove il lavoro non ne indica un altro.");
}

}  // namespace

bool scriviValidazione(const std::string& nomeFile, const std::string& cartellaLavori)
{
    // The look of the document does not depend on the options a previous run left.
    const OpzioniRelazione salvate = opzioniRelazione();
    impostaOpzioniRelazione(OpzioniRelazione{});
    // A view of its own: each job run writes its reports on the program's view.
    VistaRelazione vista;
    FileRtf doc(&vista, nomeFile, 1, 1000, false, 0);
    scriviIntroduzione(doc);
    bool completa = true;
    auto lavoro = [&](const char* nome, const char* dati, const char* descrizione,
                      const std::vector<ControlloIndipendente>& controlli) {
        const std::string cartella = cartellaLavori + "/" + nome + "/";
        // Files of an earlier run must not pass for this job's results. The whole folder goes, so
        // job names have to differ across both lists.
        std::filesystem::remove_all(cartella);
        const EsitoLavoro e = eseguiLavoro(dati, cartella);
        // A job without results makes the final answer false, but the remaining jobs still run.
        completa = completa && e.risultati;
        doc.scriviParagrafo(2, "");
        doc.scriviRiquadro(formatta("Lavoro \"%s\": %s", nome, descrizione), larghezza);
        // Written before the results are tested, so a failed job still shows its input.
        scriviDati(doc, dati);
        if (!e.risultati) {
            doc.scriviParagrafo(2, "Il lavoro non ha prodotto risultati.");
            return;
        }
        scriviRisultati(doc, e);
        if (e.risultatiBicc)
            doc.scriviParagrafo(2, statoBicchiere(e.risulBicc));
        scriviControlli(doc, controlli, e);
    };
    for (const Riferimento& r : lavoriRiferimento())
        lavoro(r.nome, r.lavoro, r.descrizione, r.controlli);
    for (const LavoroStrada& l : lavoriStrade())
        lavoro(l.nome, l.lavoro, l.descrizione, l.controlli);
    // Saved in a statement of its own: inside the final && it would be skipped after a failed job,
    // and no report would be written.
    const bool salvata = doc.salva() == 1;
    impostaOpzioniRelazione(salvate);
    return completa && salvata;
}
