// Writes what the limit-state engine makes of random sections: beams, columns, two-face
// members and footing sections under every design code, with shear, torsion and service
// combinations, each verified with the required and with the given bars and designed once
// in four. For each run it prints the record's size and hash and the shear and torsion
// outcomes the verification ended with, then the messages; two such outputs made before and
// after a change that should not move any byte are compared by scripts/sezioni-identiche.
// The reference jobs and the random footings reach only the footing's sections: beams and
// columns, their torsion and the foreign codes' shear are reached here.
//
//     sezioni_riferimento [<count> [<seed>]]
#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "platform/file_bin.h"
#include "section_engine/calc_sl.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include "../sezione_prova.h"
#include "../verifica_sul_motore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace {

std::mt19937 generatore(12345);
double tra(double a, double b) { return std::uniform_real_distribution<double>(a, b)(generatore); }
int uno(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generatore); }

void stampaTaglio(const RisultatoTaglio& t)
{
    const double v[] = {t.delta, t.scp, t.alfaC, double(t.conVRdc), t.cls.areaTesa, t.cls.rhoL, t.cls.k,
                        t.cls.vMin, t.cls.vRdc1, t.cls.vRdc2, t.cls.vRdc, t.cls.coeffR, t.vRdMax45,
                        double(t.conBielle), t.vRdMax25, t.cotTheta, double(t.testoEquazione), t.vRdMax,
                        t.armStaffe, t.armPiegati, t.armTot, t.armCalc, t.armRich,
                        double(t.conResistenzaDate), t.vRdStaffe, t.vRdPiegati, t.aci.momentoUlt,
                        t.aci.momentoMod, t.aci.vcDettaglio, t.aci.vcMax, t.aci.vsRich, t.aci.vsMax,
                        double(t.aci.senzaStaffe)};
    std::printf("taglio");
    for (double x : v)
        std::printf(" %.17g", x);
    std::printf("\n");
}

void stampaTorsione(const RisultatoTorsione& t)
{
    const DettaglioTorsioneAci& a = t.aci;
    const RisultatoTorsioneNtc& n = t.ntc;
    const double v[] = {double(t.codice), t.tEd, t.tRd45, t.tRd, t.areaNucleo, t.perimNucleo,
                        t.dimNucleo, t.spessore, t.dim, t.armStaffe, t.armLong, n.tRd45,
                        double(n.conBielle), n.tRd25, n.cotTheta, n.tRd, n.armStaffe, n.armLong,
                        n.sezione.spessore, a.radiceFc, a.lambda, a.areaAcp, a.perimPcp, a.areaAoh,
                        a.perimPh, a.soglia, a.fessurazione, a.tu, double(a.considerata), a.vEd, a.vc,
                        a.bw, a.d, a.tensLimite, a.tensTot, double(a.formulaSezPiena), a.staffeMin1,
                        a.staffeMin2, a.armLongCalc, a.armLongMin};
    std::printf("torsione");
    for (double x : v)
        std::printf(" %.17g", x);
    std::printf("\n");
}

// The record as the results file stores it, by its size and an FNV-1a hash.
void stampaRecord(const RisulSez2& r)
{
    RisulSez2 copia = r;
    FileBin f = FileBin::inMemoria();
    copia.scriviDati(f);
    unsigned long long h = 1469598103934665603ull;
    for (uint8_t b : f.byte())
        h = (h ^ b) * 1099511628211ull;
    std::printf("record %zu %016llx\n", f.byte().size(), h);
}

// The shared test section with the service tables and the limit-state options.
struct Sezione : SezioneProva {
    DatiSoll rare{nullptr, 0, 0, 10}, frequenti{nullptr, 0, 0, 10}, quasiPerm{nullptr, 0, 0, 10};
    OpzioniCalcSl opzSl;
};

// Concrete of class fck with B450C, in kg/cm² (1 MPa = 10.1937 kg/cm²).
void materiale(MaterialeSezione& m, double fck)
{
    const double k = 10.19367991845056;
    m.fck = fck * k;
    m.fcd = 0.85 * fck / 1.5 * k;
    m.fcdDominio = m.fcd;
    m.fyk = 450 * k;
    m.fyd = 450 / 1.15 * k;
    m.fywd = m.fyd;
    m.esAcciaio = 200000 * k;
    m.fctm = 0.3 * std::pow(fck, 2.0 / 3) * k;
    m.fctk = 0.7 * m.fctm;
    m.fctd = m.fctk / 1.5;
    m.fcfm = 1.2 * m.fctm;
    m.resistenzaCubica = (fck + 5) * k;
    m.percSogliaTorsione = uno(3) == 0 ? 100 : (uno(2) ? 0 : 25);
    m.sezioneFessurata = uno(2);
}

// A rectangle with corner bars and some more along its faces.
void geometria(Sezione& s, double b, double h)
{
    s.forma.tipoSezione = sezRettangolare;
    s.forma.base = b;
    s.forma.altezza = h;
    s.forma.costruisciRettangolo();
    const double copriferro = 4, d = std::vector<double>{12, 16, 20, 25}[uno(4)];
    const double x = b / 2 - copriferro - d / 20, y = h / 2 - copriferro - d / 20;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            s.ferro(sx * x, sy * y, d);
    const int altri = uno(4);
    for (int i = 0; i < altri; ++i) {
        const double xi = -x + 2 * x * (i + 1) / (altri + 1);
        s.ferro(xi, -y, d);
        if (uno(2))
            s.ferro(xi, y, d);
    }
    s.opz.copriferro = copriferro;
}

void opzioni(OpzioniCalcComm& o, OpzioniCalcSl& sl)
{
    const TipoElemento tipi[] = {TipoElemento::pilastro, TipoElemento::trave, TipoElemento::dueFacce,
                                 TipoElemento::plinto};
    o.tipoElemento = tipi[uno(4)];
    o.codiceNormativa = normativa::tutte[uno(static_cast<int>(std::size(normativa::tutte)))];
    o.conStaffe = uno(2);
    o.conPiegati = o.conStaffe ? uno(2) : 1;
    o.quotaStaffe = o.quotaPiegati = 50;
    o.alfaStaffe = uno(3) ? 90 : 60;
    o.alfaPiegati = 45;
    o.diamStaffe = 8;
    o.passoStaffe = 15 + 5 * uno(3);
    o.nBracciStaffe = uno(2) * 2;
    o.nPiegati = 1;
    o.passoPiegati = 50;
    o.consentiSenzaArmTaglio = uno(2);
    o.zonaSismica = uno(2);
    o.classeDuttilita = uno(2) ? ClasseDuttilita::alta : ClasseDuttilita::bassa;
    o.modoStaffe = uno(2) ? ModoStaffe::sismiche : ModoStaffe::ordinarie;
    o.armTaglioTipo2 = uno(2);
    o.eccLimiteTrave = 1000;
    o.facciaArma = uno(2) ? FacciaArma::prima : FacciaArma::seconda;
    sl.opzioneTaglio3 = uno(2);
    sl.opzioneTaglio2 = uno(4) == 0;
    sl.opzioneTaglio1 = uno(4) == 0;
    sl.modoDominio2 = uno(2);
    sl.classeAmbiente = uno(3);
    sl.sensibilitaArmature = uno(2);
    sl.opzioneTorsione = uno(2);
}

// Ultimate combinations, some too small for the domain and some without any action, and up
// to two combinations of each service set.
void combinazioni(Sezione& s, double b, double h)
{
    const int n = 1 + uno(6);
    const double scala = b * h * h * tra(0.5, 4);
    for (int i = 0; i < n; ++i) {
        const int k = s.soll.numComb++;
        const bool piccola = uno(6) == 0, nulla = uno(10) == 0;
        const double f = piccola || nulla ? 0.0 : 1.0;
        s.soll.N[k] = nulla ? 0 : (piccola ? tra(-50, 50) : tra(-0.5, 0.1) * b * h * 100);
        s.soll.Mx[k] = nulla ? 0 : (piccola ? tra(-100, 100) : f * tra(-1, 1) * scala);
        s.soll.My[k] = nulla ? 0 : (piccola ? tra(-100, 100) : f * tra(-1, 1) * scala * (uno(3) == 0));
        s.soll.Tx[k] = uno(3) == 0 ? 0 : tra(-1, 1) * b * h * 10;
        s.soll.Ty[k] = uno(4) == 0 ? 0 : tra(-1, 1) * b * h * 15;
        s.soll.Mt[k] = uno(2) ? 0 : tra(-1, 1) * b * b * h * 3;
    }
    for (DatiSoll* t : {&s.rare, &s.frequenti, &s.quasiPerm}) {
        const int m = uno(3);
        for (int i = 0; i < m; ++i) {
            const int k = t->numComb++;
            t->N[k] = tra(-0.2, 0.05) * b * h * 100;
            t->Mx[k] = tra(-0.5, 0.5) * scala;
            t->My[k] = uno(3) == 0 ? tra(-0.2, 0.2) * scala : 0;
        }
    }
}

void stampaEsito(const char* cosa, int esito, const CalcSl& c, const RisulSez2& r)
{
    std::printf("%s %d\n", cosa, esito);
    stampaRecord(r);
    stampaTaglio(c.ultimiTaglioTorsione().taglio);
    stampaTorsione(c.ultimiTaglioTorsione().torsione);
}

}  // namespace

int main(int argc, char** argv)
{
    const int numero = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (argc > 2)
        generatore.seed(static_cast<unsigned>(std::atoi(argv[2])));
    for (int caso = 0; caso < numero; ++caso) {
        Sezione s;
        const double b = tra(20, 100), h = tra(25, 110);
        geometria(s, b, h);
        materiale(s.mat, 20 + 5 * uno(5));
        opzioni(s.opz, s.opzSl);
        combinazioni(s, b, h);
        std::printf("sezione %d tipo %d codice %d\n", caso, static_cast<int>(s.opz.tipoElemento),
                    s.opz.codiceNormativa.numero());
        CalcSl c(&s.risul, &s.nFerri, s.aree.data(), s.pFerri.data(), &s.mat, &s.forma, &s.soll, &s.rare,
                 &s.frequenti, &s.quasiPerm, s.opzSl, s.opz);
        // The same engine runs one verification after another, as the design loop does.
        for (auto [progetto, modo] : {std::pair{0, ModoVerifica::armaturaRichiesta},
                                      std::pair{0, ModoVerifica::armaturaData},
                                      std::pair{1, ModoVerifica::armaturaRichiesta}})
            stampaEsito("verifica", VerificaSulMotore::verifica(c, progetto, modo), c, s.risul);
        if (caso % 4 == 0)
            stampaEsito("progetto", VerificaSulMotore::progetta(c), c, s.risul);
        for (const Diagnostica& d : c.messaggi())
            std::printf("messaggio %d %d %s\n", static_cast<int>(d.gravita), d.testo, d.messaggio.c_str());
    }
    return 0;
}
