#pragma once
// The look of the calculation report: four heading lines, the five parts to include, the
// fonts of normal text, titles, table headings and tables, the table backgrounds and
// line colour, and table centring. The caller fills the working values and reads them
// back after OK (dialogoOpzioniRelazione).
#include "platform/ui/form_modale.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TDlgOpziStamRel : public FormModale {
    Q_OBJECT
public:
    // Style entries: 0 normal text, 1 titles, 2 table headings, 3 tables.
    struct Stile {
        std::string nome;
        int dimensione = 10;
        uint8_t stile = 0;  // bit 0 bold, 1 italic, 2 underline, 3 strikeout
        int colore = 0;     // -1: no colour of its own
    };
    explicit TDlgOpziStamRel(QWidget* genitore = nullptr);

    std::array<Stile, 4> stili;
    int sfondoIntestazioni = 0;
    int sfondoTabelle = 0;
    int coloreLinee = 0;

    std::array<QLineEdit*, 4> EditRig{};
    std::array<QCheckBox*, 5> CheckBox{};
    QPushButton *Button1, *Button2;
    // One sample per style entry, "Abc 1230" in its font on its background.
    std::array<QLabel*, 4> LabelEse{};
    std::array<QPushButton*, 4> ButtonEse{};
    QFrame *ShapeSfondoLineeTab, *ShapeLineeTab;
    QPushButton* ButtonColLineeTab;
    QCheckBox* CheckBoxCentraTab;
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp;

    void Button1Click();
    void Button2Click();
    // The font of an entry; for the table headings and the tables the background follows.
    void ButtonEseClick(int voce);
    void ButtonColLineeTabClick();
    void aggiornaAnteprima();

protected:
    void FormShow() override { aggiornaAnteprima(); }

private:
    void scegliFont(int voce);
};

class ProgQuzeto;
// Fills the dialog from the configuration, and on OK copies it back and writes the
// configuration. The modal result.
int mostraOpzioniRelazione(ProgQuzeto& form, QWidget* genitore = nullptr);
