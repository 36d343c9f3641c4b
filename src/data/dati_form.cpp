/*
 * Holds the footing's kind and the column section's name and rotation, reads and writes them as a
 * fixed body, and works out the box the turned column occupies. The box is looked up by name in a
 * section archive, either one given from outside or the owner's. A marker in the body tells
 * whether the section name follows it.
 */
#include "data/dati_form.h"

#include "data/sezioni_colonna.h"
#include "foundation/proprietario.h"
#include "platform/cp1252.h"
#include "platform/file_bin.h"

#include <cstring>
#include <numbers>

DatiForm::DatiForm(Proprietario* formPrincipale, int* dialogoFormaAperto,
                   int* disegnoAbilitato)
    : BaseFile(formPrincipale), formPrincipale(formPrincipale),
      dialogoFormaAperto(dialogoFormaAperto), disegnoAbilitato(disegnoAbilitato)
{
    leggiDefault();
}

int DatiForm::scriviDati(FileBin& f)
{
    f.scriviDouble(larghezzaPilastro);
    f.scriviDouble(altezzaPilastro);
    f.scriviZeri(8);
    // The kind is stored as a number through numeroFormaPlinto; reading converts it back with
    // formaPlintoDaNumero.
    f.scriviInt32(numeroFormaPlinto(tipoForma));
    f.scriviInt32(improntaMensola);
    f.scriviInt32(marcatore);
    f.scriviInt32(versione);
    f.scriviZeri(8);
    f.scriviDouble(rotazione);
    f.scriviZeri(24);
    f.scriviTesto(nomeSezione, campoNome);
    f.scriviDouble(dx);
    f.scriviDouble(dy);
    return !f.fallito();
}

int DatiForm::leggiDati(FileBin& f)
{
    DatiForm letto(*this);
    f.leggiDouble(letto.larghezzaPilastro);
    f.leggiDouble(letto.altezzaPilastro);
    f.salta(8);
    int32_t forma = numeroFormaPlinto(letto.tipoForma);
    f.leggiInt32(forma);
    letto.tipoForma = formaPlintoDaNumero(forma);
    f.leggiInt32(letto.improntaMensola);
    int32_t marca = f.int32();
    f.salta(4 + 8);
    f.leggiDouble(letto.rotazione);
    f.salta(24);
    if (marca == marcatore) {
        // The field may lack its terminator: the name is what precedes the last byte.
        char campo[campoNome] = {};
        f.leggiByte(campo, campoNome);
        campo[campoNome - 1] = '\0';
        // The file holds Windows-1252 bytes while the record keeps UTF-8, so the conversion
        // happens only at the file boundary.
        letto.nomeSezione = utf8DaCp1252(std::string_view(campo, std::strlen(campo)));
        // These 16 bytes are the two offsets that scriviDati puts after the name; they are passed
        // over, not used.
        f.salta(16);
    } else {
        // Bodies of older files end here.
        letto.nomeSezione = "30x30";
    }
    if (f.fallito())
        return 0;
    letto.dx = letto.dy = 0;
    *this = letto;
    return 1;
}

void DatiForm::impostaPredefiniti()
{
    larghezzaPilastro = altezzaPilastro = 30;
    tipoForma = FormaPlinto::parallelepipedo;
    improntaMensola = 0;
    nomeSezione = "30x30";
    rotazione = dx = dy = 0;
}

void DatiForm::leggiDefault()
{
    // The dialog flag is cleared before the read, so it is reset whether or not a default file is
    // found.
    if (dialogoFormaAperto)
        *dialogoFormaAperto = 0;
    if (formPrincipale && leggiFile(formPrincipale->dirProgramma, "forma", ".def"))
        return;
    impostaPredefiniti();
    if (formPrincipale)
        scriviFile(formPrincipale->dirProgramma, "forma", ".def");
}

void DatiForm::salvaDefault()
{
    if (formPrincipale)
        scriviFile(formPrincipale->dirProgramma, "forma", ".def");
}

int DatiForm::calcIngombroPilastro(double& larghezzaX, double& larghezzaY, double& xCentro,
                                   double& yCentro) const
{
    double theta = rotazione * std::numbers::pi / 180;
    IngombroSezione i;
    const SezioniColonna* archivio = sezioniUsate();
    int trovata = archivio && archivio->ingombroRuotato(nomeSezione, theta, i);
    // The fallbacks go from the named section to the archive's "30x30" and then to a computed
    // square, so the outputs are always filled. Only the first lookup decides the return value.
    if (!trovata && !(archivio && archivio->ingombroRuotato("30x30", theta, i)))
        i = ingombroQuadrato30(theta);
    larghezzaX = i.larghezza;
    larghezzaY = i.altezza;
    xCentro = i.xCentro;
    yCentro = i.yCentro;
    return trovata;
}

const SezioniColonna* DatiForm::sezioniUsate() const
{
    if (sezioni)
        return sezioni;
    if (!formPrincipale || !formPrincipale->gestFormaSez)
        return nullptr;
    // The owner may create its archive after this record: look each time.
    archivioProprietario = SezioniArchivio(formPrincipale->gestFormaSez);
    // The pointer refers to a member of this record: it must not outlive the record, and the next
    // call rewrites what it points to.
    return &archivioProprietario;
}

bool DatiForm::nomeSezioneAmmesso(const std::string& nome)
{
    // The length is counted in converted bytes, not UTF-8 ones, and must stay below 31 to leave
    // room for the terminator: 30 fit, 31 do not.
    return cp1252DaUtf8(nome).size() < campoNome;
}
