// After a run that did not end cleanly (its marker left in the install folder) the last job
// is not opened unasked, since it may be what ended that run; but it is not dropped without
// a word either: the start says so and offers it.
#include "foundation/testi.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"

#include <filesystem>

TEST_F(Finestra, DopoUnaChiusuraNonPulitaIlLavoroSiOffre)
{
    std::filesystem::create_directories(t / "lavori");
    f->risposteFile = {t / "lavori/Plinto.quz"};
    ASSERT_TRUE(f->comandi.esegui(Menu::File, 104));  // the unnamed job saved under a name
    const std::string plinto = f->fileLavoro;
    ASSERT_EQ(plinto, t / "lavori/Plinto.quz");
    for (const int risposta : {IDNO, IDYES}) {
        SCOPED_TRACE(risposta);
        f.reset();
        // The marker a run leaves when it does not reach its end.
        scriviByteFile(t / "inst/chiusura.ok", {});
        ui.pulisci();
        ui.risposte = {risposta};
        apri();
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.eventi[0].testo, caricaTesto(21444, plinto));
        EXPECT_EQ(ui.eventi[0].tipoBox, TipoBox::Domanda);
        EXPECT_EQ(f->fileLavoro, risposta == IDYES ? plinto : t / "inst/Senzanome.quz");
        EXPECT_TRUE(esisteFile(t / "inst/chiusura.ok"));
    }
    // After a clean end the last job opens with no question.
    f.reset();
    ui.pulisci();
    apri();
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(f->fileLavoro, plinto);
}
