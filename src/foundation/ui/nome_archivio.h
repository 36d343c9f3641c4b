#pragma once
// The name dialog of the archive browser: a new name for an element that goes into an
// archive (duplicate, rename, export, import).
#include <string>

class ElemBase2;
class GestElemBase2;
class QWidget;

// Letters, digits, underscore, blank and slash; never empty.
bool nomeElementoValido(const std::string& nome);

// Asks a name, prefilled with nome. A name the archive already holds is taken only when
// the user agrees to overwrite it (otherwise the dialog reopens); one that differs from an
// archive name only in case is refused, unless that name is the element proprio's own. A
// name with other characters is refused with text 10340 and the dialog gives up. True with
// the name in nome.
bool chiediNomeArchivio(QWidget* genitore, const GestElemBase2& archivio, std::string& nome,
                        const ElemBase2* proprio = nullptr);
