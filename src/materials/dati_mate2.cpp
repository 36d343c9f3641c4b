/*
 * Keeps the two material names of a job and moves them between memory, the job file and the
 * defaults file. Reading a job leaves the names unchecked, whereas loading the defaults passes
 * both through verificaNome, which needs the archive to be loaded already. The static pair at the
 * end handles only the fixed block of old job files and touches no member.
 */
#include "materials/dati_mate2.h"

#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dialoghi_materiale.h"
#include "materials/gest_materiali.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"

DatiMate2::DatiMate2(Proprietario* proprietario) : BaseFile(proprietario)
{
    nomeMaterialeFondazione = nomeMaterialeBicchiere = caricaTesto(10310);
}

int DatiMate2::scriviDati(FileBin& f)
{
    f.scriviInt32(versione);
    f.scriviTesto(nomeMaterialeFondazione, lunghezzaNome);
    f.scriviTesto(nomeMaterialeBicchiere, lunghezzaNome);
    return 1;
}

int DatiMate2::leggiDati(FileBin& f)
{
    // The version is skipped unread, so a change to this layout would also need a check of it
    // here.
    f.salta(4);
    f.leggiTesto(nomeMaterialeFondazione, lunghezzaNome);
    f.leggiTesto(nomeMaterialeBicchiere, lunghezzaNome);
    return 1;
}

void DatiMate2::valoriRifiutati(ElencoFuoriIntervallo& elenco) const
{
    const std::pair<int, const std::string*> nomi[] = {{20775, &nomeMaterialeFondazione},
                                                       {20776, &nomeMaterialeBicchiere}};
    // The bytes are taken as unsigned, or accented letters could count as negative and fall below
    // 0x20. The break leaves one entry per name, however many control characters it has.
    for (const auto& [campo, nome] : nomi)
        for (unsigned char c : *nome)
            if (c < 0x20 || c == 0x7f) {
                elenco.push_back({caricaTesto(20774), caricaTesto(campo), 0, 0, 0, 0, testoNomeNonValido});
                break;
            }
}

void DatiMate2::verificaNome(std::string& nome) const
{
    // Without an owner or an archive there is nothing to check against, and the name stays.
    GestMateriali* archivio = proprietario ? proprietario->gestMateriali : nullptr;
    if (archivio && !archivio->cercaNome(nome))
        nome = caricaTesto(10310);
}

int DatiMate2::salvaDefault()
{
    return scriviFile(proprietario ? proprietario->dirProgramma : std::string(), "materiali", ".def");
}

void DatiMate2::leggiDefault()
{
    std::string cartella = proprietario ? proprietario->dirProgramma : std::string();
    if (!leggiFile(cartella, "materiali", ".def"))
        nomeMaterialeFondazione = nomeMaterialeBicchiere = caricaTesto(10310);
    verificaNome(nomeMaterialeFondazione);
    verificaNome(nomeMaterialeBicchiere);
}

int DatiMate2::inputDati()
{
    // Calling an empty std::function would throw, so a dialog that was not installed ends as a
    // cancel.
    if (!dialoghiMateriale().datiMateriali) {
        erroreVirtuale("inputDati");
        return IDCANCEL;
    }
    return dialoghiMateriale().datiMateriali(*this);
}

namespace {
constexpr size_t testaVecchia = 168;
constexpr size_t bloccoVecchio = 565;

// Where the old block ends for each layout version that added fields.
size_t fineBloccoVecchio(int32_t versione)
{
    struct Soglia { int32_t versione; size_t fine; };
    constexpr Soglia soglie[] = {{141, 565}, {140, 564}, {139, 556}, {138, 555}, {136, 543},
                                 {135, 495}, {134, 487}, {133, 486}, {132, 482}, {131, 474},
                                 {127, 428}};
    // The thresholds descend, so the first one reached is the right one: version 137 stops at 136
    // and gives 543, and version 126 reaches none and gives 412.
    for (Soglia s : soglie)
        if (versione >= s.versione)
            return s.fine;
    return 412;
}
}

void DatiMate2::scriviDatiVecchi(FileBin& f)
{
    // The marker 125 lands at offset 124 and the version 142 at offset 168, where the reader looks
    // for them; the parts add up to 120 + 4 + 4 + 40 + 4 + 393 = 565 bytes.
    f.scriviZeri(120);
    f.scriviInt32(0);
    f.scriviInt32(125);
    f.scriviZeri(testaVecchia - 128);
    f.scriviInt32(142);
    f.scriviZeri(bloccoVecchio - testaVecchia - 4);
}

int DatiMate2::leggiDatiVecchi(FileBin& f)
{
    f.salta(124);
    int32_t segno = f.int32();
    f.salta(testaVecchia - 128);
    // Without the marker the block is taken to end with its 168-byte head, already passed here.
    if (segno != 125)
        return 1;
    int32_t versione = f.int32();
    // The end counts from the start of the block, so the head and the 4 bytes of the version just
    // read are taken off.
    f.salta(fineBloccoVecchio(versione) - testaVecchia - 4);
    return 1;
}
