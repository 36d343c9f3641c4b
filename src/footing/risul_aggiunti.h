#pragma once
// What a calculation finds that the fixed 7,056-byte image of "risult.ris" has no room for:
// lists of numbers under a short name, kept in "risultAggiunti.ris" beside the results file.
// The file is written together with the results file and carries the CRC-32 of the image it
// goes with, so that a reader never takes the lists of another run: where the two do not
// match, or the file is missing (results written by an earlier version), there are none.
//
// Each list is described once, with its name, version and fields, beside the value it holds
// (footing/lista_registrata.h); footing/liste_registrate.h names them all.
//
// File layout, little-endian: "QZAG", int32 version 1, uint32 CRC-32 of the 7,056-byte image,
// int32 number of lists; per list a uint8 name length, the name's bytes, an int32 count and
// that many doubles.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using RisulAggiunti = std::map<std::string, std::vector<double>>;

namespace risul_aggiunti {

constexpr const char* nome = "risultAggiunti.ris";

// The file of the work folder.
std::string nomeFile(const std::string& dirLavoro);
// The file beside the results file percorsoRisultati.
std::string accanto(const std::string& percorsoRisultati);
// The file's bytes for the lists a, bound to the results image risultati.
std::vector<uint8_t> immagine(const RisulAggiunti& a, const std::vector<uint8_t>& risultati);
// The lists of the file's bytes; false, with a left empty, when the bytes are not such a file
// or belong to another results image.
bool leggi(const std::vector<uint8_t>& file, const std::vector<uint8_t>& risultati, RisulAggiunti& a);
// A list's value as a whole number within [minimo, massimo]; false for any other value, which
// only a damaged file holds, and which no cast to a whole number may take.
bool intero(double v, int32_t minimo, int32_t massimo, int32_t& n);

}  // namespace risul_aggiunti
