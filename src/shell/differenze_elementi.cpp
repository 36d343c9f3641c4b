#include "shell/differenze_elementi.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "materials/campi_materiale.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "sections/campi_sezione.h"

#include <cstring>

namespace {

std::string numero(double v) { return formatta("%.10g", v); }

void confronta(Differenze& d, const std::string& campo, double lavoro, double archivio)
{
    // Bit for bit: the calculation of one would not give the other's numbers (a NaN
    // against a NaN aside, which no archive keeps).
    if (std::memcmp(&lavoro, &archivio, sizeof lavoro) != 0 && !(lavoro == archivio))
        d.push_back({campo, numero(lavoro), numero(archivio)});
}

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

}  // namespace

Differenze differenzeSezione(const FormaSez& lavoro, const FormaSez& archivio)
{
    Differenze d;
    if (lavoro.tipoSezione != archivio.tipoSezione) {
        d.push_back({nomeCampoPulito(caricaTesto(11092)), etichettaFamiglia(lavoro.tipoSezione),
                     etichettaFamiglia(archivio.tipoSezione)});
        return d;
    }
    // The fields of the family's own editor page: a free polygon has only its equivalent
    // diameter, a steel profile its profile fields.
    const TipoSezione t = lavoro.tipoSezione;
    if (t == sezGenerica) {
        confronta(d, nomeCampoPulito(caricaTesto(11137)), lavoro.diametroEquivalente, archivio.diametroEquivalente);
    } else {
        const bool acciaio = t >= profTubo;
        for (const CampoSezione& c : acciaio ? campiProfilato(t) : campiFamiglia(t))
            if (c.membro)
                confronta(d, nomeCampoPulito(c.testo ? caricaTesto(c.testo) : std::string(c.etichetta)),
                          lavoro.*c.membro, archivio.*c.membro);
    }
    // What the dimensions do not tell: a free polygon, or an outline edited by hand.
    const int n = lavoro.nVertici;
    bool stessoContorno = n == archivio.nVertici;
    for (int i = 0; stessoContorno && i < n && i < maxVerticiSezione; ++i)
        stessoContorno = lavoro.vertici[size_t(i)] == archivio.vertici[size_t(i)];
    if (!stessoContorno && (d.empty() || t == sezGenerica))
        d.push_back({caricaTesto(21614), caricaTesto(21615, lavoro.nVertici),
                     caricaTesto(21615, archivio.nVertici)});
    return d;
}

Differenze differenzeMateriale(const Materiale& lavoro, const Materiale& archivio)
{
    Differenze d;
    for (const CampoMateriale* c : ordineCampiMateriale(true)) {
        const std::string um = c->unita == campoMateriale::Unita::Forza ? umForza : umTensione;
        const double a = valoreMostrato(*c, lavoro.*c->membro), b = valoreMostrato(*c, archivio.*c->membro);
        if (lavoro.*c->membro != archivio.*c->membro)
            d.push_back({nomeCampoPulito(caricaTesto(c->testo, um)), testoValoreFedele(a, c->decimali),
                         testoValoreFedele(b, c->decimali)});
    }
    for (const AltroValore& v : altriValori) {
        if (v.reale)
            confronta(d, v.nome, lavoro.*v.reale, archivio.*v.reale);
        else if (v.intero && lavoro.*v.intero != archivio.*v.intero)
            d.push_back({v.nome, numero(lavoro.*v.intero), numero(archivio.*v.intero)});
        else if (v.flag && lavoro.*v.flag != archivio.*v.flag)
            d.push_back({v.nome, numero(lavoro.*v.flag), numero(archivio.*v.flag)});
    }
    return d;
}

std::string testoDifferenze(const Differenze& d)
{
    std::string testo;
    for (const DifferenzaElemento& e : d)
        testo += (testo.empty() ? "" : "; ") + caricaTesto(21613, e.campo, e.delLavoro, e.dellArchivio);
    return testo;
}
