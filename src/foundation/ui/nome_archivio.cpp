/*
 * Asks for an element name until one is accepted or the user gives up. Each round shows a fresh
 * dialog, and controllaNome sorts the answer into taken, try again or give up. It only judges the
 * name and asks about overwriting; changing the archive is left to the caller.
 */
#include "foundation/ui/nome_archivio.h"

#include "foundation/gest_elem_base2.h"
#include "foundation/testi.h"
#include "foundation/ui/dlg_input_nome.h"
#include "platform/interfaccia_utente.h"

#include <QLabel>
#include <QLineEdit>

#include <cstring>

namespace {
constexpr int lunghezzaMassima = 29;

QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

// An archive name in a different case would be found in place of the element the user
// names: the archive finds names without regard to case.
enum class Esito { Preso, Riprova, Rinuncia };

Esito controllaNome(const GestElemBase2& archivio, const std::string& nome,
                    const ElemBase2* proprio)
{
    // An invalid name is reported and ends the whole request, with no second try.
    if (!nomeElementoValido(nome)) {
        erroreId(10340);
        return Esito::Rinuncia;
    }
    const ElemBase2* esistente = archivio.cercaNome(nome);
    if (!esistente)
        return Esito::Preso;
    // Renaming "beam" to "BEAM" finds the element itself and is accepted; if "Beam" is another
    // element, the user is warned and asked again.
    if (esistente->nome != nome) {
        if (esistente == proprio)
            return Esito::Preso;
        avvisoId(10417, esistente->nome);
        return Esito::Riprova;
    }
    // The same spelling means overwriting, and a no returns to the input.
    return domandaId(10416) == IDYES ? Esito::Preso : Esito::Riprova;
}
}  // namespace

bool nomeElementoValido(const std::string& nome)
{
    static const char* const validi =
        "ABCDEFGHIJKLMNOPQRSTUVXYWZabcdefghijklmnopqrstuvwxyz_1234567890 /";
    if (nome.empty())
        return false;
    for (char c : nome)
        if (c == '\0' || !std::strchr(validi, c))
            return false;
    return true;
}

bool chiediNomeArchivio(QWidget* genitore, const GestElemBase2& archivio, std::string& nome,
                        const ElemBase2* proprio)
{
    for (;;) {
        TDlgInputNome dialogo(genitore);
        dialogo.setWindowTitle(testo(10456));
        dialogo.Label1->setText(testo(10457));
        dialogo.Edit1->setMaxLength(lunghezzaMassima);
        dialogo.Edit1->setText(QString::fromStdString(nome));
        QFont f = dialogo.Edit1->font();
        // At 9 points and 96 dpi this gives 9 pixels a character, so the edit is at least 270
        // wide.
        int carattere = static_cast<int>(f.pointSizeF() * 3 / 4 * dialogo.logicalDpiY() / 72);
        dialogo.Edit1->setMinimumWidth(30 * carattere);
        if (dialogo.ShowModal() != mrOk)
            return false;
        std::string scritto = dialogo.Edit1->text().toStdString();
        switch (controllaNome(archivio, scritto, proprio)) {
        case Esito::Preso: nome = scritto; return true;
        case Esito::Rinuncia: return false;
        // The refused text is offered again for correction. If the user then cancels, nome still
        // holds it, so callers should use nome only when the result is true.
        case Esito::Riprova: nome = scritto; break;
        }
    }
}
