// Tables whose rows have different cell boundaries: laid on the union of the boundaries as
// word processors lay them, saved back so that LibreOffice shows them the same way.
#include "pelmarex_prova.h"

#include "editor/lettore_rtf.h"
#include "editor/ui/documento_qt.h"
#include "editor/ui/file_documento.h"

#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {
// The bill of bars as the program writes it: a shaded one-cell title directly followed by
// the four columns, which rich text joins into one table.
const char* rtfDistinta =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red192\\green192\\blue192;}\n"
    "\\pard\\par\n"
    "\\trowd\\trgaph60\\trleft0\\clcbpat1\\cellx6746\n"
    "\\pard\\intbl\\qc Barre per posizione:\\cell\\row\n"
    "\\trowd\\trgaph60\\trleft0\\cellx1011\\cellx4721\\cellx5732\\cellx6743\n"
    "\\pard\\intbl Pos.\\cell\\pard\\intbl\\cell\\pard\\intbl Diam. (mm)\\cell\\pard\\intbl Lung. (cm)\\cell\\row\n"
    "\\trowd\\trgaph60\\trleft0\\cellx1011\\cellx4721\\cellx5732\\cellx6743\n"
    "\\pard\\intbl 1\\cell\\pard\\intbl Inferiori dir. A-A\\cell\\pard\\intbl 10\\cell\\pard\\intbl 190\\cell\\row\n"
    "\\pard\\par}";

// Crossing boundaries (2000/5000 over 3000/5000) and a row ending short of the others.
const char* rtfIncrociate =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\n"
    "\\trowd\\cellx2000\\cellx5000\\pard\\intbl a\\cell\\pard\\intbl b\\cell\\row\n"
    "\\trowd\\cellx3000\\cellx5000\\pard\\intbl c\\cell\\pard\\intbl d\\cell\\row\n"
    "\\trowd\\cellx2000\\pard\\intbl e\\cell\\row\n"
    "\\pard\\par}";

void verificaDistinta(QTextDocument& doc)
{
    QTextTable* t = primaTabella(doc);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows(), 3);
    ASSERT_EQ(t->columns(), 4);
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 4);
    EXPECT_EQ(testoCella(t->cellAt(0, 0)), "Barre per posizione:");
    EXPECT_EQ(testoCella(t->cellAt(1, 3)), "Lung. (cm)");
    // The columns keep the widths of the four-column rows, in pixels at 15 twips each.
    QList<QTextLength> l = t->format().columnWidthConstraints();
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QTextLength(QTextLength::FixedLength, 1011 / 15.0));
    EXPECT_EQ(l[1], QTextLength(QTextLength::FixedLength, 3710 / 15.0));
}

using ProvaRigheDiverse = ProvaEditor;
}

TEST_F(ProvaRigheDiverse, TheBillsTitleSpansTheTableAndIsSavedMerged)
{
    const std::string salvato = caricaSalvaRicarica(rtfDistinta, verificaDistinta);
    const Tabella tab = primaTabellaRtf(salvato);
    ASSERT_EQ(tab.righe.at(0).size(), 4u);
    EXPECT_EQ(tab.righe[0][0].unioneOrizzontale, Unione::Prima);
    EXPECT_EQ(tab.righe[0][3].unioneOrizzontale, Unione::Seguente);

    std::string html = htmlLibreOffice(salvato, cartella / "lo");
    if (html.empty())
        GTEST_SKIP() << "LibreOffice is not installed";
    EXPECT_NE(html.find("colspan=\"4\""), std::string::npos) << html;
}

TEST_F(ProvaRigheDiverse, CrossingBoundariesAndAShortRow)
{
    QTextDocument doc;
    caricaDocumentoQt(leggiRtf(rtfIncrociate), doc);
    QTextTable* t = primaTabella(doc);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->columns(), 3);
    EXPECT_EQ(t->cellAt(0, 1).columnSpan(), 2);
    EXPECT_EQ(testoCella(t->cellAt(0, 1)), "b");
    EXPECT_EQ(t->cellAt(1, 0).columnSpan(), 2);
    EXPECT_EQ(testoCella(t->cellAt(1, 2)), "d");
    // The short row's end is an empty position without borders of its own.
    QTextTableCellFormat fine = t->cellAt(2, 1).format().toTableCellFormat();
    EXPECT_EQ(t->cellAt(2, 1).columnSpan(), 1);
    EXPECT_TRUE(fine.hasProperty(QTextFormat::TableCellTopBorderStyle));
    EXPECT_EQ(fine.topBorderStyle(), QTextFrameFormat::BorderStyle_None);

    // Saved, the short row ends short again and the others keep their boundaries.
    const std::string salvato = cartella / "incrociate.rtf";
    ASSERT_TRUE(salvaRtf(doc, salvato));
    const Tabella tab = primaTabellaRtf(salvato);
    ASSERT_EQ(tab.righe.size(), 3u);
    ASSERT_EQ(tab.righe[2].size(), 1u);
    EXPECT_EQ(tab.righe[2][0].larghezzaTwip, 2000);
    QTextDocument riletto;
    caricaDocumentoQt(tab.righe.empty() ? DocumentoRtf{} : DocumentoRtf{{tab}}, riletto);
    QTextTable* r = primaTabella(riletto);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->columns(), 3);
    EXPECT_EQ(r->cellAt(0, 1).columnSpan(), 2);
    EXPECT_EQ(r->cellAt(1, 0).columnSpan(), 2);
}
