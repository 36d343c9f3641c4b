#pragma once
// A main form without a window: the file dialogs answer from a queue, everything the
// screen would show is recorded.
#include "common/fixtures.h"
#include "foundation/globali.h"
#include "platform/file_bin.h"
#include "shell/prog_quzeto.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class FormaProva : public ProgQuzeto {
public:
    explicit FormaProva(const CartellaTemporanea& radice)
    {
        nomeProgramma = "Quzeto";
        dirProgramma = radice / "inst/";
        std::filesystem::create_directories(dirProgramma);
        inizializza();
    }
    std::string scegliFile(const DialogoFile& d) override
    {
        dialoghi.push_back(d);
        if (risposteFile.empty())
            return {};
        std::string r = risposteFile.front();
        risposteFile.pop_front();
        return r;
    }
    void mostraMessaggio(int testo, int ms) override { messaggi.push_back({testo, ms}); }
    bool scriviConfigurazione() override { ++configurazioniScritte; return true; }
    void esci() override { ++uscite; }
    // Data dialogs: recorded, and answered with esitoDialoghi (cancelled unless a test says).
    int apriDialogoDati(DialogoDati d) override
    {
        dialoghiDati.push_back(d);
        return esitoDialoghi;
    }
    int esitoDialoghi = 2;
    // The fixed-dimensions question: recorded as asked, and answered by the test's step
    // (OK with the values unchanged unless a test says).
    bool chiediDimensioniFisse(DomandaDimensioniFisse& d) override
    {
        domandeDimFisse.push_back(d);
        return rispostaDimFisse ? rispostaDimFisse(d) : true;
    }
    std::vector<DomandaDimensioniFisse> domandeDimFisse;
    std::function<bool(DomandaDimensioniFisse&)> rispostaDimFisse;
    void mostraMenuCalcoli() override { ++menuCalcoli; }
    // The report writer and the construction drawing, when the test gives them.
    OutQuzetRtf* relazione() override { return relazioneProva; }
    EsecBase* esecutivo() override { return esecutivoProva; }

    std::deque<std::string> risposteFile;
    std::vector<DialogoFile> dialoghi;
    std::vector<std::pair<int, int>> messaggi;
    int configurazioniScritte = 0;
    int uscite = 0;
    std::vector<DialogoDati> dialoghiDati;
    int menuCalcoli = 0;
    OutQuzetRtf* relazioneProva = nullptr;
    EsecBase* esecutivoProva = nullptr;
};

// A named job on disk: the empty job file and its work folder with a data file.
inline std::string creaLavoro(ProgGen& f, const std::string& cartella, const std::string& nome)
{
    std::filesystem::create_directories(cartella);
    f.fileLavoro = cartella + nome + ".quz";
    f.dirLavoro = cartella;
    f.nomeLavoro = nome;
    f.dirDatiLavoro = cartella + nome + ".lav/";
    std::filesystem::create_directories(f.dirDatiLavoro);
    f.salvaDatiLavoro();
    return f.fileLavoro;
}

// A main form whose data file holds one number.
class FormaConDati : public FormaProva {
public:
    using FormaProva::FormaProva;
    void scriviDatiLavoro(FileBin& f) override { f.scriviDouble(valore); }
    int leggiDatiLavoro(FileBin& f) override
    {
        double v = f.reale64();
        if (f.fallito())
            return 0;
        valore = v;
        return 1;
    }
    double valore = 1.5;
};
