#include "shell/file_dati_lavoro.h"

#include "foundation/base_file.h"
#include "platform/file_bin.h"

#include <vector>

std::array<VoceLavoro*, 6> FileDatiLavoro::vociIniziali()
{
    return {&voci_.vari, &voci_.forma, &voci_.dime, &voci_.arma, &voci_.soll[2], &voci_.prez};
}

std::array<FileDatiLavoro::VoceDopoMarcatore, 10> FileDatiLavoro::vociDopoMarcatore()
{
    return {{{&voci_.soll[3], 0},
             {&voci_.soll[4], 0},
             {&voci_.soll[0], 0},
             {&voci_.soll[1], 0},
             {&voci_.sismici, 124},
             {&voci_.bicchiere, 125},
             {&voci_.materiali, 126},
             {&voci_.soll[5], 127},
             {&voci_.soll[6], 127},
             {&voci_.soll[7], 127}}};
}

int FileDatiLavoro::scrivi(FileBin& f)
{
    scriviRecord(f);
    return f.fallito() ? 0 : 1;
}

void FileDatiLavoro::scriviRecord(FileBin& f)
{
    if (voci_.scriviMaterialiVecchi)
        voci_.scriviMaterialiVecchi(f);
    for (VoceLavoro* v : vociIniziali())
        v->record->scriviDati(f);
    f.scriviZeri(4 * 4 + 3 * 8);
    f.scriviDouble(marcatore);
    f.scriviInt32(layoutCorrente);
    for (const auto& d : vociDopoMarcatore())
        d.voce->record->scriviDati(f);
}

namespace {
// Room for a job with every load table full: growing the image write by write costs
// far more than reserving it once.
constexpr size_t capacitaIstantanea = size_t{2} << 20;
}

int FileDatiLavoro::leggi(FileBin& f)
{
    return leggiERipristina(f, false);
}

int FileDatiLavoro::prova(FileBin& f)
{
    return leggiERipristina(f, true);
}

int FileDatiLavoro::leggiERipristina(FileBin& f, bool sempre)
{
    // What the job holds now, to put back should the file prove damaged half-way.
    FileBin istantanea = FileBin::inMemoria(capacitaIstantanea);
    scriviRecord(istantanea);
    std::vector<std::function<void()>> rimetti;
    auto conserva = [&](VoceLavoro& v) {
        if (v.conserva)
            rimetti.push_back(v.conserva());
    };
    for (VoceLavoro* v : vociIniziali())
        conserva(*v);
    for (const auto& d : vociDopoMarcatore())
        conserva(*d.voce);
    rifiutati_.clear();
    const int letto = leggiRecord(f) && valoriAmmessi() ? 1 : 0;
    if (letto && !sempre)
        return 1;
    FileBin ripristino = FileBin::daByte(istantanea.byte());
    leggiRecord(ripristino);
    for (const auto& r : rimetti)
        r();
    return letto;
}

// Checked once every record is read: the records put back on a refusal are not checked.
bool FileDatiLavoro::valoriAmmessi()
{
    for (VoceLavoro* v : vociIniziali())
        v->record->valoriRifiutati(rifiutati_);
    for (const auto& d : vociDopoMarcatore())
        d.voce->record->valoriRifiutati(rifiutati_);
    return rifiutati_.empty();
}

bool FileDatiLavoro::leggiVoce(VoceLavoro& v, FileBin& f)
{
    return v.record->leggiDati(f) != 0 && !f.fallito();
}

int FileDatiLavoro::leggiRecord(FileBin& f)
{
    if (voci_.leggiMaterialiVecchi)
        voci_.leggiMaterialiVecchi(f);
    if (f.fallito())
        return 0;
    for (VoceLavoro* v : vociIniziali())
        if (!leggiVoce(*v, f))
            return 0;
    if (!f.salta(4 * 4 + 3 * 8))
        return 0;
    // The oldest layout ends here. Anything else must be the marker and a known layout
    // number; a layout older than the current one must end where it promises: a damaged
    // byte would otherwise pass for an older layout and drop the records after it.
    const bool senzaMarcatore = f.fineFile();
    int32_t layout = 0;
    if (!senzaMarcatore && !leggiMarcatore(f, layout))
        return 0;
    for (const auto& d : vociDopoMarcatore()) {
        if (!senzaMarcatore && layout >= d.daLayout) {
            if (!leggiVoce(*d.voce, f))
                return 0;
        } else if (d.voce->nuovoLavoro) {
            d.voce->nuovoLavoro();
        }
    }
    return layout == layoutCorrente || f.fineFile() ? 1 : 0;
}

bool FileDatiLavoro::leggiMarcatore(FileBin& f, int32_t& layout)
{
    double m = 0;
    return f.leggiDouble(m) && m == marcatore && f.leggiInt32(layout) && layout >= primoLayout
        && layout <= layoutCorrente;
}

void FileDatiLavoro::datiDefault()
{
    for (VoceLavoro* v : {&voci_.sismici, &voci_.arma, &voci_.forma, &voci_.dime, &voci_.vari,
                          &voci_.bicchiere})
        if (v->nuovoLavoro)
            v->nuovoLavoro();
    for (int i : {2, 3, 4, 0, 1, 5, 6, 7})
        if (voci_.soll[i].nuovoLavoro)
            voci_.soll[i].nuovoLavoro();
    if (voci_.prez.nuovoLavoro)
        voci_.prez.nuovoLavoro();
    // The materials saved as defaults: the archives are loaded by now, so a saved name the
    // archive lost falls back to the built-in material.
    if (voci_.materiali.nuovoLavoro)
        voci_.materiali.nuovoLavoro();
}
