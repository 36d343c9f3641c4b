#pragma once
// The construction-drawing window: the drawing on an OpenGL panel with its menus, tool
// bar and status bar. It navigates the view itself and hands every command that touches
// the drawing to the construction-drawing output.
#include "drawing/esec_base.h"
#include "drawing/fdc_ogl.h"
#include "platform/ui/form_modale.h"

#include <QAction>

#include <functional>
#include <map>

class PannelloOGL;
class QLabel;
class QMenuBar;
class QToolBar;

class TDlgCadEsecOGL : public FormModale, public TFormOGL, public FinestraEsecutivo {
    Q_OBJECT
public:
    // modo 1 opens the reinforcement editor at once.
    TDlgCadEsecOGL(EsecBase& esec, int modo, QWidget* genitore = nullptr);
    ~TDlgCadEsecOGL() override;

    // The window the output opens from now on.
    static void registra();
    // The reinforcement editor of command 857, given by the footing's forms; true when
    // the reinforcement changed. Without one the command is not offered.
    static std::function<bool(QWidget*)>& editorArmatura();

    void centraVista() override;
    void adattaVista() override;

    FDCOGL* dispositivo() override;
    int mostraModale() override { return ShowModal(); }
    void setColoreFinestra(TColor colore) override;
    void ridisegna() override;
    void mostraStatoAnteprima(bool inAnteprima) override;
    bool scegliFileDxf(const std::string& proposto, const std::string& cartella, std::string& scelto) override;
    bool dialogoDatiCad(DatiCad& dati) override;
    bool dialogoRotOrig(DatiCad& dati) override;
    void mostraAvvisoDati(const std::string& testo) override;

    // Runs a menu or tool command by number.
    void comando(int numero);
    // Fits the drawing in the top view, as on opening; on a panel not laid out yet the fit
    // waits for the panel's first real size.
    void vistaDallAlto();
    // The window's state, place and size in the profile: maximised unless last closed
    // normal.
    void leggiPosizione();
    void salvaPosizione() const;

    PannelloOGL* OpenGLAPPanelEsec;
    QMenuBar* barraMenu;
    QToolBar* barraVista;
    QLabel* pannelloStato[2];
    // Over the drawing, while it shows bars no calculation of the data now has checked.
    QLabel* avvisoDati;
    std::map<int, QAction*> voci;

protected:
    void FormShow() override;

private:
    void creaVoci();
    void scriviVista();
    void mostraPunto(int x, int y);

    EsecBase& esec_;
    int modo_;
    bool vistaInAttesa_ = false;
};
