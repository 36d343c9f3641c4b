// Graphic scale and title block of the footing drawing.
#include "drawing/quota_ogl.h"
#include "foundation/testi.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "output/dis_quzet.h"
#include "output/opzioni_relazione.h"

#include <algorithm>
#include <cctype>

namespace {
// "sigma" spelled out: the symbol of the allowable steel stress.
const char* const simboloTensione = "sigma";

// tipo is the type the job's code names the steel by; a foreign code's strength is fy.
std::string testoAcciaio(int tipo, const std::string& nome, double fyk, double ammissibile, MetodoCalcolo metodo,
                         Normativa codice)
{
    // A steel of no listed type shows its stresses as stored.
    auto tensione = [tipo](double v) { return tipo != 0 ? convertiTensOut(v) : v; };
    if (metodo == MetodoCalcolo::statiLimite) {
        if (tipo > 0 && calcFykDaTipoAcc(tipo) == fyk)
            return caricaTesto(20032, nome);
        return caricaTesto(20033, std::string(normativa::estera(codice) ? "fy" : "fyk"), tensione(fyk), umTensioneTxt);
    }
    return caricaTesto(20033, std::string(simboloTensione), tensione(ammissibile), umTensioneTxt);
}
}

// The bar is 100 drawing units long, and a unit is a centimetre, so it shrinks with the drawing
// and stays true on a print at any scale.
void DisQuzet::scalaGrafica(double x, double y)
{
    const std::string testo1 = nomeLayer(5);
    GestQuoteOGL& q = *d_.quote;
    GestLineeOGL& l = *d_.linee;
    q.setStileQuota(testo1, 0, float(1.3 * h), float(1.3 * h), 0, 6);
    q.inserisciTesto(float(x), float(y), caricaTesto(20035, double(d_.scala)));
    q.setStileQuota(testo1, 0, float(h), float(h), 0, 6);
    const double yl = y - 2.5 * h;
    l.inserisciLinea(float(x), float(yl), float(x + 100), float(yl), testo1);
    q.inserisciTesto(float(x + 100 + h), float(yl), "100 cm");
    for (double xt : {x, x + 100})
        l.inserisciLinea(float(xt), float(yl - 0.5 * h), float(xt), float(yl + 0.5 * h));
    // Ticks at each 10 cm, from x + 10 to x + 90, rise above the bar only; the two ends already
    // have full ticks across it.
    for (int i = 1; i <= 9; ++i)
        l.inserisciLinea(float(x + 10 * i), float(yl), float(x + 10 * i), float(yl + 0.5 * h));
}

void DisQuzet::cartiglio(double x, double y)
{
    GestQuoteOGL& q = *d_.quote;
    GestLineeOGL& l = *d_.linee;
    const std::string testo1 = nomeLayer(5);
    // The whole block is sized from the text height in force on entry, so the caller must have set
    // a text style first. It is kept in a local because the calls below set other heights.
    const double th = q.altezzaTesto;
    // The gap between the two frames is cut to a whole number: a height of 10 gives 6, and one
    // below 1.5 gives 0, which makes the top and sides of the frames coincide.
    const double u = double(int(th * 2 / 3));
    const double x1 = x + th, y1 = y + 7 * th;
    std::string acciaio, cls;
    // Without a material both texts stay empty and their rows print blank.
    if (const Materiale* m = d_.materiale) {
        const int tipoBarre = m->tipoAcciaioBarreDellaNorma(), tipoStaffe = m->tipoAcciaioStaffeDellaNorma();
        std::string barre = testoAcciaio(tipoBarre, m->creaNomeAcciaio(), m->fyk, m->tensAmmAcc, d_.metodoCalcolo,
                                         d_.normativa);
        // The bent bars are named apart just when the code gives them another type than the
        // straight ones.
        if (tipoStaffe != tipoBarre) {
            std::string staffe = testoAcciaio(tipoStaffe, m->creaNomeAcciaioStaffe(), m->fyks, m->tensAmmAccPiegati,
                                              d_.metodoCalcolo, d_.normativa);
            acciaio = formatta("Barre: %s, Pieg: %s", barre, staffe);
        } else {
            acciaio = barre;
        }
        // A foreign concrete by its f'c, as its calculation takes it.
        cls = normativa::estera(d_.normativa) ? formatta("CLS: %s %s", m->resistenzaCls("="), umTensioneTxt)
                                              : caricaTesto(20034, convertiTensOutEd(m->rck), umTensioneTxt);
    }
    std::string lavoro = d_.nomeLavoro;
    if (!lavoro.empty())
        lavoro[0] = char(std::toupper(static_cast<unsigned char>(lavoro[0])));
    const double n = double(std::max(acciaio.size(), cls.size()));
    // The box fits the longer of the material rows, at th a character, and the job name, at 1.5
    // th. With th = 10, a row of 20 characters and a name of 30 give 220 and 420, so W is 420. The
    // size is made an int before 2 is taken off, or a shorter name would wrap to a huge unsigned
    // number.
    const double W = std::max((n + 2) * th, 1.5 * th * double(std::max<int>(0, int(lavoro.size()) - 2)));
    l.setLayerCorrente(testo1);
    auto rett = [&](double xa, double ya, double xb, double yb) {
        l.inserisciLinea(float(xa), float(ya), float(xb), float(ya));
        l.lineaRelativa(0, float(yb - ya));
        l.lineaRelativa(float(xa - xb), 0);
        l.lineaRelativa(0, float(ya - yb));
    };
    rett(x1, y1, x1 + W, y1 - 9 * th);
    // The outer frame leaves 2u at the bottom for the site line. With th = 10 and u = 6 that band
    // runs from 90 to 102 below y1, and the text sits at 95.88.
    rett(x1 - u, y1 + u, x1 + W + u, y1 - 9 * th - 2 * u);
    q.setStileQuota(testo1, 0, float(th / 1.3), float(th / 1.3), 6, 6);
    q.inserisciTesto(float(x1 + W / 2), float(y1 - 9 * th - 0.588 * th), sitoDitta());
    q.setStileQuota(testo1, 0, float(1.5 * th), float(1.5 * th), 6, 6);
    q.inserisciTesto(float(x1 + W / 2), float(y1 - 2 * th), lavoro);
    q.setStileQuota(testo1, 0, float(th), float(th), 0, 6);
    // The scale the sheet is drawn at: a print at a scale of its own says its own.
    q.inserisciTesto(float(x1 + th), float(y1 - 4 * th), caricaTesto(20035, double(d_.scala)));
    q.inserisciTesto(float(x1 + th), float(y1 - 6 * th), acciaio);
    q.inserisciTesto(float(x1 + th), float(y1 - 8 * th), cls);
}
