#pragma once
// The archive browser: one archive of named elements as a grid, with the commands that
// create, edit, duplicate, rename, delete and order its elements, exchange them with
// archive files, and take back every change made since the browser opened.
#include "platform/ui/form_modale.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ElemArcBaseNew;
class ElemBase2;
class GestElemArcBaseNew;
class GestElemBase2;
class GrigliaArchivioQt;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

class TDlgArchiviNew : public FormModale {
    Q_OBJECT
public:
    static constexpr int mrIndietro = 4;

    TDlgArchiviNew(GestElemArcBaseNew& gestore, int nascondiPulsantiFile, int pulsanteIndietro,
                   int selezione, QWidget* genitore = nullptr);
    // Saves the window's place and deletes the backup.
    ~TDlgArchiviNew() override;

    // Opens the browser on the manager, modally; its modal result. The program installs it
    // as the managers' browser.
    static int apri(GestElemArcBaseNew& gestore, int pulsanteIndietro, int nascondiPulsantiFile,
                    int selezione);

    // The archive file a file command works on: empty when the user gave none. The forms'
    // tests put their own here.
    struct SceltaFile {
        bool salva = false;       // a new name may be given (the overwrite is confirmed)
        std::string titolo;
        std::string filtro;       // "description|pattern"
        std::string estensione;   // default extension, without the dot
        std::string cartella;     // initial folder
    };
    static std::function<std::string(QWidget*, const SceltaFile&)> scegliFile;

    // The archive as it was when the browser opened; one file per open browser, so the
    // browser the import opens on top keeps its own.
    const std::string& fileBackup() const { return fileBackup_; }
    // Whether any command changed the archive.
    bool modificato() const { return modificato_; }

    void ButtonHelpClick();
    void ButtonNewModClick(bool modifica);
    void ButtonDuplicaClick(bool rinomina);
    void ButtonElimClick();
    void ButtonEspClick();
    void ButtonImpClick();
    void ButtonSelezClick();
    void AdvStringGrid1DblClick();
    void SpeedButtonUpClick();
    void SpeedButtonDownClick();
    void ButtonAnnullaModificheClick();
    void ButtonSalvaArchClick();
    void ButtonApriArchClick();
    void ButtonSalvaPredefClick();

    QLabel* Label1;
    GrigliaArchivioQt* AdvStringGrid1;
    QPushButton* ButtonNew;
    QPushButton* ButtonMod;
    QPushButton* ButtonDuplica;
    QPushButton* ButtonModNome;
    QPushButton* ButtonImp;
    QPushButton* ButtonEsp;
    QPushButton* ButtonElim;
    QToolButton* SpeedButtonUp;
    QToolButton* SpeedButtonDown;
    QFrame* Panel1;
    QPushButton* ButtonSalvaPredef;
    QPushButton* ButtonApriArch;
    QPushButton* ButtonSalvaArch;
    QPushButton* ButtonAnnullaModifiche;
    QPushButton* ButtonChiudi;
    QPushButton* ButtonCancel;
    QPushButton* ButtonSelez;
    QPushButton* ButtonIndietro;
    QPushButton* ButtonHelp;
    QLabel* StatusBar1;

protected:
    void FormShow() override;
    // Escape is the closing button: Close keeps the changes, Cancel where it is shown.
    void reject() override;

private:
    void creaControlli();
    void disponiControlli();
    void impostaOpzioni(int nascondiPulsantiFile, int pulsanteIndietro);
    void collegaComandi();
    void preparaImportazione(const std::string& file);

    void aggiorna();
    void segnaModificato();
    int rigaCorrente() const;
    std::string nomeRiga(int riga) const;
    ElemArcBaseNew* elementoRiga(int riga) const;
    void nuovoElemento();
    void sposta(bool su);
    std::string chiediFile(bool salva, int titolo);
    std::unique_ptr<GestElemArcBaseNew> leggiFileScelto(const char* comando, std::string& file,
                                                        bool& intero);
    bool trasferisci(const ElemBase2& elemento, GestElemBase2& destinazione);

    GestElemArcBaseNew& gestore_;
    bool selezione_;
    bool modificato_ = false;
    int livello_;
    std::string fileBackup_;
    // The renames carried into the job's data since the browser opened, old name first.
    std::vector<std::pair<std::string, std::string>> rinomine_;
};
