#pragma once
// Settings of the construction drawings: the outside CAD program, text height and scale,
// how dimensions are drawn, the colour of each of the six layers in the DXF file and on
// screen, the placement on the printed sheet and the font. The main form owns one for the
// whole run and keeps it in the configuration file; the drawing code reads it.
#include "drawing/tela.h"
#include "foundation/base_file.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class DatiCad : public BaseFile {
public:
    // Layers in the order of colDxf and colSchermo.
    enum Strato { cls = 0, barre = 1, staffeSottoplinto = 2, quoteCls = 3, quoteFerri = 4, testo = 5 };
    static constexpr int numeroStrati = 6;
    static constexpr int dimensioneCorpo = 732;

    // mostraDisStaffe 0 hides the stirrup option of the dialog.
    DatiCad(Proprietario* proprietario, int mostraDisStaffe);

    void valoriDefault();
    // The body at the file's position: 732 bytes.
    int scriviDati(FileBin& f) override;
    int leggiDati(FileBin& f) override;
    // Edits the record in its dialog; the dialog's modal result (2, Cancel, when the
    // program has no dialog).
    int inputDati();

    // The dialog, registered by the forms of the program.
    using Dialogo = std::function<int(DatiCad&)>;
    static void impostaDialogo(Dialogo dialogo);

    int mostraDisStaffe = 0;
    std::string nomeCad;           // path of the CAD program, at most 255 bytes on file
    float versAcad = 2000;         // DXF version
    int disStaffe = 1;             // draw the stirrups in the section
    uint8_t creaSempreDxf = 1;     // write the DXF after every calculation
    std::array<float, 3> txtQuote{};  // dimension text heights, mm; only [0] is edited
    std::array<float, 3> scala{};     // scale denominators 1:n; only [0] is edited. 0 is kept
                                      // as typed: the users of the scale guard it.
    int estremiQuote = 1;          // 1 tick, 2 arrow
    int posizioneTestoQuote = 1;   // 1 outside, 2 inside
    int metQuot = 0;
    std::array<int32_t, numeroStrati> colDxf{};     // AutoCAD colour index
    std::array<TColor, numeroStrati> colSchermo{};
    int posizioneFoglio = 0;       // 0 centred on the printable area, 1 at origineX/Y
    int rotazione = 0;             // quarter turns
    int origineX = 0;              // mm
    int origineY = 50;             // mm
    uint8_t disegnoAColori = 1;
    int riservatoCad1 = 1;         // kept in the configuration file only
    uint8_t fontWindows = 1;       // 1 the Windows font fontCad, 0 the CAD program's font
    std::string fontCad;           // at most 255 bytes on file
    int riservatoCad2 = 10;

    // The layer defaults of the colour page.
    static const std::array<int32_t, numeroStrati> colDxfDefault;
    static const std::array<TColor, numeroStrati> colSchermoDefault;
};
