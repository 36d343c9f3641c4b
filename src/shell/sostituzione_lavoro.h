#pragma once
// The zip import's replacement of a job's files, made so that the program killed at any
// point leaves a job that loads whole: the old one or the new one, never a mix of the two.
//
// The unpacked files wait beside the destination's work folder "<nome>.lav", in the
// import's own ".<nome>.importazione-XXXXXX". The replacement makes a folder
// ".<nome>.sostituiti-XXXXXX", writes there its plan (the unpacked folder, whether the
// work folder and the job file were there, the names it will move), then for each name sets
// the old file aside into it and moves the new one in, makes the job file, and writes
// "fatto" into it: from then on the new job stands. Last both hidden folders go.
//
// What a kill leaves is mended by recuperaImportazioni, at the next opening of that job
// and at the next start (the import leaves a note in the install folder while it runs):
// a replacement without "fatto" is rolled back (each new file back to the unpacked folder,
// each old one back in place, a job file it made removed), one with "fatto" is completed;
// then the hidden folders are removed.
#include <functional>
#include <string>

// Replaces the files of the job "nome" in the destination folder with those of the unpacked
// folder (a file of the same name is replaced, any other file of the work folder stays; a
// work folder not there yet is the unpacked folder renamed) and makes the job file when
// missing. false when it could not: the destination is then as it was. The unpacked folder
// is gone afterwards in both cases.
bool sostituisciLavoro(const std::string& estratta, const std::string& destinazione, const std::string& nome,
                       const std::string& estLavoro);
// Mends what interrupted imports of the job "nome" left in the destination folder, as above,
// and says what it did: the job as it was before the import (text 21619), or the import
// completed (21620). Nothing is said when no import of the job was left half-way.
void recuperaImportazioni(const std::string& destinazione, const std::string& nome, const std::string& estLavoro);

// The note an import leaves in the install folder while it runs: where it goes. At the
// next start, what it names is mended and the note removed.
void scriviNotaImportazione(const std::string& nota, const std::string& destinazione, const std::string& nome);
void recuperaDaNota(const std::string& nota, const std::string& estLavoro);

// Called before every change the import makes on disk; tests end the process there, as a
// kill would. Empty in the program.
std::function<void()>& passoImportazione();
