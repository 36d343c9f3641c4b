#include "drawing/scrittore_dxf_memoria.h"

#include "platform/cp1252.h"

#include <cstdio>
#include <cstring>

ScrittoreDxfMemoria::ScrittoreDxfMemoria(DL_Codes::version versione) : DL_WriterA("/dev/null", versione) {}

void ScrittoreDxfMemoria::codice(int codice) const
{
    // Group codes right-aligned in three columns, as the library writes them.
    char testo[16];
    std::snprintf(testo, sizeof testo, "%3d\n", codice);
    destinazione_->append(testo);
}

void ScrittoreDxfMemoria::dxfString(int gc, const char* valore) const
{
    if (!valore || !destinazione_)
        return;
    codice(gc);
    // The header declares the Windows code page (ANSI_1252), which a reader of a DXF 2000
    // takes every text in: "metà" is one byte there, never the two of UTF-8.
    destinazione_->append(cp1252DaUtf8(valore)).push_back('\n');
}

void ScrittoreDxfMemoria::dxfString(int gc, const std::string& valore) const
{
    dxfString(gc, valore.c_str());
}

void ScrittoreDxfMemoria::dxfInt(int gc, int valore) const
{
    dxfString(gc, std::to_string(valore));
}

void ScrittoreDxfMemoria::dxfHex(int gc, int valore) const
{
    char testo[16];
    std::snprintf(testo, sizeof testo, "%0X", static_cast<unsigned>(valore));
    dxfString(gc, testo);
}

void ScrittoreDxfMemoria::dxfReal(int gc, double valore) const
{
    // Sixteen decimals, trailing zeros cut but one kept after the point: the library's form.
    char testo[400];
    std::snprintf(testo, sizeof testo, "%.16f", valore);
    if (char* virgola = std::strchr(testo, ','))  // a desktop locale's decimal comma
        *virgola = '.';
    char* punto = std::strchr(testo, '.');
    if (punto) {
        char* fine = testo + std::strlen(testo) - 1;
        while (fine > punto + 1 && *fine == '0')
            *fine-- = '\0';
    }
    dxfString(gc, testo);
}
