// The two imports of the loads dialog: a text file and a Trevalin file, into the current
// page's grid after its last filled row.
#include "data/ui/dlg_sollec3.h"

#include "data/ui/dlg_import_soll.h"
#include "data/ui/pulsanti_dati.h"
#include "foundation/file_cartelle.h"
#include "foundation/globali.h"
#include "foundation/parti_percorso.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "materials/unita.h"

#include <QDir>
#include <QFileDialog>
#include <QTableWidget>

namespace {
// "description|pattern|description|pattern" as the Qt file dialog takes it.
QString filtroQt(const std::string& filtro)
{
    // The filter is read in pairs, description then pattern, and a last piece without a partner is
    // left out. For example "Testi (*.txt)|*.txt" becomes "Testi (*.txt *.TXT)": the description
    // is cut at its first parenthesis and the pattern is given in both cases.
    QStringList parti = qs(filtro).split('|');
    QStringList voci;
    for (int i = 0; i + 1 < parti.size(); i += 2) {
        // Patterns match without regard to case, as on the system the files come from.
        QString modello = parti[i + 1];
        voci << parti[i].section('(', 0, 0).trimmed() + " (" + modello.toLower() + " " +
                    modello.toUpper() + ")";
    }
    return voci.join(";;");
}

// The default extension is ignored here. Cancelling gives a null QString, hence the empty string
// the callers test for.
std::string scegliConDialogo(const std::string& titolo, const std::string&,
                             const std::string& filtro, const std::string& cartella)
{
    return QFileDialog::getOpenFileName(nullptr, qs(titolo), qs(cartella), filtroQt(filtro))
        .toStdString();
}
}

// It must hold a callable whenever an import button is pressed: the handlers call it without a
// test, and an empty std::function throws.
std::function<std::string(const std::string&, const std::string&, const std::string&,
                          const std::string&)>
    TDlgSollec3::scegliFile = scegliConDialogo;

namespace {
// The folder of the last import; never the install folder nor a job's work folder (".lav"),
// whose files are the program's own: the user's home folder then.
std::string cartellaImport(const Proprietario* p)
{
    const std::string c = p ? p->dirImportSoll : std::string();
    // The rfind from position 0 matches only at the start, so this asks whether the folder begins
    // with the program's own. The test for an empty program folder has to come first, because an
    // empty prefix would match every path.
    const bool nostra = c.empty() || (p && !p->dirProgramma.empty() && c.rfind(p->dirProgramma, 0) == 0) ||
                        QString::fromStdString(c).contains(".lav/") || !QDir(qs(c)).exists();
    return nostra ? QDir::homePath().toStdString() + "/" : c;
}
}

// Settings are read from the program folder, edited in place through the pointer given to the
// dialog, and written back only on OK. Callers must give up on any other result.
int TDlgSollec3::opzioniImportazione(OpzioniImportSoll& opzioni)
{
    std::string cartella = formPrincipale ? formPrincipale->dirProgramma : std::string();
    opzioni = OpzioniImportSoll::leggi(cartella);
    int esito;
    {
        TDlgImportSoll dlg(this, &opzioni);
        esito = dlg.ShowModal();
    }
    if (esito != mrOk)
        return esito;
    // This entry is set to 5 whatever the dialog left in it, and before the write, so the saved
    // settings and the caller's agree.
    opzioni.colonna[5] = 5;
    opzioni.scrivi(cartella);
    return mrOk;
}

int TDlgSollec3::ultimaRigaPiena(QTableWidget* g) const
{
    // After the last row that holds anything, so that an import never overwrites a row.
    for (int r = g->rowCount() - 1; r >= 1; --r)
        for (int c = 1; c < g->columnCount(); ++c) {
            // A cell that was never filled has no item, so the pointer is tested before its text.
            const QTableWidgetItem* i = g->item(r, c);
            if (i && !stringaVuota(i->text().toStdString()))
                return r;
        }
    // Row 0 and column 0 are not searched, so 0 means an empty grid and the import then starts at
    // row 1.
    return 0;
}

void TDlgSollec3::scriviImportate(QTableWidget* g, const DatiSoll* t, int riga,
                                  const CombinazioneImport& v, int decimali)
{
    // The factor touches only the text shown; the stored value is converted from the unscaled
    // figure, so rounding on screen loses nothing. With sollecitazioniK at 1, a read value of
    // 12345 is shown as 12.345 to two decimals, while 12345 itself goes to convertiForzaIn.
    double fattore = sollecitazioniK == 1 ? 0.001 : 1;
    if (sollecitazioniK == 1)
        decimali = 2;
    // Columns 1 to 5 are filled when the table has conTaglio at 1, otherwise 1 to 3, also when
    // there is no table. Column c takes v[c - 1].
    int ultimaColonna = t && t->conTaglio == 1 ? 5 : 3;
    for (int c = 1; c <= ultimaColonna; ++c) {
        double archiviato = convertiForzaIn(v[c - 1]);
        // Column 2 shows the sign read from the file but stores the opposite one; the other
        // columns keep the same sign in both.
        scriviCella(g, riga, c, testoValore(v[c - 1] * fattore, decimali),
                    c == 2 ? -archiviato : archiviato);
    }
}

void TDlgSollec3::importaInGriglia(QTableWidget* g, const DatiSoll* t, const std::string& percorso,
                                   const OpzioniImportSoll& opzioni)
{
    std::vector<CombinazioneImport> lette;
    // A file that can't be read leaves the rows as they were; they are only numbered again.
    if (!leggiFileTesto(percorso, opzioni, lette)) {
        numeraRighe(g);
        return;
    }
    int k = ultimaRigaPiena(g);
    // With 3 filled rows and 10 combinations read, the last row is 13 and the grid gets 33 rows,
    // the new ones going to rows 4 to 13. The rows must exist before the cells are written.
    int ultima = std::min(k + static_cast<int>(lette.size()), maxCombImport);
    g->setRowCount(ultima + righeVuote);
    for (int r = k + 1; r <= ultima; ++r)
        scriviImportate(g, t, r, lette[r - k - 1], 0);
    numeraRighe(g);
}

bool TDlgSollec3::importaCsp(QTableWidget* g, const DatiSoll* t, const std::string& percorso,
                             const OpzioniImportSoll& opzioni)
{
    LetturaCsp l = leggiFileCsp(percorso, opzioni);
    // False also comes back for a file that isn't valid, so it doesn't mean that something was
    // imported.
    if (!l.valida)
        return false;
    int k = ultimaRigaPiena(g);
    // The count the file announces is clamped before it sizes the grid, so a negative or huge one
    // can't do harm; the loop below runs on the combinations really read.
    int annunciate = std::clamp(l.annunciate, 0, maxCombImport);
    g->setRowCount(std::min(k + annunciate, maxCombImport) + righeVuote);
    bool eccedenti = false;
    for (int j = 0; j < l.lette; ++j) {
        int riga = k + j + 1;
        // If the last filled row is maxCombImport - 2 and five combinations were read, two are
        // written and the third sets the flag and ends the loop.
        if (riga > maxCombImport) {
            eccedenti = true;
            break;
        }
        scriviImportate(g, t, riga, l.combinazioni[j], 1);
    }
    numeraRighe(g);
    return eccedenti;
}

bool TDlgSollec3::dopoImportazione(const std::string& percorso)
{
    if (percorso.empty())
        return false;
    if (formPrincipale) {
        // The folder is saved in the configuration at once, so the next import opens there,
        // subject to the checks in cartellaImport.
        formPrincipale->dirImportSoll = cartellaDiFile(percorso);
        formPrincipale->scriviConfigurazione();
    }
    return true;
}

// Settings come first, then the file, then the import; cancelling either choice leaves the grid
// untouched. The folder is remembered even when the file could not be read, as importaInGriglia
// returns nothing.
void TDlgSollec3::ButtonImpDaFileClick()
{
    OpzioniImportSoll opzioni;
    if (opzioniImportazione(opzioni) != mrOk)
        return;
    std::string percorso = scegliFile(caricaTesto(20327), "*", caricaTesto(20344),
                                      cartellaImport(formPrincipale));
    if (percorso.empty())
        return;
    importaInGriglia(grigliaCorrente(), copiaCorrente(), percorso, opzioni);
    dopoImportazione(percorso);
}

void TDlgSollec3::ButtonImportDaCombiClick()
{
    OpzioniImportSoll opzioni;
    if (opzioniImportazione(opzioni) != mrOk)
        return;
    std::string percorso = scegliFile(caricaTesto(20342), "csp", caricaTesto(20343),
                                      cartellaImport(formPrincipale));
    if (percorso.empty())
        return;
    // The warning comes after the combinations that fit are already in the grid, and they stay
    // there.
    if (importaCsp(grigliaCorrente(), copiaCorrente(), percorso, opzioni))
        avvisoId(20052);
    dopoImportazione(percorso);
}
