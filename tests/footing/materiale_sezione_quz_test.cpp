// The archive's material as the section engine reads it.
#include "footing/materiale_sezione_quz.h"

#include "materials/materiale.h"

#include <gtest/gtest.h>

// The foreign codes' lightweight-concrete option: lambda from the typed fct (ACI 318M-08
// 8.6.1) when the material asks it, else the lambda given; both reach the engine.
TEST(MaterialeSezioneQuz, IlLambdaDelCalcestruzzoLeggeroArrivaAlMotore)
{
    for (int daFct : {0, 1}) {
        SCOPED_TRACE(daFct);
        Materiale m;
        m.fctSpecificato = daFct;
        m.lambdaCls = 0.85;
        m.fctd = 12.5;
        MaterialeSezione s = materialeSezioneDa(m, 0, 0);
        EXPECT_EQ(s.lambdaDaFct, daFct);
        EXPECT_DOUBLE_EQ(s.fctSpecificata, 12.5);
        EXPECT_DOUBLE_EQ(s.lambdaMat, 0.85);
    }
}
