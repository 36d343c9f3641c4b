#pragma once
// A job whose footing was designed: its records, the section and material archives and
// the drawing they build, with a reader of the drawing's DXF through ezdxf.
#include "common/fixtures.h"
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_vari.h"
#include "drawing/dati_cad.h"
#include "drawing/disegno.h"
#include "data/bicchiere_elem_quze.h"
#include "data/contorno_pilastro.h"
#include "foundation/globali.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "output/esec_quzet.h"
#include "sections/gest_forma_sez.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct PrincipaleCantiere : PrincipaleEsecutivo {
    std::string cartella, nome = "plinto";
    std::string dirDatiLavoro() const override { return cartella; }
    std::string nomeLavoro() const override { return nome; }
    void scriviConfigurazione() override {}
    void mostraSchizzo() override {}
    void invalida() override {}
};

class Cantiere : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { metodoCalcolo = metodoPrima; }
    // Parallelepiped 140 x 140 x 40 cm, column 30 x 30 off centre along x, straight bars.
    void parallelepipedo();
    // Truncated pyramid with shear and punching bent bars and a socket.
    void troncoDiPiramide();
    int costruisci() { return esec.costruisciDisegno(0); }
    // Every text of the DXF 2000 file as "LAYER|text", the diameter sign back to '@',
    // measured dimensions as their value; the audit's error count first, the layers next.
    std::vector<std::string> letturaDxf(float versione = 2000);

    MetodoCalcolo metodoPrima = metodoCalcolo;
    int flag1 = 0, flag2 = 0;
    ProprietarioProva p;
    GestMateriali materiali{&p};
    GestFormaSez sezioni{&p};
    DatiMate2 mate{&p};
    DatiForm form{&p, &flag1, &flag2};
    DatiDime dime{&p, &form, &flag2, &flag1};
    BicchiereElemQuze bicchiere{&p, &flag2};
    DatiArmaQuz arma{&p};
    DatiVari vari{&p};
    DatiCad cad{nullptr, 0};
    Disegno disegno{nullptr, nullptr, nullptr, nullptr};
    PrincipaleCantiere principale;
    Materiale* materiale = nullptr;
    EsecQuzet esec{&principale, &cad, &disegno, nullptr,
                   RecordEsecQuzet{&form, &dime, &bicchiere, &mate, &arma, &vari, &materiali,
                                   [this](std::vector<double>& x, std::vector<double>& y) {
                                       return contornoPilastroDisegno(&sezioni, form, x, y);
                                   }}};
};

bool contiene(const std::vector<std::string>& righe, const std::string& riga);
