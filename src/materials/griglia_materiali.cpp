// The grid of the material archive in the archive browser.
#include "materials/gest_materiali.h"

#include "foundation/globali.h"
#include "foundation/griglia_archivio.h"
#include "foundation/metodo_configurato.h"
#include "foundation/testi.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"

#include <cstdlib>

namespace {
// Columns 0 to 11. The header and row functions address them by number, so a new column needs a
// cell in both.
constexpr int colonne = 12;

std::string intestazione(const std::string& corpo)
{
    return "<P align=\"center\"> " + corpo + "</P>";
}

// The typeface matters as much as the colour: in Symbol the letters n, a and s show as ν, α and σ,
// so those headers turn into Latin letters under another font.
std::string rosso(const char* carattere, const std::string& testo)
{
    return std::string("<FONT face=\"") + carattere + "\" color=\"clred\">" + testo + "</FONT>";
}

// A header of a symbol or name over its unit in brackets (E and G have a blank before
// the line break).
std::string conUnita(const std::string& simbolo, const std::string& unita, bool spazio = false)
{
    return intestazione(simbolo + (spazio ? " " : "") + "<Br> " + rosso("Arial", "(" + unita + ")"));
}

void riempiIntestazione(GrigliaArchivio& g)
{
    // The ampersands are taken out of these captions before they go into the markup of the cells.
    std::string nome = caricaTesto(10307), descrizione = caricaTesto(10308);
    g.impostaCella(0, 0, intestazione(rosso("Arial", togliAmpersand(nome))));
    g.impostaCella(1, 0, intestazione(rosso("Arial", togliAmpersand(descrizione))));
    g.impostaCella(2, 0, conUnita(rosso("Arial", "E"), umTensione, true));
    g.impostaCella(3, 0, intestazione(rosso("Symbol", "n")));
    g.impostaCella(4, 0, conUnita(rosso("Arial", "G"), umTensione, true));
    g.impostaCella(5, 0, intestazione(rosso("Arial", "PS") + "<Br>" + rosso("Arial", "(" + umForza + "/m³)")));
    g.impostaCella(6, 0, intestazione(rosso("Symbol", "a") + "<Br>" + rosso("Arial", "(1/°C)")));
    g.impostaCella(7, 0, intestazione(rosso("Arial", "Cls")));
    g.impostaCella(8, 0, conUnita(rosso("Arial", "Rck"), umTensione));
    g.impostaCella(9, 0, intestazione(rosso("Arial", "Acc.")));
    // Columns 10 and 11 change meaning with the calculation method: fck and fyk for limit states,
    // the allowable stresses otherwise. riempiRiga must make the same choice, or the values would
    // stand under the wrong symbols.
    bool limite = metodoConfigurato() == MetodoCalcolo::statiLimite;
    auto sigma = [](const char* pedice) {
        return rosso("Symbol", "s") + "<sub>" + rosso("Arial", pedice) + "</sub>";
    };
    g.impostaCella(10, 0, conUnita(limite ? rosso("Arial", "fck") : sigma("c"), umTensione));
    g.impostaCella(11, 0, conUnita(limite ? rosso("Arial", "fyk") : sigma("s"), umTensione));
}

void riempiRiga(GrigliaArchivio& g, int riga, const Materiale& m)
{
    bool limite = metodoConfigurato() == MetodoCalcolo::statiLimite;
    g.impostaCella(0, riga, m.nome);
    g.impostaCella(1, riga, m.descrizione);
    g.impostaCella(2, riga, formatta("%0.1f", convertiTensOut(m.moduloE)));
    g.impostaCella(3, riga, formatta("%0.3f", m.poisson));
    // When G is not assigned the cell shows the formula, not moduloG, which impostaDefault leaves
    // at 0.
    g.impostaCella(4, riga, m.gAssegnato ? formatta("%0.1f", convertiTensOut(m.moduloG)) : "E/2(1+v)");
    g.impostaCella(5, riga, formatta("%0.1f", convertiForzaOut(m.pesoSpecifico)));
    // The g format keeps up to seven significant digits and turns to exponent notation below
    // 0.0001, as for the default 0.00001.
    g.impostaCella(6, riga, formatta("%0.7g", m.dilatTermica));
    // A concrete of its own Rck has no class to name.
    g.impostaCella(7, riga, m.codiceClasseCls != 0 ? creaNomeClasseCls(m.codiceClasseCls) : std::string("-"));
    g.impostaCella(8, riga, formatta("%.1f", convertiTensOutEd(m.rck)));
    g.impostaCella(9, riga, m.creaNomeAcciaio());
    g.impostaCella(10, riga, formatta("%6.2f", limite ? convertiTensOut(m.fck) : convertiTensOutEd(m.tensAmmCls)));
    g.impostaCella(11, riga, formatta("%8.2f", convertiTensOut(limite ? m.fyk : m.tensAmmAcc)));
}
}

// The ids follow the rows shown, 1 to n.
void GestMateriali::riempiGriglia(GrigliaArchivio& g)
{
    g.pulisci();
    // One row for the header and one for each material, but at least two: an empty archive keeps a
    // blank row under the header, three materials give four rows.
    g.impostaDimensioni(colonne, std::max(conta() + 1, 2), 1, 1);
    // The character unit may come with a sign; the heights and widths below are all multiples or
    // sums of its magnitude.
    int p = std::abs(g.unitaCarattere());
    g.impostaAltezzaRigheDefault(p + 9);
    g.impostaAltezzaRiga(0, p + 25);
    g.impostaLarghezzaColonneDefault(4 * p);
    g.impostaLarghezzaColonna(0, 12 * p);
    g.impostaLarghezzaColonna(1, 12 * p);
    riempiIntestazione(g);
    // The grid numbers the archive in list order.
    numeraInOrdine();
    int riga = 1;
    // The cast is unchecked: it relies on the archive holding only Materiale objects, the type
    // getNewPoint makes.
    for (ElemBase2* e = primo(); e; e = e->successivo(), ++riga)
        riempiRiga(g, riga, static_cast<const Materiale&>(*e));
    // Widths are fitted after the rows are filled, since they depend on the text in the cells.
    for (int c = 1; c < colonne; ++c)
        g.adattaLarghezzaColonna(c, 1);
    g.adattaLarghezzaColonna(0, 1);
}
