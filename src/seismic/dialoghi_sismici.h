#pragma once
// The seismic data dialog is a form: the forms' library installs it here at start-up
// (installaDialoghiSismici), so the record stays free of any toolkit.
#include <functional>

class DatiSismici2;

struct DialoghiSismici {
    // The seismic coefficients dialog on the record; its modal result.
    std::function<int(DatiSismici2&)> datiSismici;
};

DialoghiSismici& dialoghiSismici();
