#pragma once
// The editor's document in its file formats: rich text in and out, plain text and HTML out.
// Every file is written to a temporary name and renamed, so a failed save keeps the old file.
#include "editor/scrittore_html.h"
#include "editor/testo_codifiche.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QTextDocument;

std::optional<std::vector<uint8_t>> leggiFileIntero(const std::string& percorso);
bool scriviFileIntero(const std::string& percorso, const std::vector<uint8_t>& byte);

// false only when the file cannot be read; whatever rich text it holds is loaded.
bool caricaRtf(QTextDocument& documento, const std::string& percorso);
bool salvaRtf(const QTextDocument& documento, const std::string& percorso);
// Lines longer than the width are broken (0 keeps them whole).
bool salvaTesto(const QTextDocument& documento, const std::string& percorso, Codifica codifica, size_t larghezzaRiga);
// The pictures go beside the page as files named from the prefix ("img1.png", ...).
bool salvaHtml(const QTextDocument& documento, const std::string& percorso, const std::string& titolo,
               const std::string& prefissoImmagini, StileHtml stile);
