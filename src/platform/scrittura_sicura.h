#pragma once
// Files are written to a temporary name beside the target and renamed over it, so a
// failed write never leaves a file half-written and never costs the old one.
#include <functional>
#include <string>
#include <vector>

class FileBin;

// Writes the file through the given writer; false when the folder or the target is not
// writable, the writer returns false, or any field could not be written. The old file,
// if any, is then left as it was.
// The file and its folder reach the disk before and after the rename, so a power loss
// leaves the old file or the new one.
bool scriviFileSicuro(const std::string& percorso, const std::function<bool(FileBin&)>& scrittore);

// Files that change together (a job's data and its header), all in one folder: each is
// written whole to its temporary, then all of them are flushed, side by side; only when all
// of them are whole on the disk are they listed beside the first ("<first>.insieme~", their
// names one a line, without the folder) and renamed into place, in order; then the list goes. false when any cannot be written, or
// when they are not in one folder: every old file is then as it was. A write stopped once
// the list is there (the program killed) is completed by completaScrittureInsieme, so that a
// reader never takes one file of the group without the others.
struct FileDaScrivere {
    std::string percorso;
    std::function<bool(FileBin&)> scrittore;
};
bool scriviFileSicuri(const std::vector<FileDaScrivere>& file);
// Files that need not change together (a calculation's per-combination results), each
// written whole to its temporary, flushed and renamed into place as scriviFileSicuro does,
// one after the other; their folder is flushed once after the last rename rather than after
// each, so a power loss before that may leave any of them as it was, as it would a file
// whose turn had not come. For each file, whether it was written and, when not, the
// system's error number (as erroreUltimaScrittura gives it).
struct EsitoScrittura {
    bool scritto = false;
    int errore = 0;
};
std::vector<EsitoScrittura> scriviFileUnoPerUno(const std::vector<FileDaScrivere>& file);
// Puts into place the files of every group the folder lists whose write was stopped, and
// removes the lists. A list names files of its own folder only: one holding any other name
// (a folder, "..", a path elsewhere) is not obeyed at all, so that a folder moved or copied
// after the kill, or a list received from elsewhere, changes no other folder. A list of an
// earlier version (full paths) names by each path's last part the file in the list's folder.
void completaScrittureInsieme(const std::string& cartella);
// Whether a file name is one the writes above use on the way (a temporary, a list): never
// a file of its own, and never taken from elsewhere.
bool nomeDiScrittura(const std::string& nome);
// Renames a file within its folder and flushes the folder, so that the new name outlives a
// power loss; false, with erroreUltimaScrittura, when it cannot. Run, like the writes above,
// after passoScrittura.
bool rinominaFile(const std::string& da, const std::string& a);
// Removes a file, after passoScrittura as the writes above; false when it was not there or
// could not be removed.
bool rimuoviFile(const std::string& percorso);
// Tests: called before every change a write or a rename above makes on disk; a test ends the
// process there, as a kill would. Empty in the program.
std::function<void()>& passoScrittura();

// The system's error number of the last write above that failed (ENOSPC a full disk, EROFS
// or EACCES a folder that cannot be written); 0 when it gave none (a target file marked
// read-only among them).
int erroreUltimaScrittura();
// Tests: the error number a write of the path is made to fail with before it starts (0 for
// none), as a full disk or a read-only folder would. Empty in the program.
std::function<int(const std::string&)>& guastoScrittura();

// The temporary file a write of that path uses; one left by a write that never ended
// (a crash, a power loss) is removed with rimuoviTemporaneo.
std::string percorsoTemporaneo(const std::string& percorso);
void rimuoviTemporaneo(const std::string& percorso);
// The same for a file another program may be writing at this moment (the report the main
// program writes anew while the editor opens it): only a temporary left unchanged for a few
// seconds goes, since a write under way renames its own into place at once.
void rimuoviTemporaneoAbbandonato(const std::string& percorso);

// True when the path exists and carries no write permission for its owner. A file or
// folder marked read-only counts as such for every user, root included, as a read-only
// attribute does on the desktop the program comes from.
bool eSolaLettura(const std::string& percorso);
