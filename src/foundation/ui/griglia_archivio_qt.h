#pragma once
// The archive browser's grid: a table the archive managers fill through GrigliaArchivio.
// Row 0 and column 0 (the header and the names) are fixed: they are never selected (a
// click on a name selects the rest of its row), and a row counts as selected when any of
// its other cells is.
#include "foundation/griglia_archivio.h"

#include <QTableWidget>

#include <vector>

class GrigliaArchivioQt : public QTableWidget, public GrigliaArchivio {
    Q_OBJECT
public:
    explicit GrigliaArchivioQt(QWidget* genitore = nullptr);

    void pulisci() override;
    void impostaDimensioni(int colonne, int righe, int colonneFisse, int righeFisse) override;
    int unitaCarattere() const override;
    void impostaAltezzaRigheDefault(int pixel) override;
    void impostaAltezzaRiga(int riga, int pixel) override;
    void impostaLarghezzaColonneDefault(int pixel) override;
    void impostaLarghezzaColonna(int colonna, int pixel) override;
    void impostaCella(int colonna, int riga, const std::string& testo) override;
    std::string cella(int colonna, int riga) const override;
    void impostaColoreCella(int colonna, int riga, int32_t colore) override;
    void adattaLarghezzaColonna(int colonna, int primaRiga) override;

    // The selected data rows, top to bottom.
    std::vector<int> righeSelezionate() const;
    // The first selected row scanning the columns from 1 and, in each, the rows from 1;
    // 0 when none is selected.
    int primaRigaSelezionata() const;
    // Selects the row's cells from column 1 on and makes it the current row.
    void selezionaRiga(int riga);

private:
    void aggiungiRiga(int riga);   // adds the row's cells from column 1 on to the selection

    int colonneFisse_ = 1;
    int righeFisse_ = 1;
};
