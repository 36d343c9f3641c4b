#pragma once
// A comparison a check makes and records among the results' lists (footing/lista_registrata.h),
// so that the report prints it as it was made, whatever the job's data, the material or the
// code became after the run: a value against its limit (a stress against the allowable one,
// the bars laid against those asked for) and whether it passed. One record for every list
// that holds comparisons, and one fragment of their descriptions, so that a new check's
// comparison is a field and not a type of its own.
#include "footing/lista_registrata.h"

#include <cstdint>

template <class T>
struct ConfrontoDi {
    // The check made it: where it did not, the other fields mean nothing (they are zero).
    bool fatta = false;
    T valore{}, limite{};
    // The value stays where the check wants it against the limit (within a stress, at least
    // the area asked for); equal passes wherever the check says so.
    bool ok = false;

    // Made and passed: the only comparison a positive verdict stands on.
    bool positivo() const { return fatta && ok; }

    // The fields in a list: made, the value, the limit, ok. A list that holds its comparisons
    // only where the check made them records no flag (fatta, sottinteso): read back, they
    // are made.
    template <class V, class C, class... S>
    static void campi(V& t, C& c, S... fatta)
    {
        c(CAMPO(t.fatta), fatta...), c(CAMPO(t.valore)), c(CAMPO(t.limite)), c(CAMPO(t.ok));
    }
};

// A measure against its limit: a stress, a force, an area.
using Confronto = ConfrontoDi<double>;
// A count against the count asked for: rows, bars.
using ConfrontoConteggio = ConfrontoDi<int32_t>;

// A comparison the check made, the value against the limit, with the outcome it found.
template <class T>
ConfrontoDi<T> confrontoFatto(T valore, T limite, bool ok)
{
    return {true, valore, limite, ok};
}
