// Every window of the program, opened as the user opens it and shown on a real X server, read
// as the accessibility tools read it: each control the focus reaches has a name, no name
// carries markup, no number reads as a negative zero.
#include "common/nomi_accessibili.h"
#include "data/dati_soll.h"
#include "data/import_soll.h"
#include "data/ui/dlg_dati_forma.h"
#include "data/ui/dlg_dati_prez.h"
#include "data/ui/dlg_dati_vari_aci.h"
#include "data/ui/dlg_import_soll.h"
#include "data/ui/dlg_selez_elimina_tut.h"
#include "data/ui/dlg_sollec3.h"
#include "drawing/dati_cad.h"
#include "drawing/ui/tdlg_cad_esec_ogl.h"
#include "drawing/ui/tdlg_pian_ins_2d.h"
#include "drawing/ui/tdlg_rot_orig.h"
#include "drawing/ui/tdlg_select_pos_2d_new.h"
#include "drawing/ui/tdlg_select_punto.h"
#include "footing/dati_calcolo.h"
#include "footing/ui/dlg_dime_fix_tro.h"
#include "foundation/gest_elem_arc_base_new.h"
#include "foundation/ui/dlg_archivi_new.h"
#include "foundation/ui/dlg_input_nome.h"
#include "foundation/ui/dlg_segn_errore.h"
#include "foundation/ui/griglia_archivio_qt.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "materials/ui/dialoghi_materiali_qt.h"
#include "materials/ui/dlg_calc_da_norm.h"
#include "materials/ui/dlg_dati_materiali.h"
#include "materials/ui/dlg_mat_ca_sl_ta.h"
#include "materials/ui/dlg_nome_desc_elem.h"
#include "sections/forma_sez.h"
#include "sections/ui/dialoghi_sezioni_qt.h"
#include "sections/ui/tdlg_dati_profilato.h"
#include "sections/ui/tdlg_import_vert.h"
#include "sections/ui/tdlg_input_form4.h"
#include "seismic/dati_sismici2.h"
#include "seismic/ui/dialoghi_sismici_qt.h"
#include "seismic/ui/dlg_parametri_spettri.h"
#include "seismic/ui/dlg_pericolosita_sito.h"
#include "shell/ui/dlg_quadro.h"
#include "shell/ui/dlg_selez_dir.h"
#include "shell/ui/finestra_prova.h"
#include "shell/ui/form_splash.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <cxxabi.h>
#include <fstream>
#include <regex>
#include <set>
#include <typeinfo>

namespace fs = std::filesystem;

namespace {

// Every window class of the sources: the forms, the dialogs, the main windows and the
// drawing's tool windows.
std::set<std::string> classiFinestre(const std::vector<std::string>& cartelle)
{
    static const std::regex classe(R"(class (\w+) : public (FormModale|QDialog|QMainWindow|FinestraStrumento2D)\b)");
    std::set<std::string> r;
    const fs::path sorgenti = fs::path(QUZ_SOURCE_DATA_DIR) / ".." / "src";
    for (const std::string& c : cartelle)
        for (const auto& voce : fs::recursive_directory_iterator(sorgenti / c)) {
            if (voce.path().extension() != ".h")
                continue;
            std::ifstream in(voce.path());
            std::string riga;
            std::smatch m;
            while (std::getline(in, riga))
                if (std::regex_search(riga, m, classe))
                    r.insert(m[1]);
        }
    return r;
}

struct NomiAccessibili : Finestra {
    std::set<std::string> difetti;
    std::set<std::string> viste;

    void SetUp() override
    {
        installaDialoghiMateriali();
        installaDialoghiSismici();
        installaDialoghiSezioni();
        GestElemArcBaseNew::impostaApriDialogo(TDlgArchiviNew::apri);
        Finestra::SetUp();
    }
    void leggi(QWidget& w)
    {
        auto r = nomiAccessibili::difetti(w);
        difetti.insert(r.begin(), r.end());
        for (const QMetaObject* m = w.metaObject(); m; m = m->superClass())
            viste.insert(m->className());
        // A form without a meta-object of its own goes by its C++ name.
        int stato = 0;
        std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(typeid(w).name(), nullptr, nullptr, &stato), std::free);
        if (stato == 0)
            viste.insert(nome.get());
    }
    // A pilot that shows the form, reads it, runs what follows (a nested form) and closes it.
    gancioTest::Pilota ispeziona(std::function<void(FormModale&)> poi = {}, int esito = mrCancel)
    {
        return [this, poi, esito](FormModale& d) {
            d.show();
            leggi(d);
            if (poi)
                poi(d);
            d.hide();
            if (!d.chiudiCon(esito))
                d.chiudiCon(mrCancel);
        };
    }
    void apri(const char* voce, gancioTest::Pilota pilota)
    {
        gancioTest::pilotaProssima(std::move(pilota));
        f->azione(voce)->trigger();
        EXPECT_FALSE(gancioTest::attivo()) << voce << " opened no form";
        gancioTest::azzera();
    }
};

}  // namespace

TEST_F(NomiAccessibili, OgniControlloDiOgniFinestraHaUnNome)
{
    leggi(*f);
    // The data dialogs of the Data menu, and what opens from them.
    for (const char* voce : {"MnDatiNorma", "MnDatiAltri", "MnDatiDimensioni", "MnDatiBicchiere", "MnDatiArmaProg",
                             "MnDatiCreazLavoro", "MnOpziConf", "MnOpziCad", "MnOpziColori", "MnOpziRel",
                             "MnHelpAbout"})
        apri(voce, ispeziona());
    apri("MnDatiSismici", ispeziona());
    apri("MnDatiPrezzi", ispeziona([this](FormModale& d) {
        gancioTest::pilotaProssima(ispeziona());
        static_cast<TDlgDatiPrez&>(d).Button1->click();
    }));
    apri("MnDatiSoll", ispeziona([this](FormModale& d) {
        auto& s = static_cast<TDlgSollec3&>(d);
        gancioTest::pilotaProssima(ispeziona());
        s.ButtonElTutClick();
        gancioTest::pilotaProssima(ispeziona());
        OpzioniImportSoll opzioni;
        s.opzioniImportazione(opzioni);
    }));
    // The materials' archive, a new concrete: its name, its values, the values of the code.
    apri("MnDatiMaterial", ispeziona([this](FormModale& d) {
        gancioTest::pilotaProssima(ispeziona([this](FormModale& a) {
            gancioTest::pilotaProssima(ispeziona([](FormModale& n) {
                static_cast<TDlgNomeDescElem&>(n).EditNome->setText("Cls prova");
            }, mrOk));
            gancioTest::pilotaProssima(ispeziona([this](FormModale& m) {
                gancioTest::pilotaProssima(ispeziona());
                dynamic_cast<DlgMatCaSlTa&>(m).ButtonNormClick();
            }));
            static_cast<TDlgArchiviNew&>(a).ButtonNewModClick(false);
        }));
        static_cast<TDlgDatiMateriali&>(d).ButtonArcMatClick();
    }));
    // The sections' archive and the section editor on each of its pages.
    apri("MnDatiForma", ispeziona([this](FormModale& d) {
        gancioTest::pilotaProssima(ispeziona([this](FormModale& a) {
            auto& archivio = static_cast<TDlgArchiviNew&>(a);
            archivio.AdvStringGrid1->selezionaRiga(1);
            gancioTest::pilotaProssima(ispeziona([this](FormModale& e) {
                auto& editor = static_cast<TDlgInputForm4&>(e);
                // A new vertex and a moved one: the point's and the node's tool windows.
                for (QTreeWidgetItemIterator i(editor.TreeView1); *i; ++i)
                    if ((*i)->data(0, Qt::UserRole).toInt() == static_cast<int>(sezGenerica))
                        editor.TreeView1->setCurrentItem(*i);
                for (QPushButton* comando : {editor.ButtonAggVert, editor.ButtonModifVert}) {
                    QTimer passo;
                    QObject::connect(&passo, &QTimer::timeout, [&] {
                        for (FinestraStrumento2D* w : std::initializer_list<FinestraStrumento2D*>{&DlgSelectPos2DNew(), &DlgSelectPunto()})
                            if (w->isVisible()) {
                                passo.stop();
                                leggi(*w);
                                w->ButtonCancel->click();
                            }
                    });
                    passo.start(5);
                    comando->click();
                }
                for (QTreeWidgetItemIterator i(editor.TreeView1); *i; ++i) {
                    editor.TreeView1->setCurrentItem(*i);
                    leggi(editor);
                    if (editor.PanelAcc->isVisibleTo(&editor) && !viste.count("TDlgDatiProfilato")) {
                        gancioTest::pilotaProssima(ispeziona());
                        editor.ButtonAddProfClick();
                    }
                }
            }));
            archivio.ButtonNewModClick(true);
        }));
        static_cast<TDlgDatiForma&>(d).ButtonArcSez->click();
    }));
    // The calculation dialog, and a design: the soil stresses and the construction drawing,
    // with the bars' dialog and the rotation of the drawing's origin.
    gancioTest::pilotaProssima(ispeziona());
    f->mostraMenuCalcoli();
    DatiSoll& carichi = *f->datiSoll[2];
    carichi.numComb = 1;
    carichi.N[0] = 60000;
    std::filesystem::create_directories(t / "lavori");
    f->risposteFile = {t / "lavori/Plinto.quz"};
    ui.rispostaDomanda = IDYES;
    gancioTest::pilotaProssima(ispeziona());
    gancioTest::pilotaProssima(ispeziona([this](FormModale& e) {
        gancioTest::pilotaProssima(ispeziona());
        TDlgCadEsecOGL::editorArmatura()(&e);
        gancioTest::pilotaProssima(ispeziona());
        DatiCad dati = *f->datiCad;
        static_cast<TDlgCadEsecOGL&>(e).dialogoRotOrig(dati);
    }));
    f->azione("MnCalcProgettoSL")->trigger();
    // The folder chooser of a job's zip, and the name of a new folder in it.
    f->risposteFile = {t / "lavoro.zip"};
    f->azione("MnUtilZippa")->trigger();
    f->risposteFile = {t / "lavoro.zip"};
    apri("MnUtilUnZippa", ispeziona([this](FormModale& d) {
        gancioTest::pilotaProssima(ispeziona());
        static_cast<TDlgSelezDir&>(d).ButtonNuova->click();
    }));
    // The forms that open deep inside a command, each on its own data.
    auto mostra = [this](FormModale& d) {
        gancioTest::pilotaProssima(ispeziona());
        d.ShowModal();
    };
    DatiSismici2 sismici = *f->datiSismici;
    { TDlgTipoDatiSismici_NTC08 d(nullptr, sismici); mostra(d); }
    { TDlgTipoDatiSismici_NTC08_Quz d(nullptr, sismici); mostra(d); }
    { TDlgDatiVariACI d(nullptr, *f->datiVari); mostra(d); }
    { TDlgImportVert d(nullptr); mostra(d); }
    { TdlgPianIns2D d(nullptr, 1); mostra(d); }
    { TDlgSegnErrore d(nullptr, 0, "Errore interno 12"); mostra(d); }
    {
        DomandaDimensioniFisse domanda{FormaPlinto::parallelepipedo, 30, 30, {}};
        TDlgDimeFixTro d(nullptr, domanda);
        mostra(d);
    }
    // The windows that are not forms: the start picture, the message panel, the tool
    // windows of a point's input.
    TFormSplash splash;
    TDlgQuadro quadro;
    quadro.Label1->setText("Salvataggio in corso");
    for (QWidget* w : std::initializer_list<QWidget*>{&splash, &quadro}) {
        w->show();
        leggi(*w);
        w->hide();
    }
    // A window class the walk above never opened is a window nobody read: open it above.
    std::vector<std::string> nonViste;
    for (const std::string& c : classiFinestre({"data", "drawing", "footing", "foundation", "materials", "output",
                                                "platform", "sections", "seismic", "shell"}))
        if (!viste.count(c))
            nonViste.push_back(c);
    auto righe = [](const auto& elenco) {
        std::string r;
        for (const std::string& e : elenco)
            r += "\n  " + e;
        return r;
    };
    EXPECT_TRUE(nonViste.empty()) << "windows never opened:" << righe(nonViste);
    EXPECT_TRUE(difetti.empty()) << righe(difetti);
}
