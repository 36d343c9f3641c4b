#include "shell/differenze_elementi.h"

#include "foundation/fuori_intervallo.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "materials/campi_materiale.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "sections/campi_sezione.h"

#include <cmath>
#include <cstring>

namespace {

// A value that is not a number is named as the job's lists name it, never printed "nan".
std::string numero(double v)
{
    if (std::isnan(v))
        return caricaTesto(testoNonNumero);
    if (std::isinf(v))
        return caricaTesto(testoInfinito);
    return formatta("%.10g", v);
}

// A section's sizes as the engineer typed them: the section editor keeps them to about seven
// digits, so a typed 40 reads 40, not the 40.000001 the stored value carries.
std::string misura(double v)
{
    return std::isfinite(v) ? formatta("%.7g", v) : numero(v);
}

// Bit for bit: the calculation of one would not give the other's numbers (zero and minus
// zero aside, which compute alike).
bool diversi(double a, double b) { return std::memcmp(&a, &b, sizeof a) != 0 && !(a == b); }

// The values of a material the calculation reads that the dialog's field table does not
// show: the class and steel codes, the laws, the foreign codes' factors.
struct AltroValore {
    const char* nome;
    double ValoriMateriale::* reale;
    int32_t ValoriMateriale::* intero;
    uint8_t ValoriMateriale::* flag;
};
constexpr AltroValore altriValori[] = {
    {"tipoMateriale", nullptr, &ValoriMateriale::tipoMateriale, nullptr},
    {"codiceClasseCls", nullptr, &ValoriMateriale::codiceClasseCls, nullptr},
    {"tipoAcciaioBarre", nullptr, &ValoriMateriale::tipoAcciaioBarre, nullptr},
    {"tipoAcciaioStaffe", nullptr, &ValoriMateriale::tipoAcciaioStaffe, nullptr},
    {"gAssegnato", nullptr, &ValoriMateriale::gAssegnato, nullptr},
    {"fctSpecificato", nullptr, &ValoriMateriale::fctSpecificato, nullptr},
    {"riduzioneTensCls", nullptr, &ValoriMateriale::riduzioneTensCls, nullptr},
    {"leggeCls", nullptr, &ValoriMateriale::leggeCls, nullptr},
    {"leggeAcciaio", nullptr, &ValoriMateriale::leggeAcciaio, nullptr},
    {"verTensSempreParz", nullptr, nullptr, &ValoriMateriale::verTensSempreParz},
    {"limitaRadiceFc", nullptr, nullptr, &ValoriMateriale::limitaRadiceFc},
    {"pivotC2", nullptr, nullptr, &ValoriMateriale::pivotC2},
    {"alfaCC", &ValoriMateriale::alfaCC, nullptr, nullptr},
    {"lambdaCls", &ValoriMateriale::lambdaCls, nullptr, nullptr},
    {"espParabola", &ValoriMateriale::espParabola, nullptr, nullptr},
    {"beta1", &ValoriMateriale::beta1, nullptr, nullptr},
    {"phiTrazione", &ValoriMateriale::phiTrazione, nullptr, nullptr},
    {"phiCompStaffe", &ValoriMateriale::phiCompStaffe, nullptr, nullptr},
    {"phiCompSpirale", &ValoriMateriale::phiCompSpirale, nullptr, nullptr},
    {"phiTaglio", &ValoriMateriale::phiTaglio, nullptr, nullptr},
    {"epsLimiteComp", &ValoriMateriale::epsLimiteComp, nullptr, nullptr},
    {"epsLimiteTraz", &ValoriMateriale::epsLimiteTraz, nullptr, nullptr},
    {"gammaMateriale", &ValoriMateriale::gammaMateriale, nullptr, nullptr},
};

std::string testoValori(const ValoriElemento& valori, std::string testo)
{
    for (const ValoreElemento& v : valori)
        if (v.nelDialogo)
            testo += (testo.empty() ? "" : "; ") + v.campo + ": " + v.testo;
    return testo;
}

Differenze confronta(const ValoriElemento& lavoro, const ValoriElemento& archivio)
{
    Differenze d;
    for (size_t i = 0; i < lavoro.size() && i < archivio.size(); ++i)
        if (diversi(lavoro[i].valore, archivio[i].valore))
            d.push_back({lavoro[i].campo, lavoro[i].testo, archivio[i].testo});
    return d;
}

}  // namespace

ValoriElemento valoriSezione(const FormaSez& s)
{
    // The fields of the family's own editor page: a free polygon has only its equivalent
    // diameter, a steel profile its profile fields.
    ValoriElemento v;
    const TipoSezione t = s.tipoSezione;
    if (t == sezGenerica) {
        v.push_back({nomeCampoPulito(caricaTesto(11137)), s.diametroEquivalente, misura(s.diametroEquivalente)});
        return v;
    }
    for (const CampoSezione& c : t >= profTubo ? campiProfilato(t) : campiFamiglia(t))
        if (c.membro)
            v.push_back({nomeCampoPulito(c.testo ? caricaTesto(c.testo) : std::string(c.etichetta)), s.*c.membro,
                         misura(s.*c.membro)});
    return v;
}

ValoriElemento valoriMateriale(const Materiale& m)
{
    ValoriElemento v;
    for (const CampoMateriale* c : ordineCampiMateriale(true)) {
        const std::string um = c->unita == campoMateriale::Unita::Forza ? umForza : umTensione;
        const double x = m.*c->membro;
        v.push_back({nomeCampoPulito(caricaTesto(c->testo, um)), x,
                     std::isfinite(x) ? testoValoreFedele(valoreMostrato(*c, x), c->decimali) : numero(x)});
    }
    for (const AltroValore& a : altriValori) {
        const double x = a.reale ? m.*a.reale : a.intero ? double(m.*a.intero) : double(m.*a.flag);
        v.push_back({a.nome, x, numero(x), false});
    }
    return v;
}

bool valoriFiniti(const ValoriElemento& v)
{
    for (const ValoreElemento& x : v)
        if (!std::isfinite(x.valore))
            return false;
    return true;
}

std::string testoSezione(const FormaSez& s)
{
    return testoValori(valoriSezione(s), nomeCampoPulito(caricaTesto(11092)) + ": " + etichettaFamiglia(s.tipoSezione));
}

std::string testoMateriale(const Materiale& m) { return testoValori(valoriMateriale(m), {}); }

Differenze differenzeSezione(const FormaSez& lavoro, const FormaSez& archivio)
{
    if (lavoro.tipoSezione != archivio.tipoSezione)
        return {{nomeCampoPulito(caricaTesto(11092)), etichettaFamiglia(lavoro.tipoSezione),
                 etichettaFamiglia(archivio.tipoSezione)}};
    Differenze d = confronta(valoriSezione(lavoro), valoriSezione(archivio));
    // What the dimensions do not tell: a free polygon, or an outline edited by hand.
    const int n = lavoro.nVertici;
    bool stessoContorno = n == archivio.nVertici;
    for (int i = 0; stessoContorno && i < n && i < maxVerticiSezione; ++i)
        stessoContorno = lavoro.vertici[size_t(i)] == archivio.vertici[size_t(i)];
    if (!stessoContorno && (d.empty() || lavoro.tipoSezione == sezGenerica))
        d.push_back({caricaTesto(21614), caricaTesto(21615, lavoro.nVertici),
                     caricaTesto(21615, archivio.nVertici)});
    return d;
}

Differenze differenzeMateriale(const Materiale& lavoro, const Materiale& archivio)
{
    return confronta(valoriMateriale(lavoro), valoriMateriale(archivio));
}

std::string testoDifferenze(const Differenze& d)
{
    std::string testo;
    for (const DifferenzaElemento& e : d)
        testo += (testo.empty() ? "" : "; ") + caricaTesto(21613, e.campo, e.delLavoro, e.dellArchivio);
    return testo;
}
