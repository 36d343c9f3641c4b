/*
 * Checks the ACI version of the general data dialog, with the code list and the soil data in SI
 * units. One test builds the dialog directly on a job whose code is not in its list; the other
 * opens it through inputDatiVari, which picks this dialog by the global edition number. Units and
 * edition are global state, so both are put back afterwards.
 */
#include "data/dati_vari.h"
#include "data/ui/dlg_dati_vari.h"
#include "data/ui/dlg_dati_vari_aci.h"
#include "data/ui/proprietario_dialoghi.h"
#include "foundation/globali.h"
#include "foundation/ui/gruppo_radio.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
// The SI units for one test.
struct UnitaSI {
    SistemaUnita prima = sistemaUnita;
    // The system is set before the labels are rebuilt, because the rebuilding takes no argument
    // and works from the global. The destructor keeps the same order.
    UnitaSI() { sistemaUnita = SistemaUnita::si, impostaEtichetteUnita(); }
    ~UnitaSI() { sistemaUnita = prima, impostaEtichetteUnita(); }
};
}  // namespace

TEST(TDlgDatiVariACI, UnCodiceItalianoNonESelezionatoEResta)
{
    ProprietarioDialoghi p;
    DatiVari vari(&p);
    RegistratoreUtente ui;
    TDlgDatiVariACI d(nullptr, vari);
    EXPECT_EQ(d.RadioGroupNormeTecniche->itemIndex(), -1);
    // With no button ticked OK still closes. It reports the unknown choice once, keeps the stored
    // code and does not mark the job.
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(vari.codiceNormativa, normativa::ntc2018);
    ASSERT_EQ(ui.contaSegnalazioni(), 1);
    EXPECT_NE(ui.ultimo()->testo.find("TDlgDatiOpzioniACI::leggiForm() 2"), std::string::npos);
    EXPECT_EQ(p.modifiche, 0);
}

TEST(TDlgDatiVariACI, UnitaSIECodiceCirsoc)
{
    UnitaSI si;
    ProprietarioDialoghi p;
    DatiVari vari(&p);
    vari.codiceNormativa = normativa::aci318_08;
    vari.tensAmmTerr = 2;
    vari.psTerreno = 1800;
    // Kept so that the edition can be restored once the dialog has closed; a changed edition would
    // alter which dialog later tests open.
    int prima = edizione;
    edizione = 1;
    gancioTest::azzera();
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = static_cast<TDlgDatiVariACI&>(f);
        EXPECT_EQ(d.RadioGroupNormeTecniche->itemIndex(), 0);
        EXPECT_EQ(d.edit[0]->text(), "0.1962");       // 2 kg/cm² × 0.0981
        EXPECT_EQ(d.edit[6]->text(), "17658.00");     // 1800 kg/m³ × 9.81, in 8 characters
        d.RadioGroupNormeTecniche->setItemIndex(2);
        // Read back as 0.2943 / 0.0981 = 3 kg/cm², the value checked below with a small tolerance
        // for the division.
        d.edit[0]->setText("0.2943");
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputDatiVari(vari);   // the other editions open this dialog for the soil data
    edizione = prima;
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiVariACI"), 1);
    EXPECT_EQ(vari.codiceNormativa, normativa::cirsoc201);
    EXPECT_NEAR(vari.tensAmmTerr, 3, 1e-9);
    EXPECT_NEAR(vari.psTerreno, 1800, 1e-9);
    EXPECT_EQ(vari.normaBarre, 0);   // the bar standard does not follow the code
    EXPECT_EQ(p.modifiche, 1);
}
