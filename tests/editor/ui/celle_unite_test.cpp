// Merged table cells: loaded into the editor as one cell, saved back merged, and read merged
// by LibreOffice.
#include "pelmarex_prova.h"

#include "editor/lettore_rtf.h"
#include "editor/scrittore_rtf.h"
#include "editor/testo_semplice.h"
#include "editor/ui/documento_qt.h"
#include "editor/ui/file_documento.h"

#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {
// Row 1: "AB" spans two columns, then "C". Rows 2-3: "V" spans two rows in the first column.
const char* rtfUnite =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\n"
    "\\trowd\\clmgf\\cellx1500\\clmrg\\cellx3000\\cellx4500\n"
    "\\pard\\intbl AB\\cell\\pard\\intbl\\cell\\pard\\intbl C\\cell\\row\n"
    "\\trowd\\clvmgf\\cellx1500\\cellx3000\\cellx4500\n"
    "\\pard\\intbl V\\cell\\pard\\intbl 2\\cell\\pard\\intbl 3\\cell\\row\n"
    "\\trowd\\clvmrg\\cellx1500\\cellx3000\\cellx4500\n"
    "\\pard\\intbl\\cell\\pard\\intbl 5\\cell\\pard\\intbl 6\\cell\\row\n"
    "\\pard\\par}";

void verificaUnione(QTextDocument& doc)
{
    QTextTable* t = primaTabella(doc);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows(), 3);
    ASSERT_EQ(t->columns(), 3);
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(t->cellAt(0, 1).column(), 0);  // covered by "AB"
    EXPECT_EQ(t->cellAt(1, 0).rowSpan(), 2);
    EXPECT_EQ(t->cellAt(2, 0).row(), 1);     // covered by "V"
    EXPECT_EQ(testoCella(t->cellAt(0, 0)), "AB");
    EXPECT_EQ(doc.toPlainText().count("5"), 1);
}

using ProvaCelleUnite = ProvaEditor;
}

TEST_F(ProvaCelleUnite, MergedCellsAreKeptOnLoadAndSave)
{
    const std::string salvato = caricaSalvaRicarica(rtfUnite, verificaUnione);
    const Tabella tab = primaTabellaRtf(salvato);
    ASSERT_EQ(tab.righe.size(), 3u);
    EXPECT_EQ(tab.righe.at(0).at(0).unioneOrizzontale, Unione::Prima);
    EXPECT_EQ(tab.righe.at(0).at(1).unioneOrizzontale, Unione::Seguente);
    EXPECT_EQ(tab.righe.at(0).at(2).unioneOrizzontale, Unione::Nessuna);
    EXPECT_EQ(tab.righe.at(1).at(0).unioneVerticale, Unione::Prima);
    EXPECT_EQ(tab.righe.at(2).at(0).unioneVerticale, Unione::Seguente);
    EXPECT_TRUE(tab.righe.at(2).at(0).paragrafi.empty() ||
                tab.righe.at(2).at(0).paragrafi.at(0).segmenti.empty());

    std::string html = htmlLibreOffice(salvato, cartella / "lo");
    if (html.empty())
        GTEST_SKIP() << "LibreOffice is not installed";
    EXPECT_NE(html.find("colspan=\"2\""), std::string::npos);
    EXPECT_NE(html.find("rowspan=\"2\""), std::string::npos);
}

TEST_F(ProvaCelleUnite, DamagedMergesLoadWhatTheyHold)
{
    const char* casi[] = {
        // a covered cell without a first one, and one holding text
        "{\\rtf1\\trowd\\clmrg\\cellx100\\clvmrg\\cellx200\\pard\\intbl a\\cell\\pard\\intbl b\\cell\\row}",
        // merges that cross each other
        "{\\rtf1\\trowd\\clvmgf\\cellx100\\clmgf\\cellx200\\cellx300\\pard\\intbl a\\cell b\\cell c\\cell\\row"
        "\\trowd\\clmgf\\cellx100\\clvmrg\\clmrg\\cellx200\\cellx300\\pard\\intbl d\\cell e\\cell f\\cell\\row}",
        // a first cell at the end of a row, and a row shorter than the one above
        "{\\rtf1\\trowd\\cellx100\\clmgf\\clvmgf\\cellx200\\pard\\intbl a\\cell b\\cell\\row"
        "\\trowd\\cellx100\\pard\\intbl c\\cell\\row}",
    };
    for (const char* rtf : casi) {
        QTextDocument doc;
        caricaDocumentoQt(leggiRtf(rtf), doc);
        EXPECT_TRUE(doc.toPlainText().contains('a')) << rtf;
        // Saved and loaded again, it holds the same text in the same cells.
        QTextDocument riletto;
        caricaDocumentoQt(leggiRtf(scriviRtf(documentoDaQt(doc))), riletto);
        EXPECT_EQ(testoSemplice(documentoDaQt(riletto)), testoSemplice(documentoDaQt(doc))) << rtf;
    }
}
