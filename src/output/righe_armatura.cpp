/*
 * Writes a footing's bars into the report in a fixed order: a heading, the groups of each
 * direction, the L bars, the spacing warnings of a design run and last the bent bars. The single
 * public function hands the same document and bar data to small helpers, which leave out a group
 * whose count is zero. The context decides between designed and entered bars, and how the bent
 * bars are worded. Nothing is returned, so a spacing that is too small shows only as a line in the
 * report.
 */
#include "output/righe_armatura.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "foundation/normativa.h"
#include "output/file_rtf.h"

#include <string>

namespace {

// fmt must take an int and then a double: 5 bars of 16 mm print as 5Ø16.
void riga(FileRtf* doc, const char* fmt, int n, double diametro)
{
    if (n != 0)
        doc->scriviParagrafo(1, fmt, n, diametro);
}

// As riga, but fmt starts with a %s for the group's name, so the order is name, count, diameter.
void rigaNome(FileRtf* doc, const char* fmt, const std::string& nome, int n, double diametro)
{
    if (n != 0)
        doc->scriviParagrafo(1, fmt, nome, n, diametro);
}

// Lengths in cm, diameters in mm. Y loses two diameters, the bars of X lying beneath.
void controllaDistanza(FileRtf* doc, const DatiArmaQuz& a, const ArmaturaDirezione& d, double lato,
                       double diametriPersi, const char* messaggio)
{
    // The width left for the bar axes. A 200 cm side with 5 cm of cover and 16 mm bars, losing two
    // diameters, leaves 200 - 10 - 3.2 = 186.8 cm.
    const double larghezza = lato - 2 * a.copriferro - diametriPersi * 0.1 * d.diamDritti;
    int n = d.numDritti + (a.staffoniChiusi ? d.numStaffoni : 0);
    // n bars leave n - 1 gaps between them; the two L bars on the perimeter add two more, hence n
    // + 1. Ten bars give 9 gaps or 11.
    const int divisore = a.ferriL ? n + 1 : n - 1;
    // A lone bar without L bars has no gap to measure, and would divide by zero.
    if (divisore == 0)
        return;
    // From axis spacing to clear spacing: 186.8 / 9 - 1.6 = 19.16 cm.
    const double netta = larghezza / divisore - 0.1 * d.diamDritti;
    // Written as a negation so that a NaN spacing prints the warning too.
    if (!(netta >= a.distMinBarre))
        doc->scriviParagrafo(2, messaggio, netta, a.distMinBarre);
}

void piegati(FileRtf* doc, const DatiArmaQuz& a, const ContestoArmatura& c)
{
    const ArmaturaDirezione& x = a.armaturaX;
    const ArmaturaDirezione& y = a.armaturaY;
    // Under allowable stresses or the 1996 code the same bent bars serve shear and punching, so
    // one line names both.
    if (c.metodoCalcolo == MetodoCalcolo::tensioniAmmissibili || c.codiceNormativa == normativa::dm1996) {
        riga(doc, "Ferri piegati a taglio e punzonamento direzione X : %dØ%.0f", x.numTaglio, x.diamTaglio);
        riga(doc, "Ferri piegati a taglio e punzonamento direzione Y : %dØ%.0f", y.numTaglio, y.diamTaglio);
        // Punching bars entered as well are billed and checked: they are listed too.
        riga(doc, "Ferri piegati a punzonamento direzione X : %dØ%.0f", x.numPunzonamento * c.fileArmPunz,
             x.diamPunzonamento);
        // The count entered is per row: 4 bars in 2 rows print as 8, and no rows print nothing.
        riga(doc, "Ferri piegati a punzonamento direzione Y : %dØ%.0f", y.numPunzonamento * c.fileArmPunz,
             y.diamPunzonamento);
        return;
    }
    riga(doc, "Ferri piegati a taglio direzione X : %dØ%.0f", x.numTaglio, x.diamTaglio);
    riga(doc, "Ferri piegati a taglio direzione Y : %dØ%.0f", y.numTaglio, y.diamTaglio);
    if (c.fileArmPunz == 0)
        return;
    riga(doc, "Ferri piegati a punzonamento direzione X : %dØ%.0f", x.numPunzonamento * c.fileArmPunz,
         x.diamPunzonamento);
    riga(doc, "Ferri piegati a punzonamento direzione Y : %dØ%.0f", y.numPunzonamento * c.fileArmPunz,
         y.diamPunzonamento);
}

}

void scriviRigheArmatura(FileRtf* doc, const DatiArmaQuz& a, const DatiDime& dime, const ContestoArmatura& c)
{
    if (!doc)
        return;
    const std::string gruppo = a.staffoniChiusi ? "Staffoni" : "Ferri superiori";
    if (c.progetto)
        doc->scriviParagrafo(2, "Vista l'armatura minima calcolata e tenendo conto delle distanze minime e numero di "
                                "%s minimi, l'armatura progettata e':", gruppo);
    else
        doc->scriviParagrafo(2, "Armatura inserita da verificare:");
    rigaNome(doc, "%s direzione X      : %dØ%.0f", gruppo, a.armaturaX.numStaffoni, a.armaturaX.diamStaffoni);
    rigaNome(doc, "%s direzione Y      : %dØ%.0f", gruppo, a.armaturaY.numStaffoni, a.armaturaY.diamStaffoni);
    riga(doc, "Ferri dritti inferiori direzione X  : %dØ%.0f", a.armaturaX.numDritti, a.armaturaX.diamDritti);
    riga(doc, "Ferri dritti inferiori direzione Y  : %dØ%.0f", a.armaturaY.numDritti, a.armaturaY.diamDritti);
    // The two L bars run along the bottom perimeter, one leg in each direction.
    if (a.ferriL)
        riga(doc, "Ferri a L inferiori perimetrali     : %dØ%.0f", 2, a.diamFerriL);
    // Only designed bars are measured against the minimum spacing; bars entered to be verified get
    // no such line here.
    if (c.progetto) {
        controllaDistanza(doc, a, a.armaturaX, dime.Bs + dime.Bg, 1,
                          "%.2f < %.2f cm - Distanza tra le barre in direz. X < di quella minima imposta => "
                          "Aumentare i diametri");
        controllaDistanza(doc, a, a.armaturaY, dime.As + dime.Ad, 2,
                          "%.2f < %.2f cm - Distanza tra le barre  in direz. Y < di quella minima imposta => "
                          "Aumentare i diametri");
    }
    piegati(doc, a, c);
}
