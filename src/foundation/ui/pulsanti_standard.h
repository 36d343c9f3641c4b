#pragma once
// The OK, Cancel and "?" buttons of a modal form.
class FormModale;
class QPushButton;

struct PulsantiStandard {
    QPushButton* ok = nullptr;
    QPushButton* annulla = nullptr;
    QPushButton* aiuto = nullptr;
};

// Made on the form with their captions; OK (the default button) and Cancel close it with
// their results, "?" and F1 show the help topic.
PulsantiStandard creaPulsantiStandard(FormModale* form, int argomentoGuida);
