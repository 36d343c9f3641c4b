// The Results menu's validation command opens the validation report the install ships.
#include "lavoro_relazione.h"

#include "platform/cartelle_utente.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

namespace {

TEST(Validazione, IlComandoApreLaRelazioneCheLInstallazioneCopia)
{
    RegistratoreUtente utente;
    LavoroRelazione lavoro;
    // At start the program copies its data folder, less the folders it reads in place,
    // into the install folder.
    ASSERT_TRUE(copiaDatiMancanti(QUZ_SOURCE_DATA_DIR, lavoro.dirProgramma, {"strings", "help", "icone"}));
    OutQuzetRtf writer(&lavoro);
    writer.impostazioni.programmaEditor = "pelmarex";
    writer.apriValidazione();
    ASSERT_EQ(utente.eventi.size(), 1u);
    const EventoUtente& e = utente.eventi[0];
    EXPECT_EQ(e.genere, EventoUtente::Programma);
    EXPECT_EQ(e.testo, "pelmarex");
    EXPECT_EQ(e.argomenti, std::vector<std::string>{lavoro.dirProgramma + "Valid/ValidQuz.rtf"});
}

}  // namespace
