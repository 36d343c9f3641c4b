#pragma once
// The dialogs a material opens are forms: the forms' library installs them here at
// start-up (installaDialoghiMateriali), so the material stays free of any toolkit.
#include "foundation/normativa.h"
#include <functional>
#include <string>

class DatiMate2;
class Materiale;

struct DialoghiMateriale {
    // Name and description of a material; the edited name goes into nome on OK (1).
    std::function<int(Materiale&, std::string& nome, int nomeModificabile)> nomeDescrizione;
    // The concrete and steel form of the design code, with its back button; the modal
    // result (4 is the back button).
    std::function<int(Materiale&, Normativa codice)> cls;
    // The job's materials dialog.
    std::function<int(DatiMate2&)> datiMateriali;
};

DialoghiMateriale& dialoghiMateriale();
