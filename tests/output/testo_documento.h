#pragma once
// The text of a saved report: read back by the editor's reader, one line per paragraph
// and per table row (cells joined by " | "); and by LibreOffice when it is installed.
#include <string>
#include <vector>

std::string testoRtf(const std::string& percorso);
struct VistaRelazione;
// The text a report wrote into its view: one line per paragraph.
std::string testoParagrafi(const VistaRelazione& vista);
// A text's lines, without their line ends.
std::vector<std::string> righeTesto(const std::string& testo);
// The file converted to plain text by LibreOffice headless; empty when it is not on the
// machine or the conversion failed.
std::string testoLibreOffice(const std::string& percorso);
// The file converted to HTML by LibreOffice headless, to see how it lays out tables; empty
// as above.
std::string htmlLibreOffice(const std::string& percorso);
// The file converted to LibreOffice's flat XML document, to read the fonts, sizes and
// borders it took; empty as above.
std::string xmlLibreOffice(const std::string& percorso);
bool libreOfficePresente();
// The text of each page as LibreOffice lays the file out, from its PDF export read by
// pdftotext; empty when either is not installed.
std::vector<std::string> paginePdfLibreOffice(const std::string& percorso);
