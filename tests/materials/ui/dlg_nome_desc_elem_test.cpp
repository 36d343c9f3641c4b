/*
 * Checks the dialog that edits the name and description of a material. The helper prova queues a
 * pilot that types both texts and tries OK, then calls dialogoNomeDescrizione and hands back its
 * closing code. The name travels through the caller's string, while the description is written
 * straight into the material, so the tests watch both, along with the owner's change counter and
 * the message boxes.
 */
#include "materials/proprietario_materiali.h"
#include "materials/dialoghi_materiale.h"
#include "materials/ui/dialoghi_materiali_qt.h"
#include "materials/ui/dlg_nome_desc_elem.h"
#include "platform/interfaccia_utente.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
struct Dialoghi {
    Dialoghi() { installaDialoghiMateriali(); }
    ~Dialoghi() { dialoghiMateriale() = {}; }
};

// Opens the dialog on the material, types the texts and presses OK; Cancel when OK is
// refused. Whether OK closed it goes into chiusoConOk.
int prova(Materiale& m, std::string& nome, int modificabile, const std::string& nuovoNome,
          const std::string& descrizione, bool& chiusoConOk)
{
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dynamic_cast<TDlgNomeDescElem&>(f);
        EXPECT_EQ(d.EditNome->isEnabled(), modificabile != 0);
        EXPECT_EQ(d.EditNome->maxLength(), 29);
        EXPECT_EQ(d.EditDescr->maxLength(), 50);
        d.EditNome->setText(QString::fromStdString(nuovoNome));
        d.EditDescr->setText(QString::fromStdString(descrizione));
        chiusoConOk = f.chiudiCon(mrOk);
        // A refused OK leaves the form open, so something else has to close it before
        // dialogoNomeDescrizione can return.
        if (!chiusoConOk)
            f.chiudiCon(mrCancel);
    });
    return m.dialogoNomeDescrizione(nome, modificabile);
}
}

TEST(TDlgNomeDescElem, ValidNamesAndDescription)
{
    Dialoghi dialoghi;
    RegistratoreUtente ui;
    ProprietarioMateriali p;
    // The material is never inserted into the archive; the pointer is enough for its changes to
    // reach p.modifiche.
    Materiale m(&p.archivio);
    m.descrizione = "vecchia";
    std::string nome = "C25/30";
    bool ok = false;

    EXPECT_EQ(prova(m, nome, 1, "Cls 30/37", "vecchia", ok), mrOk);
    EXPECT_TRUE(ok);
    EXPECT_EQ(nome, "Cls 30/37");
    EXPECT_EQ(m.nome, "");   // the caller gives the element its name
    // Only the name differed, and that went to the caller's string, so the job is not marked. The
    // new description in the next run does mark it.
    EXPECT_EQ(p.modifiche, 0);

    EXPECT_EQ(prova(m, nome, 1, "Cls 30/37", "nuova", ok), mrOk);
    EXPECT_EQ(m.descrizione, "nuova");
    EXPECT_EQ(p.modifiche, 1);
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(TDlgNomeDescElem, InvalidNamesAreRefusedAndChangeNothing)
{
    Dialoghi dialoghi;
    RegistratoreUtente ui;
    ProprietarioMateriali p;
    Materiale m(&p.archivio);
    // A hyphen, a dot and an empty text are refused, whereas the space and the slash of "Cls
    // 30/37" pass in the test above.
    for (const char* sbagliato : {"Cls-30", "C25.30", ""}) {
        std::string nome = "prima";
        // Starts as the opposite of the expected result, so a pilot that never ran would be
        // noticed.
        bool ok = true;
        EXPECT_EQ(prova(m, nome, 1, sbagliato, "cambiata", ok), mrCancel);
        EXPECT_FALSE(ok);
        EXPECT_EQ(nome, "prima");
        // The name is refused before anything is stored, so the valid description typed with it is
        // dropped too.
        EXPECT_EQ(m.descrizione, "");
        ASSERT_NE(ui.ultimo(), nullptr);
        EXPECT_EQ(ui.ultimo()->testo, "Nome non valido (Caratteri validi A-Z,a-z,1-0,_)");
    }
    EXPECT_EQ(ui.contaBox(), 3);
    EXPECT_EQ(p.modifiche, 0);

    // A name that may not be edited is not checked.
    std::string nome = "fisso";
    bool ok = false;
    // With modificabile 0 the name field is disabled, but setText still fills it, so the same
    // pilot serves here.
    EXPECT_EQ(prova(m, nome, 0, "fisso", "", ok), mrOk);
    EXPECT_TRUE(ok);
}
