#pragma once
// The name inputs live with the archive browser that asks names; kept here for the forms
// of the shell that include them by this path.
#include "foundation/ui/dlg_input_nome.h"
