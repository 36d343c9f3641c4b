#pragma once
// Small file and folder operations of the shell and the imports, and the help topics.
// Folders are written with a final '/' wherever a file name is appended to them.
#include <string>

// True for an empty text or one made only of blanks (a tab is content).
bool stringaVuota(const std::string& testo);

// 1 when the folder exists and can be entered, else 0.
int esisteCartella(const std::string& cartella);
// Makes the folder and every missing level above it; 1, or -1 after text 10327 naming
// the level that could not be made.
int creaAlberoCartelle(const std::string& cartella);
// 1 when the folder exists or could be made, else -1.
int creaCartella(const std::string& cartella);

// Deletes the files of the folder matching the pattern ("*.*" is every name; otherwise
// '*' and '?' wildcards, without regard to case) and, recursively, of its matching
// subfolders, removing each subfolder it empties. The folder itself stays. A symbolic
// link is removed as a link: what it points to is never touched. Returns 0.
int cancellaAlbero(const std::string& cartella, const std::string& modello);

// Copies the file; 1 when done, 0 when the source cannot be read or the destination not
// written. The destination is left as it was unless the whole copy succeeds.
int copiaFile(const std::string& sorgente, const std::string& destinazione);

// Opens the page of the help topic (cartellaGuida + number + ".html") in the browser;
// a missing page is told to the user (text 11900).
void mostraGuida(int argomento);
// Opens a page, file or address with the desktop's handler; when the desktop has none
// (no browser, no PDF reader) the user is told so (text 11930). false then.
bool apriConAvviso(const std::string& indirizzo);
// The warning that no program opened the address: for a folder, that a file manager is
// missing; for a message ("mailto:"), a mail program, naming its recipient; otherwise a
// browser or a PDF reader.
void avvisaNonAperto(const std::string& indirizzo);
