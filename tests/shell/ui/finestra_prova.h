#pragma once
// The main window shown offscreen on a fresh install folder of its own, with the user's
// profile kept in the test's folder and a recorder answering the message boxes.
#include "common/fixtures.h"
#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"
#include "platform/ui/form_modale.h"
#include "shell/ui/tquzeto2.h"

#include <QApplication>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The main window whose file dialogs answer from a queue (empty: cancelled).
class TQuzeto2Prova : public TQuzeto2 {
public:
    using TQuzeto2::TQuzeto2;
    std::string scegliFile(const DialogoFile&) override
    {
        if (risposteFile.empty())
            return {};
        std::string r = risposteFile.front();
        risposteFile.pop_front();
        return r;
    }
    std::deque<std::string> risposteFile;
};

struct Finestra : ::testing::Test {
    CartellaTemporanea t;
    RegistratoreUtente ui;
    std::unique_ptr<TQuzeto2Prova> f;
    void SetUp() override
    {
        metodoCalcolo = MetodoCalcolo::statiLimite;
        std::filesystem::create_directories(t / "inst");
        // The start reads and the end writes the profile: it stays in the test's folder.
        setenv("XDG_CONFIG_HOME", (t / "config").c_str(), 1);
        apri();
    }
    // A first start asks the general, CAD and report settings: all three cancelled.
    void apri()
    {
        for (int i = 0; i < 3; ++i)
            gancioTest::pilotaProssima([](FormModale&) {});
        f = std::make_unique<TQuzeto2Prova>(t / "inst/");
        f->show();
        QApplication::processEvents();
        gancioTest::azzera();
    }
    void TearDown() override
    {
        f.reset();
        gancioTest::azzera();
        unsetenv("XDG_CONFIG_HOME");
        metodoCalcolo = MetodoCalcolo::statiLimite;
    }
};
