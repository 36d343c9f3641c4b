#pragma once
// What a calculation has to tell the user, kept as data: the calculators append their
// messages to a list they hand back with their results, and the driver that ran them
// shows the list as the boxes they stand for, in order, once the calculation is back.
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

enum class Gravita {
    errore,          // error box
    avviso,          // warning box
    avvisoErrore,    // warning box under the error caption
    erroreInterno,   // the error-report dialog: a fault of the program, not of the data
};

// One argument of a numbered text, as its printf conversion takes it.
using ArgomentoTesto = std::variant<int, double, std::string>;

struct Diagnostica {
    Gravita gravita = Gravita::errore;
    int testo = 0;                        // number in the string table; 0: messaggio as it stands
    std::vector<ArgomentoTesto> argomenti;
    std::string verifica;                 // the check that raised it
    std::string messaggio;                // an internal error: its function and what failed

    // The text as its box shows it.
    std::string testoMostrato() const;
};

class Diagnostiche {
public:
    template <typename... A>
    void errore(std::string verifica, int testo, const A&... a)
    {
        metti(Gravita::errore, std::move(verifica), testo, a...);
    }
    template <typename... A>
    void avviso(std::string verifica, int testo, const A&... a)
    {
        metti(Gravita::avviso, std::move(verifica), testo, a...);
    }
    template <typename... A>
    void avvisoErrore(std::string verifica, int testo, const A&... a)
    {
        metti(Gravita::avvisoErrore, std::move(verifica), testo, a...);
    }
    // A box with a text outside the string table.
    void testoPronto(Gravita g, std::string verifica, std::string testo);
    // A fault of the program: the function and what failed, for the error report; a
    // fault already kept is not kept again.
    void erroreInterno(std::string messaggio);

    // Those of another list after these, in their order; an internal fault this list
    // already keeps is not kept again.
    void accoda(const Diagnostiche& altre);
    void svuota() { elenco_.clear(); }

    bool vuota() const { return elenco_.empty(); }
    size_t size() const { return elenco_.size(); }
    const Diagnostica& operator[](size_t i) const { return elenco_[i]; }
    std::vector<Diagnostica>::const_iterator begin() const { return elenco_.begin(); }
    std::vector<Diagnostica>::const_iterator end() const { return elenco_.end(); }

private:
    // At most three arguments, as the texts of the calculations take.
    template <typename... A>
    void metti(Gravita g, std::string verifica, int testo, const A&... a)
    {
        static_assert(sizeof...(A) <= 3);
        aggiungi(g, std::move(verifica), testo, {argomento(a)...});
    }
    template <typename T>
    static ArgomentoTesto argomento(const T& v)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<int>(v);
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(v);
        else
            return std::string(v);
    }
    void aggiungi(Gravita g, std::string verifica, int testo, std::vector<ArgomentoTesto> argomenti);

    std::vector<Diagnostica> elenco_;
};

// Each diagnostic as the box or error report it stands for, in order.
void mostraDiagnostiche(const Diagnostiche& d);
