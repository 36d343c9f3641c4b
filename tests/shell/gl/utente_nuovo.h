#pragma once
// The per-user folders of a first start, empty, in a temporary folder: the profile and the
// data folders point there while the object lives.
#include "common/fixtures.h"

#include <cstdlib>
#include <filesystem>

struct UtenteNuovo {
    CartellaTemporanea t;

    UtenteNuovo()
    {
        std::filesystem::create_directories(t / "config");
        std::filesystem::create_directories(t / "dati");
        ::setenv("XDG_CONFIG_HOME", (t / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (t / "dati").c_str(), 1);
    }
    ~UtenteNuovo()
    {
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }
    UtenteNuovo(const UtenteNuovo&) = delete;
    UtenteNuovo& operator=(const UtenteNuovo&) = delete;
};
