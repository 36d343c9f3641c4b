/*
 * Gives a section its starting dimensions, copies and compares whole shapes, passes editing and
 * repainting to installed callbacks, and labels the families. Construction runs through
 * impostaDefault, which fixes the family, then the dimensions that depend on it, then the outline
 * drawn from them. azzeraDati, copiaDa and uguale each walk the data members by hand, so a new
 * member has to be considered in all three. The two callbacks are static, hence shared by all
 * shapes, and stay empty until other code sets them.
 */
#include "sections/forma_sez.h"

#include "foundation/testi.h"

FormaSez::Editor FormaSez::editor;
std::function<void(FDC*)> FormaSez::ridisegnaVista;

FormaSez::FormaSez(GestElemBase2* gestore) : ElemArcBaseNew(gestore)
{
    // During construction a virtual call resolves to this class, so an override in a derived class
    // would not run here.
    impostaDefault();
}

int FormaSez::impostaDefault()
{
    // Has to come before azzeraDati, which reads the family: a shape still marked sezTRovescia
    // would get base 40 and the rectangle would come out 40 wide instead of 30.
    tipoSezione = sezRettangolare;
    azzeraDati();
    // Writes five vertices, from (-15, -30) round and back to it. The area and the inertias stay
    // at 0, since the builder does not compute them.
    costruisciRettangolo();
    descrizione.clear();
    return 1;
}

// Keeps the family and the bounding box, and leaves the outline empty: the caller has to run a
// builder afterwards.
void FormaSez::azzeraDati()
{
    xBaricentro = yBaricentro = 0;
    angoloRotazione = 0;
    nVertici = 0;
    nLati = 0;
    base = 30;
    altezza = 60;
    spessoreSup = 10;
    baseSup = 55;
    baseInf = 45;
    spessoreInf = 10;
    diametroEquivalente = 30;
    angoloV = 25;
    raggioRaccordo = datoProfiloRiservato = distanzaProfili = spessoreAnimaCentrale = 2;
    curvaInstabilita = 0;
    basePiattoSup = 40;
    spessorePiattoSup = 10;
    basePiattoInf = 35;
    spessorePiattoInf = 10;
    // uguale compares unused slots too, so leftovers from an earlier outline would make two
    // otherwise equal shapes differ.
    vertici.fill(Vertice{});
    area = inerziaTorsionale = inerziaX = inerziaY = areaTaglioX = areaTaglioY = 0;
    // These override the common values set above. The wings of 10 on each side of the 40 base make
    // the inverted T 60 wide.
    if (tipoSezione == sezTRovescia) {
        base = 40;
        spessoreSup = 25;
        baseSup = 10;
        baseInf = 10;
    } else if (tipoSezione == sezV) {
        // costruisciV takes altezza and base as length and thickness of one leg, baseInf and
        // spessoreInf for the other, so these values give two equal legs of 45 by 10.
        altezza = 45;
        base = 10;
    }
}

// The whole shape: its data, the inverted-T variant its outline was built for and the
// bounding box of that outline. Not the name and the id (the element's own), the drawing
// context and the editor's two switches (what the view shows, and whether the sizes wait
// to be typed). The browser duplicates and renames shapes with it, the archive swaps two
// neighbours through it, the editor keeps its backup and puts it back on Cancel.
void FormaSez::copiaDa(const FormaSez& a)
{
    coloreElemento = a.coloreElemento;
    nomeProfilo = a.nomeProfilo;
    descrizione = a.descrizione;
    base = a.base;
    altezza = a.altezza;
    baseSup = a.baseSup;
    baseInf = a.baseInf;
    spessoreSup = a.spessoreSup;
    spessoreInf = a.spessoreInf;
    xBaricentro = a.xBaricentro;
    yBaricentro = a.yBaricentro;
    angoloRotazione = a.angoloRotazione;
    tipoSezione = a.tipoSezione;
    sottotipo = a.sottotipo;
    nLati = a.nLati;
    nVertici = a.nVertici;
    area = a.area;
    inerziaTorsionale = a.inerziaTorsionale;
    inerziaX = a.inerziaX;
    inerziaY = a.inerziaY;
    areaTaglioX = a.areaTaglioX;
    areaTaglioY = a.areaTaglioY;
    diametroEquivalente = a.diametroEquivalente;
    angoloV = a.angoloV;
    raggioRaccordo = a.raggioRaccordo;
    datoProfiloRiservato = a.datoProfiloRiservato;
    distanzaProfili = a.distanzaProfili;
    spessoreAnimaCentrale = a.spessoreAnimaCentrale;
    curvaInstabilita = a.curvaInstabilita;
    basePiattoSup = a.basePiattoSup;
    spessorePiattoSup = a.spessorePiattoSup;
    basePiattoInf = a.basePiattoInf;
    spessorePiattoInf = a.spessorePiattoInf;
    vertici = a.vertici;
    xMin = a.xMin;
    xMax = a.xMax;
    yMin = a.yMin;
    yMax = a.yMax;
}

int FormaSez::inputPropElemento(const ElemBase2& altro)
{
    // The pointer form of the cast yields null for another element type, so the shape is left
    // untouched and -1 returned.
    auto* a = dynamic_cast<const FormaSez*>(&altro);
    if (!a)
        return -1;
    copiaDa(*a);
    return 1;
}

// Exact comparison of the data the copy takes over, the unused vertex slots included; not of
// the inverted-T variant and the bounding box, which follow from the data.
int FormaSez::uguale(const FormaSez& a) const
{
    // There is no tolerance, and computed results count: a shape whose area has been worked out
    // differs from a twin still at 0. A NaN in a compared number makes a shape unequal even to its
    // own copy.
    bool u = vertici == a.vertici && coloreElemento == a.coloreElemento
        && nomeProfilo == a.nomeProfilo && descrizione == a.descrizione && base == a.base
        && altezza == a.altezza && baseSup == a.baseSup && baseInf == a.baseInf
        && spessoreSup == a.spessoreSup && spessoreInf == a.spessoreInf
        && xBaricentro == a.xBaricentro && yBaricentro == a.yBaricentro
        && angoloRotazione == a.angoloRotazione && tipoSezione == a.tipoSezione
        && nLati == a.nLati && nVertici == a.nVertici && area == a.area
        && inerziaTorsionale == a.inerziaTorsionale && inerziaX == a.inerziaX
        && inerziaY == a.inerziaY && areaTaglioX == a.areaTaglioX
        && areaTaglioY == a.areaTaglioY && diametroEquivalente == a.diametroEquivalente
        && angoloV == a.angoloV && raggioRaccordo == a.raggioRaccordo
        && datoProfiloRiservato == a.datoProfiloRiservato
        && distanzaProfili == a.distanzaProfili
        && spessoreAnimaCentrale == a.spessoreAnimaCentrale
        && curvaInstabilita == a.curvaInstabilita && basePiattoSup == a.basePiattoSup
        && spessorePiattoSup == a.spessorePiattoSup && basePiattoInf == a.basePiattoInf
        && spessorePiattoInf == a.spessorePiattoInf;
    return u ? 1 : 0;
}

int FormaSez::modificaProprieta(int, std::string& nome, int nuovo)
{
    // Calling an empty std::function throws, so without an installed editor the result is 0 and
    // the name stays as it was.
    if (!editor)
        return 0;
    return editor(*this, nome, nuovo);
}

void FormaSez::ridisegna()
{
    // Lets outline operations such as chiudiContorno run on a shape that has no drawing context.
    if (fdc && ridisegnaVista)
        ridisegnaVista(fdc);
}

std::string etichettaFamiglia(TipoSezione t)
{
    // Indexed by code minus profTubo, so the order must follow the enum from 100 to 118: profC,
    // 110, takes entry 10, "Prof. a C".
    static const char* const profili[] = {
        "Prof. Circ. Cav", "Prof. Quad. Cav", "Prof. Rett. Cav", "Prof. Gen. Cav",
        "Prof. An. Cav", "Prof. Piatto", "Prof. a T", "Prof. ad I", "Prof. I rif. sop.",
        "Prof. I rinf", "Prof. a C", "Prof. a croce", "Prof. 2 C int.", "Prof. 2 C est.",
        "Prof. a L", "Prof. 2 L int.", "Prof. 2 L est.", "Prof. 2 L farf.", "Prof. 4 L croce"};
    auto cava = [](int n) { return std::string(caricaTesto(n)) + " " + caricaTesto(11098); };
    switch (t) {
    case sezGenerica: return caricaTesto(11093);
    case sezRettangolare: return caricaTesto(11094);
    case sezRettangolareCava: return cava(11094);
    case sezCircolare: return caricaTesto(11095);
    case sezCircolareCava: return cava(11095);
    case sezPoligonale: return caricaTesto(11096);
    case sezPoligonaleCava: return cava(11096);
    case sezTrapezoidale: return caricaTesto(11097);
    case sezT: return "T";
    case sezI: return "I";
    case sezC: return "C";
    case sezL: return "L";
    case sezV: return "V";
    case sezTRovescia: return "_|_";
    default:
        // The range test keeps the index inside the table; codes such as sezNessuna or 50 fall
        // through to the empty label.
        if (t >= profTubo && t <= profQuattroLCroce)
            return profili[static_cast<int>(t) - static_cast<int>(profTubo)];
        return "";
    }
}
