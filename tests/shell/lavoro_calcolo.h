#pragma once
// A named job ready for a calculation (one load combination, the built-in materials and
// column) and calculators that record the passes they are asked for instead of running.
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "footing/calcolatori.h"
#include "footing/risul_bicc.h"
#include "footing/risul_quz.h"
#include "forma_prova.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// What the recording calculators saw. A design pass leaves 5 Ø16 bottom bars along x and
// 4 Ø20 along y in the results record: 10.053 and 12.566 cm² (n·π·d²/400).
struct RegistroCalcoli {
    std::vector<std::string> passi;
    std::deque<int> esiti;   // results of the next passes; 1 when empty
    std::deque<Diagnostiche> diagnostiche;   // what the next passes have to say; nothing when empty
    std::vector<DatiProgettoBicchiere> bicchieri;
    std::vector<DatiCalcolo> dati;   // the input of each calculator, in order
    std::vector<DatiArmaQuz> barre;  // the bar record each pass was handed, in order
    // Changes what a pass gives back, after the records above are set.
    std::function<void(PassoArmatura&)> ritocco;
    EsitoPredimensionamento predim;  // what the pre-dimensioning gives back
    std::vector<DimensioniFisse> dimFisse;   // the fixed dimensions of each sizing, in order
    int esitoBicchiere = 1;
    Diagnostiche diagnosticheBicchiere;     // what the socket design has to say

    int prossimo()
    {
        if (esiti.empty())
            return 1;
        int e = esiti.front();
        esiti.pop_front();
        return e;
    }
};

class PassiRegistrati : public PassiArmatura {
public:
    explicit PassiRegistrati(RegistroCalcoli& r) : r_(r) {}
    PassoArmatura calcolaSL(const DatiArmaQuz& barre, int progetto, double areaX, double areaY, int verifica) override
    {
        char t[80];
        std::snprintf(t, sizeof t, "SL(%d,%.3f,%.3f,%d)", progetto, areaX, areaY, verifica);
        return passo(t, barre, progetto);
    }
    PassoArmatura calcolaTA(const DatiArmaQuz& barre, int progetto, int verifica) override
    {
        return passo("TA(" + std::to_string(progetto) + "," + std::to_string(verifica) + ")", barre, progetto);
    }

private:
    PassoArmatura passo(const std::string& nome, const DatiArmaQuz& barre, int progetto)
    {
        r_.passi.push_back(nome);
        r_.barre.push_back(barre);
        if (progetto) {
            risul_.risulDirX.numDritti = 5;
            risul_.risulDirX.diamDritti = 16;
            risul_.risulDirY.numDritti = 4;
            risul_.risulDirY.diamDritti = 20;
        }
        PassoArmatura p{r_.prossimo(), risul_, barre, {}};
        if (r_.ritocco)
            r_.ritocco(p);
        if (!r_.diagnostiche.empty()) {
            p.diagnostiche = r_.diagnostiche.front();
            r_.diagnostiche.pop_front();
        }
        return p;
    }
    RegistroCalcoli& r_;
    // Carries on from pass to pass, as the calculator's own results record.
    RisulQuz risul_;
};

inline Calcolatori calcolatoriRegistrati(RegistroCalcoli& r)
{
    Calcolatori c;
    c.armatura = [&r](const DatiCalcolo& d) {
        r.dati.push_back(d);
        return std::make_unique<PassiRegistrati>(r);
    };
    c.predimensiona = [&r](const DatiCalcolo& d, const DimensioniFisse& fisse, Diagnostiche&) {
        r.passi.push_back("predim");
        r.dati.push_back(d);
        r.dimFisse.push_back(fisse);
        return r.predim;
    };
    // A design leaves 430 Ø18 frontal bars across A, as a design that ran away would.
    c.progettaBicchiere = [&r](const DatiProgettoBicchiere& d) {
        r.bicchieri.push_back(d);
        EsitoBicchiere e;
        e.risul = d.risultati;
        e.diagnostiche.accoda(r.diagnosticheBicchiere);
        if (!d.soloVerifica) {
            e.risul.direzioneA.nBarreFront = 430;
            e.risul.diamFrontA = 18;
        }
        e.esito = r.esitoBicchiere;
        return e;
    };
    return c;
}

// The job, the user-interface recorder and the recording calculators, with the method and
// the calculators put back afterwards.
struct LavoroCalcolo {
    explicit LavoroCalcolo(const CartellaTemporanea& t) : f(t)
    {
        f.creaOggettiLavoro();
        f.nuovoLavoro();
        creaLavoro(f, t / "lavori/", "Plinto");
        f.datiVari->codiceNormativa = normativa::ntc2008;
        carico(10000, 500, 300);
        calcolatori() = calcolatoriRegistrati(registro);
        ui.pulisci();
    }
    ~LavoroCalcolo()
    {
        calcolatori() = calcolatoriProgramma();
        metodoCalcolo = metodoSalvato;
    }
    LavoroCalcolo(const LavoroCalcolo&) = delete;
    LavoroCalcolo& operator=(const LavoroCalcolo&) = delete;

    // The only combination of the first ultimate table.
    void carico(double N, double Mx, double My)
    {
        DatiSoll& t = *f.datiSoll[2];
        t.numComb = 1;
        t.N[0] = N, t.Mx[0] = Mx, t.My[0] = My;
    }
    std::string risultati() const { return RisulQuz::nomeFile(f.dirDatiLavoro); }
    std::string risultatiBicchiere() const { return RisulBicc::nomeFile(f.dirDatiLavoro); }
    // The texts of the boxes shown, in order.
    std::vector<std::string> testiBox() const
    {
        std::vector<std::string> r;
        for (const EventoUtente& e : ui.eventi)
            if (e.genere == EventoUtente::Box)
                r.push_back(e.testo);
        return r;
    }
    // Whether a box with this text was shown.
    bool mostrato(const std::string& testo) const
    {
        for (const EventoUtente& e : ui.eventi)
            if (e.genere == EventoUtente::Box && e.testo == testo)
                return true;
        return false;
    }

    MetodoCalcolo metodoSalvato = metodoCalcolo;
    RegistratoreUtente ui;
    FormaProva f;
    RegistroCalcoli registro;
};
