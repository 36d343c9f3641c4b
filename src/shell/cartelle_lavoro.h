#pragma once
// Deleting and copying a job's files on disk. Deletion stays inside the job's own work
// folder: it never follows a symbolic link and removes a link itself, not what it names.
#include <string>
#include <vector>

// Deletes "<folder>/<name>.lav/" with everything in it, then the job file itself. true
// when the job file was deleted.
bool cancellaCartellaLavoro(const std::string& fileDelLavoro, const std::string& estLavoro);
// Copies every file of the old work folder into the new one; a file named after the old
// job gets the new job's name with its own extension. Folders and files that cannot be
// copied are skipped.
void copiaFileCartella(const std::string& vecchiaCartella, const std::string& vecchioNome,
                       const std::string& nuovaCartella, const std::string& nuovoNome);

// The folder a file dialog starts in: the one asked for, unless it is empty or missing, or
// lies in the install folder or inside a job's work folder (".lav"), which hold the
// program's own files; then the last folder the user chose, on the same terms; else the
// user's home folder. Every result ends with '/'.
std::string cartellaInizialeDialogo(const std::string& richiesta, const std::string& dirProgramma,
                                    const std::string& ultima, const std::string& casa);
// Whether a chosen folder may be offered again: it exists and is neither the install folder
// (or inside it) nor inside a job's work folder.
bool cartellaDellUtente(const std::string& cartella, const std::string& dirProgramma);
// A new empty folder inside the given one, named from the prefix and six random characters,
// with its trailing '/' and the permissions of any folder the user makes; empty, with errno
// set, when it cannot be made.
std::string cartellaProvvisoria(const std::string& dentro, const std::string& prefisso);
// Removes the folder and everything in it, without following links.
void rimuoviCartella(const std::string& cartella);
// The names of the regular files directly inside the folder (no links, no folders), sorted.
std::vector<std::string> nomiFileCartella(const std::string& cartella);
// The suffix of a file being unpacked by the zip import, until it is whole.
constexpr const char* suffissoEstrazione = ".estrazione";
// Whether a file name is one the program uses on the way (a temporary or list of its safe
// writes, a file being unpacked): never part of a job, so never packed into a zip nor
// unpacked from one.
bool nomeProvvisorio(const std::string& nome);
// Removes the temporary files a save that never ended (the program killed, a power loss)
// left directly in the work folder ("<file>.tmp~", the import's "<file>.estrazione"), once
// a save stopped with its files whole is completed, and the partial zips of backups that
// never ended in its "Backup" folder.
void rimuoviTemporaneiLavoro(const std::string& cartella);
// A partial zip of a backup of the job that never ended: "<job>_NNNN.zip.XXXXXX".
bool zipBackupInterrotto(const std::string& nome, const std::string& nomeLavoro);
