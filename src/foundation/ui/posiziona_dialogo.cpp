#include "foundation/ui/posiziona_dialogo.h"

#include "foundation/posizione_finestre.h"
#include "foundation/ui/controlli.h"

#include <QWidget>

void posizionaDialogo(QWidget* dialogo, QAbstractButton* ok, QAbstractButton* annulla,
                      QAbstractButton* aiuto)
{
    impostaPulsantiStandard(ok, annulla, aiuto);
    int top = 0, left = 0;
    posizioneDialogo(dialogo->width(), dialogo->height(), top, left);
    dialogo->move(left, top);
}

void salvaPosizioneDialogo(const QWidget* dialogo)
{
    salvaPosizioneDialogoValori(dialogo->y(), dialogo->x(), dialogo->width());
}
