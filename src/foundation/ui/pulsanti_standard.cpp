/*
 * Builds the three standard buttons as children of the form, so that Qt deletes them with it; the
 * help topic is copied into the click handler, which outlives this call.
 */
#include "foundation/ui/pulsanti_standard.h"

#include "foundation/file_cartelle.h"
#include "foundation/ui/controlli.h"
#include "platform/ui/form_modale.h"

#include <QPushButton>

PulsantiStandard creaPulsantiStandard(FormModale* form, int argomentoGuida)
{
    PulsantiStandard p{new QPushButton(form), new QPushButton(form), new QPushButton(form)};
    impostaPulsantiStandard(p.ok, p.annulla, p.aiuto);
    form->collegaRisultato(p.ok, mrOk);
    form->collegaRisultato(p.annulla, mrCancel);
    QObject::connect(p.aiuto, &QPushButton::clicked, form, [argomentoGuida] { mostraGuida(argomentoGuida); });
    return p;
}
