// The report editor's RTF reader and writer: whatever a file holds, what is read is
// written and read again.
#include "editor/lettore_rtf.h"
#include "editor/scrittore_html.h"
#include "editor/scrittore_rtf.h"
#include "editor/testo_semplice.h"
#include "fuzz/comune_fuzz.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    preparaFuzz();
    DocumentoRtf d = leggiRtf(std::string_view(reinterpret_cast<const char*>(dati), n));
    const std::string scritto = scriviRtf(d);
    leggiRtf(scritto);
    return 0;
}
