// The zip import's unpacking: whatever the archive holds lands in the one folder given,
// and only there, and none of the program's own temporaries or lists.
#include "fuzz/comune_fuzz.h"
#include "shell/cartelle_lavoro.h"
#include "shell/zip_lavoro.h"

#include <filesystem>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    preparaFuzz();
    const std::string zip = fileFuzz(dati, n, "lavoro.zip");
    const fs::path cartella = cartellaFuzz() + "estratto";
    std::error_code ec;
    fs::remove_all(cartella, ec);
    fs::create_directories(cartella, ec);
    estraiLavoro(zip, cartella.string() + "/");
    for (const auto& voce : fs::directory_iterator(cartellaFuzz(), ec))
        verificaFuzz(voce.path().filename() == "lavoro.zip" || voce.path().filename() == "estratto",
                     "an entry landed outside the folder");
    for (const auto& voce : fs::directory_iterator(cartella, ec))
        verificaFuzz(!nomeProvvisorio(voce.path().filename().string()), "a temporary or a list was unpacked");
    fs::remove_all(cartella, ec);
    return 0;
}
