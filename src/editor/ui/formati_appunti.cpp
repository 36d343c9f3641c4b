/*
 * Turns the format names a clipboard offers into one phrase for the user. Each name is mapped to
 * the number of a text, repeated numbers are dropped, and the remaining texts are loaded and
 * joined by elencoFrase.
 */
#include "editor/ui/formati_appunti.h"

#include "foundation/testi.h"

#include <algorithm>

namespace {

bool iniziaCon(const std::string& s, const char* prefisso)
{
    // Searching backwards from position 0 can match at the start alone, so the rest of the string
    // is not scanned.
    return s.rfind(prefisso, 0) == 0;
}

// The text that names the format; 0 for a target that holds no data of its own (the
// selection's bookkeeping, the toolkits' private formats).
int testoFormato(const std::string& f)
{
    if (f.find('/') == std::string::npos || iniziaCon(f, "application/x-qt-") || iniziaCon(f, "text/x-moz-") ||
        iniziaCon(f, "chromium/") || iniziaCon(f, "x-special/"))
        return 0;
    if (f == "text/uri-list")
        return 21480;
    if (f == "application/pdf")
        return 21481;
    // Spreadsheets come before the general OpenDocument test below, whose prefix would match them
    // too. Prefixes also catch the longer names that begin the same way.
    for (const char* foglio : {"application/vnd.oasis.opendocument.spreadsheet", "application/vnd.ms-excel",
                               "application/vnd.openxmlformats-officedocument.spreadsheetml", "text/csv",
                               "text/tab-separated-values"})
        if (iniziaCon(f, foglio))
            return 21482;
    if (iniziaCon(f, "application/vnd.oasis.opendocument.") || iniziaCon(f, "application/x-openoffice"))
        return 21483;
    if (iniziaCon(f, "audio/"))
        return 21484;
    if (iniziaCon(f, "video/"))
        return 21485;
    if (f == "application/x-color")
        return 21486;
    if (iniziaCon(f, "image/"))
        return 21487;
    return 21488;
}

}  // namespace

std::string formatiAppunti(const std::vector<std::string>& formati)
{
    // Numbers are compared, not names: "image/png" and "image/bmp" give the same text once, at the
    // place of the first.
    std::vector<int> testi;
    for (const std::string& f : formati)
        if (const int t = testoFormato(f); t && std::find(testi.begin(), testi.end(), t) == testi.end())
            testi.push_back(t);
    // Reached when there were no formats or just bookkeeping ones such as "TARGETS".
    if (testi.empty())
        testi.push_back(21488);
    std::vector<std::string> voci;
    for (int t : testi)
        voci.push_back(caricaTesto(t));
    return elencoFrase(voci);
}
