// The crack checks of the service sets: see esiti_fessure.h.
#include "section_engine/esiti_fessure.h"

AmpiezzeLimite ampiezzeLimite(bool primaDelleNtc)
{
    if (primaDelleNtc)
        return {0.1, 0.2, 0.4};   // D.M. 1996 4.3.1.7.1
    return {0.2, 0.3, 0.4};       // NTC 2008 4.1.2.2.4.1, EN 1992-1-1 7.3.1
}

// Follows the branches of esitiFessure, so the two must change together: a width compared there
// stands here in its set's place. For example, class 0 with bars not sensitive gives {0.4, 0.3, 0}
// under the later codes.
std::array<double, 3> ampiezzeGiudicate(bool primaDelleNtc, int ambiente, int sensibile)
{
    const AmpiezzeLimite w = ampiezzeLimite(primaDelleNtc);
    if (ambiente == 0)
        return {sensibile ? w.w2 : w.w3, sensibile ? w.w1 : w.w2, 0};
    if (ambiente == 1)
        return {sensibile ? w.w1 : w.w2, sensibile ? 0 : w.w1, 0};
    // Three zeros also stand for an unknown class, which only esitiFessure reports, through
    // valido.
    if (ambiente != 2)
        return {0, 0, 0};
    if (sensibile)
        return {0, 0, primaDelleNtc ? w.w1 : 0};
    return primaDelleNtc ? std::array<double, 3>{w.w1, 0, w.w2} : std::array<double, 3>{w.w1, w.w1, 0};
}

EsitiFessure esitiFessure(const AmpiezzeLimite& w, bool primaDelleNtc, int ambiente, int sensibile,
                          const InsiemeFessure& freq, const InsiemeFessure& rara, const InsiemeFessure& qp)
{
    // The outcomes start as true, so a set its branch does not judge counts as passed.
    EsitiFessure e;
    if ((sensibile != 0 && sensibile != 1) || ambiente < 0 || ambiente > 2) {
        // The outcomes stay true here, so valido has to be read before them.
        e.valido = false;
        return e;
    }
    // A width or a stress that is not a number is no width within its limit.
    auto oltre = [](double limite, double wk) { return !(wk <= limite); };
    // Compression is positive, so a limit of 0 asks for decompression, while -limite admits some
    // tension: with limite 20, a stress of -15 passes and -25 fails.
    auto trazione = [](double t, double limite) { return !(t >= limite); };
    if (ambiente == 0) {
        e.freq = !oltre(sensibile ? w.w2 : w.w3, freq.apertura);
        e.qp = !oltre(sensibile ? w.w1 : w.w2, qp.apertura);
    } else if (ambiente == 1) {
        e.freq = !oltre(sensibile ? w.w1 : w.w2, freq.apertura);
        // giudicato is not consulted here; a set left at its defaults passes, its zeros being
        // within the limits.
        e.qp = !(sensibile ? trazione(qp.tensMin, 0) : oltre(w.w1, qp.apertura));
    } else if (sensibile == 1 && primaDelleNtc) {
        // Each set decides its own check: one without combinations was not judged.
        e.rara = !(rara.giudicato && (oltre(w.w1, rara.apertura) || trazione(rara.tensMin, -rara.limite)));
        e.freq = !(freq.giudicato && trazione(freq.tensMin, 0));
    } else if (sensibile == 1) {
        e.freq = !(freq.giudicato && trazione(freq.tensMin, -freq.limite));
        e.qp = !(qp.giudicato && trazione(qp.tensMin, 0));
    } else {
        if (primaDelleNtc)
            e.rara = !oltre(w.w2, rara.apertura);
        else
            e.qp = !oltre(w.w1, qp.apertura);
        e.freq = !oltre(w.w1, freq.apertura);
    }
    return e;
}
