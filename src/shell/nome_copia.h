#pragma once
// The names a job's copy of an archive element takes where the receiving archive holds
// another element under the copy's own name: "nome (2)", "nome (3)"…, the name cut so
// that the whole fits what the archive record keeps.
#include <string>

// The n-th of those names (n from 2); no blank is doubled before the number.
std::string nomeCopia(const std::string& nome, int n);
// Whether "copia" is one of those names of the element "nome".
bool eNomeCopiaDi(const std::string& copia, const std::string& nome);
