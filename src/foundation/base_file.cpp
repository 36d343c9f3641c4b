/*
 * Wraps a record's body into a whole file and reads it back. The derived class supplies the body,
 * while scriviFile and leggiFile add and strip the header and trailer, so the two must change
 * together. A file must be read with the same choice of alternativo it was written with, since
 * that picks the pair of body methods. salvaDati only settles folder and name, then goes through
 * scriviFile.
 */
#include "foundation/base_file.h"

#include "foundation/errore_scrittura.h"
#include "foundation/globali.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <cstdio>

int BaseFile::controllaDati() const
{
    ElencoFuoriIntervallo elenco;
    valoriRifiutati(elenco);
    return elenco.empty() ? 1 : 0;
}

std::string BaseFile::percorsoFile(const std::string& cartella, const std::string& nome,
                                   const std::string& estensione)
{
    // An empty folder gets no separator, which would turn a relative path into one from the root.
    std::string p = cartella;
    if (!p.empty() && p.back() != '/' && p.back() != '\\')
        p += '/';
    p += nome;
    if (!estensione.empty() && estensione[0] == '.')
        p += estensione;
    else
        p += "." + estensione;
    return p;
}

int BaseFile::scriviFile(const std::string& cartella, const std::string& nome,
                         const std::string& estensione, int alternativo)
{
    std::string percorso = percorsoFile(cartella, nome, estensione);
    bool ok = scriviFileSicuro(percorso, [&](FileBin& f) {
        f.scriviFloat(versioneDati);
        if (alternativo)
            scriviDatiNew(f);
        else
            scriviDati(f);
        f.scriviInt16(1);
        return true;
    });
    if (!ok) {
        erroreScritturaFile(percorso);
        return 0;
    }
    return 1;
}

int BaseFile::leggiFile(const std::string& cartella, const std::string& nome,
                        const std::string& estensione, int alternativo)
{
    std::string percorso = percorsoFile(cartella, nome, estensione);
    FileBin f;
    if (!f.apri(percorso, "rb"))
        return 0;
    // The version is skipped without being compared.
    f.salta(4);
    int accettato = 1;
    if (alternativo)
        leggiDatiNew(f);
    else
        accettato = leggiDati(f);
    int16_t coda = 0;
    // Only the presence of the trailer counts, not its value.
    int esito = f.leggiInt16(coda) ? 1 : 0;
    // Closed before the removal, because Windows does not delete a file still open this way.
    f.chiudi();
    if (!esito)
        std::remove(percorso.c_str());
    // A whole file whose body the record refuses (a count beyond its tables) stays on
    // disk but does not count as read, so the caller falls back to its built-in values.
    return esito && accettato ? 1 : 0;
}

int BaseFile::salvaDati(const std::string& ambito, const std::string& cartella)
{
    nomeDatiDefault = caricaTesto(10579);
    std::string dove = ambito == "loc" ? cartella
                       : proprietario ? proprietario->dirLibreria
                                      : std::string();
    return scriviFile(dove, nomeDatiDefault, estensione);
}
