#include "data/dati_vari.h"
#include "data/ui/dlg_dati_norma.h"
#include "foundation/ui/gruppo_radio.h"
#include "materials/ui/dialoghi_materiali_qt.h"
#include "seismic/ui/dialoghi_sismici_qt.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"

#include <QAction>
#include <map>
#include <string>

namespace {

// The dialog each Data command opens.
const std::map<int, std::string> dialogoDelComando = {
    {322, "TDlgDatiNorma"},    {323, "TDlgDatiSismici"},   {331, "TDlgDatiVari"},
    {324, "TDlgDatiMateriali"}, {325, "TDlgDatiForma"},    {326, "TDlgDatiDime"},
    {328, "TDlgDatiArmaProg"}, {329, "TDlgDatiArmaVer"},   {330, "TDlgSollec3"},
    {332, "TDlgDatiPrez"},     {333, "TDlgDatiCreazLavoro"},
};

struct ComandiDati : Finestra {
    void SetUp() override
    {
        installaDialoghiMateriali();
        installaDialoghiSismici();
        Finestra::SetUp();
    }
    // Triggers the command with a pilot that cancels its dialog; true when the dialog named
    // opened (an empty name: none was expected).
    bool apre(QAction* a, const std::string& dialogo)
    {
        int prima = dialogo.empty() ? 0 : gancioTest::mostrate(dialogo.c_str());
        gancioTest::pilotaProssima([](FormModale& d) { d.chiudiCon(mrCancel); });
        a->trigger();
        bool aperto = dialogo.empty() || gancioTest::mostrate(dialogo.c_str()) == prima + 1;
        if (gancioTest::attivo())
            gancioTest::azzera();
        return aperto;
    }
};

}  // namespace

TEST_F(ComandiDati, OgniComandoApreIlSuoDialogoConEntrambiIMetodi)
{
    for (int metodo : {0, 1}) {
        metodoCalcolo = metodo;
        f->abilitaComandiMetodo();
        const auto& righe = tabellaComandi();
        for (size_t i = 0; i < righe.size(); ++i) {
            if (righe[i].menu != Menu::Dati)
                continue;
            QAction* a = f->azioni[i];
            SCOPED_TRACE(righe[i].numero);
            auto atteso = dialogoDelComando.find(righe[i].numero);
            if (atteso != dialogoDelComando.end()) {
                EXPECT_TRUE(a->isEnabled());
            }
            if (!a->isEnabled())
                continue;
            EXPECT_TRUE(apre(a, atteso == dialogoDelComando.end() ? "" : atteso->second));
            EXPECT_EQ(ui.contaSegnalazioni(), 0);  // no command reaches the internal-error report
        }
    }
    // The tool buttons share the items' actions.
    EXPECT_EQ(f->azione("ToolButtonDatiSoll"), f->azione("MnDatiSoll"));
    EXPECT_TRUE(apre(f->azione("ToolButtonDatiNorma"), "TDlgDatiNorma"));
}

TEST_F(ComandiDati, CambiareLaNormativaAggiornaIComandi)
{
    f->commonSez.aggiornaComandi();
    ASSERT_EQ(f->datiVari->codiceNormativa, 3);
    gancioTest::pilotaProssima([](FormModale& d) {
        static_cast<TDlgDatiNorma&>(d).RadioGroupNormeTecniche->setItemIndex(0);
        d.chiudiCon(mrOk);
    });
    f->azione("MnDatiNorma")->trigger();
    EXPECT_EQ(f->datiVari->codiceNormativa, 0);
    EXPECT_TRUE(f->leggiModificato());
    // Every command keeps its rules after the change: data, save, the method's calculation.
    EXPECT_TRUE(f->azione("MnDatiSoll")->isEnabled());
    EXPECT_TRUE(f->azione("MnFileSave")->isEnabled());
    EXPECT_FALSE(f->azione("MnFileSaveAs")->isEnabled());
    EXPECT_TRUE(f->comandi.abilitato(Menu::Calcoli, 433));
    EXPECT_FALSE(f->comandi.abilitato(Menu::Calcoli, 432));
}
