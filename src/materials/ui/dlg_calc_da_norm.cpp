/*
 * Builds the question put before a recomputation: a title, the starting data, the name of the code
 * and two buttons. It computes nothing and leaves the material as it is; the caller acts on the
 * modal result. The summary is put together by riepilogo when the form is constructed, so later
 * changes to the material do not show.
 */
#include "materials/ui/dlg_calc_da_norm.h"

#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The NTC give the concrete by its characteristic strength only; the other codes also
// by its mean strength.
std::string riepilogo(const Materiale& m, Normativa codice)
{
    // The steel is that of the bars; the stirrups' steel is not shown. Rck and Rcm are converted
    // to the output unit, which umTensione names after the steel.
    std::string acciaio = creaNomeAcciaio(m.tipoAcciaioBarre, m.nomeAltroAccBarre, m.fyk);
    if (normativa::ntc(codice))
        return formatta("Rck=%.2f; %s; %s; gammaC=%.2f; gammaS=%.2f", convertiTensOutEd(m.rck),
                        acciaio, umTensione, m.gammaC, m.gammaS);
    return formatta("Rck=%.2f; Rcm=%.2f; %s; %s, gammaC=%.2f, gammaS=%.2f", convertiTensOutEd(m.rck),
                    convertiTensOutEd(m.rcm), acciaio, umTensione, m.gammaC, m.gammaS);
}

}  // namespace

TDlgCalcDaNorm::TDlgCalcDaNorm(QWidget* genitore, const Materiale& materiale, Normativa codice)
    : FormModale(genitore)
{
    setWindowTitle(QString::fromStdString(caricaTesto(11045)));
    Label1 = new QLabel(QString::fromStdString(caricaTesto(11046)), this);
    Label2 = new QLabel(QString::fromStdString(riepilogo(materiale, codice)), this);
    Label3 = new QLabel(QString::fromStdString(caricaTesto(11047, nomeNormativa(codice).c_str())), this);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonOk->setDefault(true);
    // The buttons are created without text and get their standard look here; collegaRisultato then
    // ties each to its modal result.
    impostaPulsantiStandard(ButtonOk, ButtonCancel, nullptr);
    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);
    auto* l = new QVBoxLayout(this);
    for (QLabel* e : {Label1, Label2, Label3})
        l->addWidget(e);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    l->addLayout(pulsanti);
}
