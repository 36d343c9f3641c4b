/*
 * Exercises the saving and reading back of the program's settings, and the search for a word
 * processor on a path list. The settings tests share one cycle: fill the form and the program-wide
 * variables with unusual values, write the file, alter its bytes or reset to defaults, then read
 * it and see which values won. Many settings are globals rather than members of the form, so one
 * test can disturb the next unless the fixture restores them. The byte offsets used throughout are
 * those of format 130.
 */
#include "drawing/colori_grafici.h"
#include "forma_configurazione.h"
#include "materials/unita.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "shell/configurazione_formato.h"
#include "shell/elaboratore_testi.h"

#include <gtest/gtest.h>

namespace {

// The form is built on the temporary folder, so it is declared after it; the recorder counts the
// boxes shown to the user.
struct Configurazione : ::testing::Test {
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConfigurazione f{t};

    void SetUp() override { f.configurazioneDefault(); }
    void TearDown() override
    {
        f.configurazioneDefault();
        // configurazioneDefault leaves these two as they are, so without this a 1 set by
        // valoriInsoliti would reach the next test. The unit labels are rebuilt last, once the
        // values are back.
        sollecitazioniK = 0;
        unitaTensioniMPa = 0;
        impostaEtichetteUnita();
    }

    // Every stored value away from its default.
    void valoriInsoliti()
    {
        f.pathElaboratoreTesti = "/opt/scrittura/bin/scrivi";
        f.dirLavoro = "/lavori/plinti/";
        numeroRighe = 70, distanzaNumeroPagina = 40, paginazione = 1, numeroPrimaPagina = 3, margineSinistro = 5;
        f.editorRelazione = 2;
        f.dirImportSoll = "/importazioni/";
        sistemaUnita = SistemaUnita::tecnico, metodoCalcolo = MetodoCalcolo::tensioniAmmissibili, unitaDiametri = 2, sollecitazioniK = 1, unitaTensioniMPa = 1;
        f.larghezzaPannello = 200, f.visibilitaPannello = 0, f.posizionePannello = 0;
        coloreSfondoGrafico = 1, coloreAssi = 2, coloreLineeCls = 3, coloreTratteggio = 4;
        coloreSfondo = 5, coloreTestoQuote = 6, coloreLineeQuote = 7, colorePuntatore = 8;
        unitaMonetaria = "CHF";
        f.righeIntestazione = {"Studio Rossi", "Via Po, 1", "Capannone", "----"};
        f.partiRelazione = {1, 0, 1, 0, 1};
        f.cad.nomeCad = "/usr/bin/librecad";
        f.cad.scala[0] = 0;
        f.cad.colDxf[2] = 11;
        f.cad.riservatoCad1 = 7;
        f.cad.fontCad = "DejaVu Sans";
        f.contesto.passoGriglia = 2.5;
        f.contesto.limitiGriglia[3] = -7;
        f.temaGrafico = 1;
        fontRelazione[2] = "Liberation Serif";
        dimFontRelazione[3] = 9;
        stileFontRelazione[1] = 3;
        coloriRelazione[6] = 0x123456;
        centraTabelle = 0;
    }

    std::vector<uint8_t> file() const { return leggiByteFile(f.fileConfig); }
    void scriviFile(const std::vector<uint8_t>& b) const { scriviByteFile(f.fileConfig, b); }
};

// A file of an older format from one of format 130: the items it lacks are cut out.
std::vector<uint8_t> formatoVecchio(std::vector<uint8_t> b, int formato)
{
    // The size for a format includes the two-byte mark that closes the file. The copy stops before
    // it, a new mark of 12 (low byte first) is appended, and the format number at offset 0 is
    // replaced. This relies on an older format being a plain prefix of 130.
    long fine = dimensioneConfigurazione(formato) - 2;
    std::vector<uint8_t> v(b.begin(), b.begin() + fine);
    v.push_back(12);
    v.push_back(0);
    le::put(v, 0, int32_t{formato});
    return v;
}

}  // namespace

TEST_F(Configurazione, Formato130DiEsattamente2626ByteRiletto)
{
    valoriInsoliti();
    ASSERT_TRUE(f.scriviConfigurazione());
    auto scritto = file();
    // The mark starts at 2624 and takes two bytes, hence 2626. The literal offsets below catch a
    // moved or resized field even when writer and reader still agree with each other.
    ASSERT_EQ(scritto.size(), 2626u);
    EXPECT_EQ(le::i32(&scritto[0]), 130);
    EXPECT_EQ(le::f32(&scritto[4]), 5.0f);
    EXPECT_EQ(le::f32(&scritto[8]), 5.5f);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&scritto[913])), "CHF");
    EXPECT_EQ(le::i32(&scritto[1782]), 7);  // riservatoCad1 before the sheet placement
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&scritto[1808])), "DejaVu Sans");
    EXPECT_EQ(le::f64(&scritto[2109]), 2.5);
    EXPECT_EQ(le::i32(&scritto[2171]), 1);
    EXPECT_EQ(le::i16(&scritto[2624]), 12);

    // Defaults go in between, so the values checked next can only come from the file; writing
    // again must then give the same bytes.
    f.configurazioneDefault();
    ASSERT_EQ(f.leggiConfigurazione(), 1);
    EXPECT_EQ(f.cad.scala[0], 0.0f);
    EXPECT_EQ(coloreSfondo, 5u);
    EXPECT_EQ(fontRelazione[2], "Liberation Serif");
    ASSERT_TRUE(f.scriviConfigurazione());
    EXPECT_EQ(file(), scritto);
}

TEST_F(Configurazione, FormatiVecchiPrendonoIDefaultDiCioCheMancava)
{
    valoriInsoliti();
    f.scriviConfigurazione();
    auto b130 = file();

    scriviFile(formatoVecchio(b130, 125));
    // Unusual values are set again before reading, so a field the reader merely skipped would show
    // up as unusual instead of default.
    valoriInsoliti();
    ASSERT_EQ(f.leggiConfigurazione(), 1);
    EXPECT_EQ(f.temaGrafico, 3);
    EXPECT_EQ(fontRelazione[2], "Times New Roman");
    EXPECT_EQ(dimFontRelazione[3], 8);
    EXPECT_EQ(stileFontRelazione[1], 0);
    EXPECT_EQ(coloriRelazione[4], 0xC0C0C0);
    EXPECT_EQ(centraTabelle, 0);
    EXPECT_EQ(f.editorRelazione, 3);
    EXPECT_EQ(coloreSfondoGrafico, 0xFFFFFFu);
    EXPECT_EQ(colorePuntatore, 0x00FF00u);
    EXPECT_EQ(f.pathElaboratoreTesti, "/opt/scrittura/bin/scrivi");  // what it holds is read

    scriviFile(formatoVecchio(b130, 128));
    valoriInsoliti();
    // Set to 1 because valoriInsoliti gives 0, the same value the file holds: only a real read
    // brings it back to 0.
    centraTabelle = 1;
    ASSERT_EQ(f.leggiConfigurazione(), 1);
    EXPECT_EQ(f.temaGrafico, 1);
    EXPECT_EQ(centraTabelle, 0);  // as the file holds it
    EXPECT_EQ(coloreAssi, 0x808000u);
    EXPECT_EQ(coloreSfondo, 0u);
    EXPECT_EQ(f.editorRelazione, 3);

    // Formats 129 and 130 have the same length, so changing the number is enough. From 129 on the
    // stored colours and editorRelazione are kept; at 128 they still come back as defaults.
    auto b129 = b130;
    le::put(b129, 0, int32_t{129});
    scriviFile(b129);
    f.configurazioneDefault();
    ASSERT_EQ(f.leggiConfigurazione(), 1);
    EXPECT_EQ(coloreAssi, 2u);
    EXPECT_EQ(colorePuntatore, 8u);
    EXPECT_EQ(f.editorRelazione, 2);
}

TEST_F(Configurazione, FileRifiutatiNonCambianoNulla)
{
    valoriInsoliti();
    f.scriviConfigurazione();
    auto buono = file();
    struct Caso {
        const char* nome;
        std::vector<uint8_t> byte;
    };
    // Each case spoils one thing in a good file: the float at 8, the float at 4, the format number
    // at 0, the length, or the closing mark at 2624.
    auto versione54 = buono;
    le::put(versione54, 8, 5.4f);
    auto dati51 = buono;
    le::put(dati51, 4, 5.1f);
    auto nuovo = buono;
    le::put(nuovo, 0, int32_t{131});
    auto marca = buono;
    le::put(marca, 2624, int16_t{11});
    Caso casi[] = {{"configurazione 5.4", versione54},
                   {"dati 5.1", dati51},
                   {"formato 131", nuovo},
                   {"tronco", std::vector<uint8_t>(buono.begin(), buono.begin() + 1500)},
                   {"senza marca", std::vector<uint8_t>(buono.begin(), buono.end() - 2)},
                   {"marca sbagliata", marca}};
    for (const Caso& c : casi) {
        scriviFile(c.byte);
        // Starting from defaults, any stored value found after the refusal would mean that the
        // reader had assigned fields before checking the whole file.
        f.configurazioneDefault();
        sollecitazioniK = 0;
        unitaTensioniMPa = 0;
        EXPECT_EQ(f.leggiConfigurazione(), 0) << c.nome;
        EXPECT_NE(f.pathElaboratoreTesti, "/opt/scrittura/bin/scrivi") << c.nome;
        EXPECT_EQ(sollecitazioniK, 0) << c.nome;   // program-wide, no default puts them back
        EXPECT_EQ(unitaTensioniMPa, 0) << c.nome;
    }
    scriviFile(marca);
    EXPECT_EQ(f.leggiConfigurazione(), 0);
    std::filesystem::remove(f.fileConfig);
    EXPECT_EQ(f.leggiConfigurazione(), 0);
    // Refused and absent files are both reported by the return value alone, with no box.
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST_F(Configurazione, TestiSenzaTerminatoreSonoTroncatiAlCampo)
{
    f.scriviConfigurazione();
    auto b = file();
    // Both fields are filled to their last byte, leaving no terminator: 933 - 913 = 20 bytes must
    // give 19 characters, and 1053 - 973 = 80 must give 79. The second heading line, which starts
    // at 1053, must stay intact.
    std::fill(b.begin() + 913, b.begin() + 933, uint8_t{'X'});    // currency, char[20]
    std::fill(b.begin() + 973, b.begin() + 1053, uint8_t{'R'});   // first heading line, char[80]
    scriviFile(b);
    ASSERT_EQ(f.leggiConfigurazione(), 1);
    EXPECT_EQ(unitaMonetaria, std::string(19, 'X'));
    EXPECT_EQ(f.righeIntestazione[0], std::string(79, 'R'));
    EXPECT_EQ(f.righeIntestazione[1], "Via Milano, 4  - Roma");
}

TEST_F(Configurazione, FileNonScrivibileAvvisaETieneIValori)
{
    // The folder in this path is not created, so the file cannot be opened for writing.
    f.fileConfig = t / "manca/Dati_cfg.qz2";
    unitaMonetaria = "CHF";
    EXPECT_FALSE(f.scriviConfigurazione());
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_NE(ui.ultimo()->testo.find(f.fileConfig), std::string::npos);
    EXPECT_EQ(unitaMonetaria, "CHF");
}

TEST_F(Configurazione, DefaultEApplicazione)
{
    valoriInsoliti();
    f.minutiSalvataggio = 0;
    f.configurazioneDefault();
    EXPECT_EQ(f.minutiSalvataggio, 10);
    EXPECT_EQ(f.numeroBackup, 10);
    EXPECT_EQ(f.dirImportSoll, f.dirProgramma);
    EXPECT_EQ(unitaMonetaria, "€");
    EXPECT_EQ(f.righeIntestazione[3], "-------------");
    EXPECT_EQ(fontRelazione[4], "Courier New");
    EXPECT_EQ(f.cad.nomeCad, "");
    EXPECT_EQ(f.contesto.passoGriglia, 10);
    EXPECT_EQ(coloreSfondo, 0u);

    // Changed after the defaults, so the force label checked below comes from
    // applicaConfigurazione, which also sets the timer once.
    sistemaUnita = SistemaUnita::tecnico;
    f.applicaConfigurazione();
    EXPECT_EQ(f.timerImpostati, 1);
    EXPECT_EQ(umForza, "Kg");
}

TEST(ElaboratoreTesti, PrimoEseguibileSulPercorsoDiRicerca)
{
    CartellaTemporanea t;
    std::filesystem::create_directories(t / "a");
    std::filesystem::create_directories(t / "b");
    scriviByteFile(t / "a/lowriter", {});  // not executable
    scriviByteFile(t / "b/lowriter", {});
    std::filesystem::permissions(t / "b/lowriter", std::filesystem::perms::owner_all);
    // The list opens with an empty entry, then has a folder whose match cannot be executed and one
    // ending in a slash. The search must pass over the first two and join the last without
    // doubling the slash.
    std::string ricerca = ":" + (t / "a") + ":" + (t / "b/");
    EXPECT_EQ(trovaProgramma("lowriter", ricerca), t / "b/lowriter");
    EXPECT_EQ(trovaProgramma("libreoffice", ricerca), "");
    EXPECT_EQ(trovaProgramma("lowriter", ""), "");
}
