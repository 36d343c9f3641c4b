#pragma once
// The Options commands' settings dialogs over the main form: each shows its dialog and, on
// OK, writes the configuration. The modal result.
class ProgQuzeto;
class QWidget;

int mostraConfigurazione(ProgQuzeto& form, QWidget* genitore = nullptr);  // also applies it
int mostraColori(ProgQuzeto& form, QWidget* genitore = nullptr);          // also repaints
// Makes DatiCad::inputDati show its dialog.
void registraDialogoDatiCad();
