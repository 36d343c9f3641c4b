// The lists recorded beside the results, each through its one description
// (footing/liste_registrate.h).
#include "footing/liste_registrate.h"
#include "footing/risul_aggiunti.h"
#include "foundation/stessi_bit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<uint8_t> byteDi(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Results written by the version before the descriptions, as a run left them (an ACI 318-08
// tall footing: its ties, anchorages, struts and nodes; a low one: its development beyond
// the column face), with the image the lists are bound to.
struct Registrati {
    std::vector<uint8_t> risultati, aggiunti;
    RisulAggiunti liste;
};

Registrati registrati(const std::string& cartella)
{
    const std::filesystem::path d =
        std::filesystem::path(QUZ_SOURCE_DATA_DIR).parent_path() / "tests/footing/liste_registrate" / cartella;
    Registrati r{byteDi(d / "risult.ris"), byteDi(d / "risultAggiunti.ris"), {}};
    EXPECT_EQ(r.risultati.size(), 7056u) << cartella;
    EXPECT_TRUE(risul_aggiunti::leggi(r.aggiunti, r.risultati, r.liste)) << cartella;
    return r;
}

const char* const cartelle[] = {"alto_aci", "basso_aci"};

// Whether each number of a list of D is a measure (any number), a field's whole number
// otherwise; the version first where D has one.
class Misure {
public:
    template <class T, class... L>
    void operator()(const char* nome, const T& x, L...)
    {
        if constexpr (ValoreInNumeri<T>)
            v.insert(v.end(), x.numeri().size(), false);
        else if constexpr (!std::is_enum_v<T> && requires { x.size(); x[0]; })
            for (const auto& e : x)
                (*this)(nome, e);
        else
            v.push_back(std::is_same_v<T, double>);
    }
    void operator()(const char*, const bool&, Sottinteso) {}
    std::vector<bool> v;
};

// A list of variable length repeats its element's: as many as a list of n numbers holds.
template <class D>
std::vector<bool> misure(size_t n)
{
    Misure m;
    if (D::versione)
        m.v.push_back(false);
    if constexpr (DescrizioneRipetuta<D>) {
        const typename D::Valore::value_type e{};
        while (m.v.size() < n)
            D::campi(e, m);
    } else {
        const typename D::Valore x{};
        D::campi(x, m);
    }
    return m.v;
}

// The lists added after those results were written, as their hand-kept writers laid them:
// every number apart, each field its own, so that one out of place shows.
RisulAggiunti posteriori()
{
    RisulAggiunti l;
    // Version; area of a row laid, asked, ok; rows laid, needed, ok; the x and y diameters,
    // the smallest, Asw1,min; diameter checked, ok; then x and y: bent bars laid, needed, ok.
    l["ARMATURA_PUNZONAMENTO"] = {1, 4.52, 3.91, 1, 3, 2, 1, 12, 10, 8.7, 0.59, 1, 1, 6, 4, 1, 5, 7, 0};
    // Version; footings lifted, checked; uplift's water factor; sliding's tan δ, adhesion and
    // water factors; then each edge's Mpesi, gPesi, N, e, U, gAcqua, b, Mazioni.
    l["EQUILIBRIO"] = {1, 2, 9, 1.1, 1.25, 1.4, 1.15};
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 8; ++k)
            l["EQUILIBRIO"].push_back(100 * (j + 1) + k + 0.5);
    // Version; then each combination: approach, group, family, index; uplift's water
    // factor; sliding's tan δ, adhesion and water factors; then each edge's Mpesi, gPesi, N,
    // e, U, gAcqua, b, Mazioni. Approach 1's first combination of each group.
    l["EQUILIBRIO_COMBINAZIONI"] = {1};
    for (int gruppo = 1; gruppo <= 2; ++gruppo) {
        for (double x : {1.0, double(gruppo), 2.0, 1.0, 1.1, gruppo == 1 ? 1.0 : 1.25, gruppo == 1 ? 1.0 : 1.4,
                         gruppo == 1 ? 1.3 : 1.0})
            l["EQUILIBRIO_COMBINAZIONI"].push_back(x);
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 8; ++k)
                l["EQUILIBRIO_COMBINAZIONI"].push_back(1000 * gruppo + 100 * (j + 1) + k + 0.5);
    }
    // Version; then each table: approach, group, family; bearing capacity, sliding,
    // overturning, structural checks, soil pressure. Approach 1's A2+M2+R2 table and its
    // seismic table (twice) of a job that leaves both empty.
    l["GRUPPI_VUOTI"] = {2, 0, 2, 1, 1, 1, 0, 0, 1, 0, 1, 100, 1, 1, 1, 1, 1, 0, 2, 100, 1, 0, 1, 0, 1};
    // Version; then x and y: bent shear bars and their diameter, punching bars of every row
    // and theirs, the area laid, the area asked, ok.
    l["ARMATURA_CONO"] = {1, 4, 14, 6, 12, 12.9717, 11.5, 1, 2, 16, 0, 10, 4.0212, 6.25, 0};
    // Version; then x and y: bent shear bars and their diameter, rows of punching bars, bars
    // a row and their diameter, the area laid, the area asked, ok.
    l["ARMATURA_TAGLIO"] = {1, 12, 16, 3, 2, 10, 28.84, 27.5, 1, 6, 10, 0, 0, 10, 4.71, 5.25, 0};
    // Version; then x and y: σc, σf, σf', τ against τc1, τ against τc0; then the cone's τmax
    // against τc1 and τc0; each made, the stress, the limit, ok.
    l["AMMISSIBILI"] = {1,  1, 61.5, 85, 1,  1, -1890, 2200, 1,  0, 0, 0, 0,  1, 7.1, 14, 1,  1, 7.1, 5.333, 0,
                        1,  48, 85, 1,  1, -2300, 2200, 0,  1, 310, 2200, 1,  1, 3.2, 14, 1,  1, 3.2, 5.333, 1,
                        1, 9.4, 14, 1,  1, 9.4, 5.333, 0};
    // Version; then x and y's hogging overhang: σc and σf, each made, the stress, the limit,
    // ok.
    l["SBALZI_AMMISSIBILI"] = {1,  1, 40, 85, 1,  1, -2000, 2600, 1,  0, 0, 0, 0,  0, 0, 0, 0};
    // Version; then x and y: made, φ; Vu against 0.5 φ Vc and against φ Vc, each made, Vu,
    // the limit, ok.
    l["TAGLIO_ESTERO"] = {1,  1, 0.75,  1, 31000, 31085.56, 1,  1, 31000, 62171.12, 1,
                          1, 0.75,  1, 45000, 29985.18, 0,  1, 45000, 59970.36, 1};
    // Version; then x and y: the tie's stress against fyd or φ fy (made, stress, limit, ok),
    // fy.
    l["TENSIONE_TIRANTE"] = {1,  1, 3146.2, 3211.01, 1, 4281.35,  1, 3300.5, 3211.01, 0, 4281.35};
    // Version; checked, typed, the smaller of typed and qamm, the typed pressure.
    l["PRESSIONE_ADOTTATA"] = {1, 1, 1, 0, 2.5};
    return l;
}

// Every list the reference runs recorded, by their folder, and the later ones.
std::vector<std::pair<std::string, RisulAggiunti>> fontiListe()
{
    std::vector<std::pair<std::string, RisulAggiunti>> fonti;
    for (const char* cartella : cartelle)
        fonti.emplace_back(cartella, registrati(cartella).liste);
    fonti.emplace_back("posteriori", posteriori());
    return fonti;
}

}  // namespace

// Every list of those results has its description, reads as its value and writes back to
// the same numbers, bit for bit, or, of a layout the program has since changed (the two-way
// shear's version 1), reads as not recorded; the file written again from them is the file
// as it was.
TEST(ListeRegistrate, ResultsOfThePreviousVersionReadAndWriteBackToTheSameBytes)
{
    std::set<std::string> descritte;
    for (const char* cartella : cartelle) {
        SCOPED_TRACE(cartella);
        const Registrati r = registrati(cartella);
        RisulAggiunti riscritte;
        for (const auto& voce : r.liste) {
            // Named, not bound: clang 14 lets no lambda see a structured binding.
            const std::string& nome = voce.first;
            const auto& valori = voce.second;
            SCOPED_TRACE(nome);
            const bool descritta = conDescrizione(nome, [&]<class D>() {
                descritte.insert(D::nome);
                const std::optional<typename D::Valore> v = lista_registrata::valore<D>(valori);
                // A list of an earlier layout (the two-way shear's before version 2) reads as
                // not recorded, and stays in the file as it came.
                if (D::versione && valori[0] != *D::versione) {
                    EXPECT_LT(valori[0], *D::versione);
                    EXPECT_FALSE(v.has_value());
                    riscritte[nome] = valori;
                    return;
                }
                ASSERT_TRUE(v.has_value());
                lista_registrata::scrivi<D>(riscritte, *v, nome);
                EXPECT_TRUE(stessiBit(riscritte.at(nome), valori));
            });
            EXPECT_TRUE(descritta);
        }
        EXPECT_EQ(risul_aggiunti::immagine(riscritte, r.risultati), r.aggiunti);
    }
    for (const auto& voce : posteriori()) {
        const std::string& nome = voce.first;
        const auto& valori = voce.second;
        SCOPED_TRACE(nome);
        EXPECT_TRUE(conDescrizione(nome, [&]<class D>() {
            descritte.insert(D::nome);
            const std::optional<typename D::Valore> v = lista_registrata::valore<D>(valori);
            ASSERT_TRUE(v.has_value());
            EXPECT_TRUE(stessiBit(lista_registrata::numeri<D>(*v), valori));
        }));
    }
    // Those and the later lists cover every description.
    EXPECT_EQ(descritte.size(), std::tuple_size_v<DescrizioniListe>);
}

// A list is refused whole, and nothing of it is taken, where it is led by another version
// (an earlier one's layout, or a later one's), is one number short or long, or holds where a
// field keeps a flag, a kind, an index or a combination's number one it cannot take (half of
// one); a measure takes any number.
TEST(ListeRegistrate, AListOfAnotherVersionLengthOrFieldIsRefusedWhole)
{
    const std::vector<std::pair<std::string, RisulAggiunti>> fonti = fontiListe();
    for (const auto& [fonte, liste] : fonti) {
        for (const auto& voce : liste) {
            const std::string& nome = voce.first;
            const auto& valori = voce.second;
            SCOPED_TRACE(fonte + " " + nome);
            conDescrizione(nome, [&]<class D>() {
                auto legge = [](std::vector<double> l) { return lista_registrata::valore<D>(l).has_value(); };
                if (D::versione && valori[0] != *D::versione)
                    return;
                if constexpr (D::versione.has_value()) {
                    for (double v : {*D::versione - 1, *D::versione + 1}) {
                        std::vector<double> l = valori;
                        l[0] = v;
                        EXPECT_FALSE(legge(l)) << "version " << v;
                    }
                }
                std::vector<double> l = valori;
                l.pop_back();
                EXPECT_FALSE(legge(l));
                l = valori;
                l.push_back(0);
                EXPECT_FALSE(legge(l));
                const std::vector<bool> m = misure<D>(valori.size());
                ASSERT_EQ(m.size(), valori.size());
                for (size_t i = D::versione ? 1 : 0; i < valori.size(); ++i) {
                    l = valori;
                    l[i] = 0.5;
                    EXPECT_EQ(legge(l), m[i]) << "number " << i;
                }
            });
        }
    }
}

// The numbers of a list lie where its description puts them: each direction's after the
// other's, the version first. Here the anchorage of a tall footing's ties: present, hook,
// available length, required length, diameter.
TEST(ListeRegistrate, ANamedFieldLiesWhereItsDescriptionPutsIt)
{
    std::array<AncoraggioTirante, 2> a{};
    a[1].esiste = true;
    a[1].uncino = true;
    a[1].disponibile = 41.5;
    a[1].richiesto = 37.8;
    a[1].diametro = 20;
    const std::vector<double> l = lista_registrata::numeri<ListaAncoraggi>(a);
    EXPECT_EQ(l, (std::vector<double>{1, 0, 0, 0, 0, 0, 1, 1, 41.5, 37.8, 20}));
    // The count of a per-combination file: no version, under the file's name.
    RisulAggiunti liste;
    lista_registrata::scrivi<ListaRecord>(liste, 12, "RECORD risSlu.ris");
    EXPECT_EQ(liste.at("RECORD risSlu.ris"), std::vector<double>{12});
    EXPECT_EQ(lista_registrata::leggi<ListaRecord>(liste, "RECORD risSlu.ris"), 12);
    EXPECT_FALSE(lista_registrata::leggi<ListaRecord>(liste, "RECORD risSlv.ris"));
    // The punching bars' comparisons and the equilibrium's terms, by name from the lists the
    // hand-kept writers laid.
    const RisulAggiunti p = posteriori();
    const std::optional<ConfrontiArmaturaPunz> c = lista_registrata::leggi<ListaArmaturaPunz>(p);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->area.limite, 3.91);
    EXPECT_EQ(c->file.limite, 2);
    EXPECT_EQ(c->diametri[1], 10);
    EXPECT_EQ(c->aswMinimo, 0.59);
    EXPECT_EQ(c->barre[1].limite, 7);
    EXPECT_FALSE(c->barre[1].ok);
    // A list that holds its comparisons only where the check made them records no flag of it:
    // the cone's seven numbers a direction read back as made, and write back as seven.
    const std::optional<ConfrontiCono> cono = lista_registrata::leggi<ListaArmaturaCono>(p);
    ASSERT_TRUE(cono.has_value());
    EXPECT_EQ(lista_registrata::numeriElemento<ListaArmaturaCono>(), 14u);
    EXPECT_TRUE((*cono)[1].area.fatta);
    EXPECT_EQ((*cono)[1].area.valore, 4.0212);
    EXPECT_EQ((*cono)[1].area.limite, 6.25);
    EXPECT_FALSE((*cono)[1].area.ok);
    EXPECT_EQ((*cono)[1].diametroTaglio, 16);
    const std::optional<EquilibrioRegistrato> e = lista_registrata::leggi<ListaEquilibrio>(p);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->verificate, 9);
    EXPECT_EQ(e->gAcquaSollevamento, 1.1);
    EXPECT_EQ(e->gAcquaScorrimento, 1.15);
    EXPECT_EQ(e->bordi[2].N, 302.5);
    EXPECT_EQ(e->bordi[3].Mazioni, 407.5);
}

// A list holding a number that is not finite (NaN, or infinity either way), wherever it stands,
// is refused whole: no run records one, and none reaches a printed line beside a verdict. A
// list of variable length past the most elements a run makes (the empty tables: four; the
// combinations checked: four tables of a job's 5,000) is refused before it is read; at that
// bound it reads.
TEST(ListeRegistrate, ANumberNotFiniteOrAListPastItsBoundIsRefusedWhole)
{
    const std::vector<std::pair<std::string, RisulAggiunti>> fonti = fontiListe();
    const double nonFiniti[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    for (const auto& [fonte, liste] : fonti) {
        for (const auto& voce : liste) {
            const std::string& nome = voce.first;
            const auto& valori = voce.second;
            SCOPED_TRACE(fonte + " " + nome);
            conDescrizione(nome, [&]<class D>() {
                auto legge = [](const std::vector<double>& l) { return lista_registrata::valore<D>(l).has_value(); };
                if (!legge(valori))
                    return;
                for (size_t i = 0; i < valori.size(); ++i)
                    for (double x : nonFiniti) {
                        std::vector<double> l = valori;
                        l[i] = x;
                        EXPECT_FALSE(legge(l)) << "number " << i << " " << x;
                    }
                if constexpr (DescrizioneRipetuta<D>) {
                    const size_t inizio = D::versione ? 1 : 0, n = lista_registrata::numeriElemento<D>();
                    ASSERT_GE(valori.size(), inizio + n);
                    std::vector<double> l(valori.begin(), valori.begin() + static_cast<std::ptrdiff_t>(inizio));
                    for (size_t k = 0; k < D::massimoElementi; ++k)
                        l.insert(l.end(), valori.begin() + static_cast<std::ptrdiff_t>(inizio),
                                 valori.begin() + static_cast<std::ptrdiff_t>(inizio + n));
                    EXPECT_TRUE(legge(l));
                    l.insert(l.end(), valori.begin() + static_cast<std::ptrdiff_t>(inizio),
                             valori.begin() + static_cast<std::ptrdiff_t>(inizio + n));
                    EXPECT_FALSE(legge(l));
                }
            });
        }
    }
    EXPECT_EQ(ListaGruppiVuoti::massimoElementi, 4u);
    EXPECT_EQ(ListaEquilibrioCombinazioni::massimoElementi, 20000u);
}
