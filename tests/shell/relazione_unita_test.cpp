// The report of the reference jobs written from the same results in technical and in SI
// units: line by line the two texts say the same thing, and every number converts by the
// program's factor for the unit printed beside it (a force 9.81, a stress 0.0981, a
// number with no unit not at all). A few quantities are also held to the value the
// results file keeps, and the shear resistance to the formula its line prints.
#include "confronto_unita.h"
#include "lavori_riferimento.h"

#include "common/fixtures.h"

#include "footing/risul_quz.h"
#include "materials/unita.h"
#include "output/out_quzet_rtf.h"
#include "output/testo_documento.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace fs = std::filesystem;

// The report of the open job in one unit system.
std::vector<std::string> relazione(OutQuzetRtf& w, int sistema, const std::string& copia)
{
    sistemaUnita = sistemaUnitaDaNumero(sistema);
    impostaEtichetteUnita();
    EXPECT_EQ(w.scriviRelazione(0), 1);
    const std::string fatta = w.form->dirDatiLavoro + "Relaz.rtf";
    fs::copy_file(fatta, copia, fs::copy_options::overwrite_existing);
    sistemaUnita = SistemaUnita::si;
    impostaEtichetteUnita();
    return righeTesto(testoRtf(copia));
}

struct Relazioni {
    std::vector<std::string> tecniche, si;
    RisulQuz risul;
};

// The job run in a folder of the test's own; the two reports left there as tecniche.rtf
// and si.rtf.
Relazioni scriviEntrambe(const CartellaTemporanea& prova, const std::string& nome, const std::string& lavoro)
{
    Relazioni r;
    const fs::path cartella = fs::path(prova.percorso()) / nome;
    const EsitoLavoro e = eseguiLavoro(lavoro, cartella.string(), {}, [&](FormaProva& f) {
        OutQuzetRtf& w = *f.relazioneProva;
        r.tecniche = relazione(w, 1, (cartella / "tecniche.rtf").string());
        r.si = relazione(w, 0, (cartella / "si.rtf").string());
    });
    EXPECT_TRUE(e.risultati) << nome;
    r.risul = e.risul;
    return r;
}

// Line by line: the same words, and each number converted by its unit's factor within
// the rounding of the two printed figures.
void confronta(const Relazioni& r)
{
    for (const std::string& d : differenzeUnita(r.tecniche, r.si))
        ADD_FAILURE() << d;
}

// The first number after chiave in the n-th line (from 0) holding it and riga.
std::optional<double> valoreDopo(const std::vector<std::string>& testo, const std::string& chiave, int n = 0,
                                 const std::string& riga = "")
{
    for (const std::string& l : testo) {
        const size_t p = l.find(chiave);
        if (p == std::string::npos || l.find(riga) == std::string::npos || n-- > 0)
            continue;
        const std::vector<Numero> v = numeri(l.substr(p + chiave.size()));
        if (!v.empty())
            return v[0].valore;
    }
    return std::nullopt;
}

// The same in both systems: the number printed after chiave against the stored value
// (stored units: kg, kg·cm, kg/cm²) worked to the printed unit.
void controllaValore(const Relazioni& r, const std::string& chiave, int n, double tecnico, double si, double tolleranza,
                     const std::string& riga = "")
{
    const auto t = valoreDopo(r.tecniche, chiave, n, riga), s = valoreDopo(r.si, chiave, n, riga);
    ASSERT_TRUE(t && s) << chiave;
    EXPECT_NEAR(*t, tecnico, tolleranza) << chiave << " (technical)";
    EXPECT_NEAR(*s, si, tolleranza * 9.81) << chiave << " (SI)";
}

// VRd2 = (Vmin + 0.15 sigma_cp) bw d (NTC 2008 eq. 4.1.14) from the numbers its block
// prints: bw and d in cm, so the area is bw d cm² = 100 bw d mm².
void controllaVRd2(const std::vector<std::string>& testo, bool si)
{
    for (size_t i = 0; i < testo.size(); ++i) {
        if (testo[i].find("VRd2=( Vmin") == std::string::npos)
            continue;
        // The stresses and the section are printed around the line: before it when no
        // shear reinforcement is needed, after it otherwise.
        std::string tensioni, sezione;
        for (size_t j = i >= 3 ? i - 3 : 0; j < std::min(testo.size(), i + 6); ++j) {
            if (tensioni.empty() && testo[j].find("Vmin=") != std::string::npos)
                tensioni = testo[j];
            if (sezione.empty() && testo[j].find(" cm; bw=") != std::string::npos)
                sezione = " " + testo[j];
        }
        ASSERT_FALSE(tensioni.empty() || sezione.empty()) << testo[i];
        const std::string dati = tensioni + "\n" + sezione;
        const double d = *valoreDopo({sezione}, " d="),
                     bw = *valoreDopo({sezione}, "bw="), scp = *valoreDopo({tensioni}, "cp="),
                     vmin = *valoreDopo({tensioni}, "Vmin=");
        // With the forces in kN (t) the resistance is printed in thousands of N (kg).
        const bool grande = testo[i].find(" KN") != std::string::npos || testo[i].find(" Ton") != std::string::npos;
        const double vRd2 = *valoreDopo({testo[i]}, "bw•d = ") * (grande ? 1000 : 1);
        const double area = bw * d * (si ? 100 : 1);
        // The rounding of the printed Vmin and sigma_cp (4 decimals) and of bw and d.
        EXPECT_NEAR(vRd2, (vmin + 0.15 * scp) * area, 0.6e-4 * area + 2e-4 * std::abs(vRd2) + (grande ? 10 : 0.01))
            << dati << "\n" << testo[i];
    }
}

// The reference socket job checked by CNR 10025/98 (its 10 cm walls cannot be designed
// by it), and with the forces of the documents in kN (t).
std::string lavoroBicchiere(const char* aggiunta)
{
    for (const Riferimento& r : lavoriRiferimento())
        if (std::string(r.nome) == "bicchiere")
            return r.lavoro + std::string(aggiunta);
    return {};
}

// With the forces in kN every force and moment of the report is in kN (t), whatever
// section writes it: none in N (kg). Unit weights (N/m³) and pressures are not forces.
void controllaUnaSolaUnitaDiForza(const std::vector<std::string>& testo, bool si)
{
    const std::string grande = si ? "KN" : "Ton";
    for (const std::string& l : testo)
        for (const Numero& n : numeri(l)) {
            if (n.grandezza != Grandezza::Forza)
                continue;
            size_t i = n.posizione;
            while (i < l.size() && (cifra(l[i]) || l[i] == '.' || l[i] == '-'))
                ++i;
            while (i < l.size() && (l[i] == ' ' || l[i] == '|' || l[i] == '('))
                ++i;
            const std::string unita = l.substr(i, l.find_first_of(" ;,)", i) - i);
            if (unita.find('/') != std::string::npos)
                continue;
            EXPECT_EQ(unita.rfind(grande, 0), 0u) << unita << " in: " << l;
        }
}

// Asw/s = VRsd / (0.9 d fyd (cot alpha + cot theta) sin alpha) (NTC 2008 eq. 4.1.18, the
// bent bars at alpha = 45°) from the numbers the report prints: VRsd = VEd, d in cm, fyd
// of the materials, in cm²/m.
void controllaAsw(const std::vector<std::string>& testo, bool si)
{
    for (size_t i = 0; i < testo.size(); ++i) {
        if (testo[i].find("Asw/s=") == std::string::npos)
            continue;
        ASSERT_GE(i, 12u);
        const double fyd = *valoreDopo(testo, "fyd=");
        double vEd = 0, d = 0, cotTheta = 0;
        for (size_t j = i - 12; j < i; ++j) {
            if (const auto v = valoreDopo({testo[j]}, "VEd="))
                vEd = *v * (testo[j].find(" KN") != std::string::npos || testo[j].find(" Ton") != std::string::npos ? 1000 : 1);
            if (testo[j].find("cot(¥q)=") != std::string::npos || testo[j].find("cot(θ)=") != std::string::npos) {
                d = *valoreDopo({testo[j]}, "d=");
                cotTheta = *valoreDopo({testo[j]}, ")=");
            }
        }
        ASSERT_GT(vEd * d * cotTheta, 0) << testo[i];
        // kg and kg/cm², or N and N/mm² (d in cm: 10 d mm); cm² per m.
        const double asw = si ? vEd / (0.9 * 10 * d * fyd * (1 + cotTheta) * std::sqrt(0.5)) * 10
                              : vEd / (0.9 * d * fyd * (1 + cotTheta) * std::sqrt(0.5)) * 100;
        EXPECT_NEAR(*valoreDopo({testo[i]}, ")) = "), asw, 0.006 + 2e-3 * asw) << testo[i];
    }
}

// The allowable-stress shear and punching stresses from the force and the section they
// print: tau = T / (0.9 d b), tau = 1.5 FSu / (u h) (D.M. 9/1/1996), cm and cm².
void controllaTensioniTA(const std::vector<std::string>& testo, bool si)
{
    const double unita = si ? 0.01 : 1;  // N/cm² to N/mm²
    for (size_t i = 1; i < testo.size(); ++i) {
        const std::string& l = testo[i];
        const std::string& prima = testo[i - 1];
        if (l.find("T/(0.9•d•b) =") != std::string::npos) {
            const double t = *valoreDopo({prima}, ": T = "), d = *valoreDopo({prima}, "d="), b = *valoreDopo({prima}, "b=");
            EXPECT_NEAR(*valoreDopo({l}, "b) = "), t / (0.9 * d * b) * unita, 0.006) << prima << "\n" << l;
        } else if (l.find("1.5•FSu/(u•h) =") != std::string::npos) {
            const double f = *valoreDopo({prima}, "FSu = "), s = *valoreDopo({prima}, "u•h = ");
            EXPECT_NEAR(*valoreDopo({l}, "h) = "), 1.5 * f / s * unita, 0.006) << prima << "\n" << l;
        }
    }
}

TEST(RelazioneUnita, OgniNumeroConverteConIlFattoreDellUnitaAccanto)
{
    CartellaTemporanea prova;
    std::vector<std::pair<std::string, std::string>> lavori{{"servizio", lavoroServizio}, {"aci 318-08", lavoroEstero}};
    for (const Riferimento& r : lavoriRiferimento())
        lavori.emplace_back(r.nome, r.lavoro);
    lavori.emplace_back("bicchiere CNR 98", lavoroBicchiere("cnr 1\n"));
    lavori.emplace_back("bicchiere kN", lavoroBicchiere("kn 1\n"));
    for (const auto& [nome, lavoro] : lavori) {
        SCOPED_TRACE(nome);
        const Relazioni r = scriviEntrambe(prova, nome, lavoro);
        confronta(r);
        controllaVRd2(r.tecniche, false);
        controllaVRd2(r.si, true);
        controllaAsw(r.tecniche, false);
        controllaAsw(r.si, true);
        controllaTensioniTA(r.tecniche, false);
        controllaTensioniTA(r.si, true);
        if (nome == "bicchiere kN") {
            controllaUnaSolaUnitaDiForza(r.tecniche, false);
            controllaUnaSolaUnitaDiForza(r.si, true);
        }
    }
}

// Quantities held to the results file: the service moments (kg·cm kept, per metre
// printed), the overturning moments, the punching action VEd (N kept) and vRd,max (MPa).
TEST(RelazioneUnita, IValoriStampatiSonoQuelliDelFileRisultati)
{
    CartellaTemporanea prova;
    const Relazioni r = scriviEntrambe(prova, "servizio", lavoroServizio);
    const RisulQuz& q = r.risul;
    for (int dir = 0; dir < 2; ++dir) {
        const RisulDir& d = dir == 0 ? q.risulDirX : q.risulDirY;
        SCOPED_TRACE(dir);
        ASSERT_GT(d.combServizio[0], 0);
        // M = kg·cm × 0.01 in Kgm, × 9.81 more in Nm; "%.*f" with no decimals.
        // Two rare lines a direction, the concrete's first.
        controllaValore(r, "Comb. rara n.ro 1: M=", 2 * dir, d.momentiServizio[0] * 0.01, d.momentiServizio[0] * 0.0981, 0.5);
        ASSERT_NE(d.krRichiesto, 0);
        const std::string lungo = dir == 0 ? "lungo x" : "lungo y";
        const double m = std::abs(d.momentoRibaltante) * 0.01;
        // "Kr = Mstab/(M + T•Hquz) = a/b Kgm": b is the overturning moment.
        for (const auto& [testo, k] : {std::pair{&r.tecniche, 1.0}, {&r.si, 9.81}}) {
            bool trovata = false;
            for (const std::string& l : *testo) {
                if (l.find(lungo) == std::string::npos || l.find("Kr = ") == std::string::npos)
                    continue;
                const std::vector<Numero> v = numeri(l.substr(l.find("Hquz) = ") + 8));
                ASSERT_GE(v.size(), 3u) << l;
                EXPECT_NEAR(v[1].valore, m * k, 0.005 * k + 0.005) << l;
                EXPECT_EQ(v[1].grandezza, Grandezza::Forza) << l;
                EXPECT_GE(v[0].valore, 0) << l;
                trovata = true;
            }
            EXPECT_TRUE(trovata) << lungo;
        }
    }
    // The punching action: N kept, kg = N / 9.81 printed in technical units.
    ASSERT_GT(q.punzU0.comb, 0);
    controllaValore(r, "VEd=", 0, q.punzU0.vEd / 9.81, q.punzU0.vEd, 0.05, "Azioni verticali data e ridotta");
    // vRd,max = 0.4 nu fcd (EN 1992-1-1 6.4.5(3)), MPa kept.
    const auto vt = valoreDopo(r.tecniche, "vRd max=0.4*"), vs = valoreDopo(r.si, "vRd max=0.4*");
    ASSERT_TRUE(vt && vs);
    EXPECT_NEAR(*vs, q.vRdMaxPunz, 1e-4);
    EXPECT_NEAR(*vt, q.vRdMaxPunz * 10.19367991845056, 1e-4);
}

}  // namespace

namespace {

// LibreOffice, which the engineer may open the report with, reads the same lines with
// their units: the overturning moment of the job's My = 1000 kg·m is 1000.00 Kgm and
// 9810.00 Nm, vRd,max is a stress.
TEST(RelazioneUnita, LibreOfficeLeggeLeStesseUnita)
{
    if (!libreOfficePresente())
        GTEST_SKIP() << "LibreOffice is not installed";
    CartellaTemporanea prova;
    scriviEntrambe(prova, "servizio", lavoroServizio);
    const fs::path cartella = fs::path(prova.percorso()) / "servizio";
    const std::string si = testoLibreOffice((cartella / "si.rtf").string());
    const std::string tecniche = testoLibreOffice((cartella / "tecniche.rtf").string());
    EXPECT_NE(si.find("/9810.00 Nm = "), std::string::npos) << si;
    EXPECT_NE(tecniche.find("/1000.00 Kgm = "), std::string::npos) << tecniche;
    const size_t vRdMax = si.find("vRd max=0.4*");
    ASSERT_NE(vRdMax, std::string::npos) << si;
    EXPECT_LT(si.find(" N/mm²", vRdMax), si.find("Tensione resistente di progetto", vRdMax)) << si;
}

// Each punching perimeter keeps the column's action it was checked with: the job's
// N = 60000 kg, Mx = 2000 and My = 1000 kg·m give VEd = 60000·9.81 = 588600 N and the
// moments 2000·9.81·1000 = 19.62e6 and 9.81e6 N·mm (the column is not rotated), in the
// governing record and in the per-combination file alike.
TEST(RelazioneUnita, IlPerimetroTieneVEdEIMomentiDelPilastro)
{
    CartellaTemporanea prova;
    const EsitoLavoro e = eseguiLavoro(lavoroServizio, prova / "servizio");
    ASSERT_TRUE(e.risultati);
    RisulQuz comb;
    ASSERT_TRUE(comb.leggiFile(e.cartella + "risultatiSigPunzNCmb_SLU_1.ris"));
    for (const RisulQuz* q : {&e.risul, static_cast<const RisulQuz*>(&comb)})
        for (const RisulPunz* p : {&q->punzU, &q->punzU0, &q->punzUout}) {
            if (p->comb == 0)   // a perimeter the check did not need (u_out without bars)
                continue;
            EXPECT_NEAR(p->vEd, 588600, 0.01);
            EXPECT_NEAR(std::abs(p->mEd[0]), 19.62e6, 1);
            EXPECT_NEAR(std::abs(p->mEd[1]), 9.81e6, 1);
        }
}

}  // namespace
