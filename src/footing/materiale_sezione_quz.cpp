/*
 * Fills the section engine's material from the archive's in one pass of assignments, with no state
 * kept between calls. A plain assignment carries a zero through, while one made through se leaves
 * the engine's default standing. The foreign-code variant runs the same pass first and then
 * overwrites the laws, steel strengths and concrete strains, so whatever it does not overwrite is
 * still the archive's.
 */
#include "footing/materiale_sezione_quz.h"

#include "materials/formule_aci.h"
#include "materials/materiale.h"

MaterialeSezione materialeSezioneDa(const Materiale& m, double tensAmmAcciaio, double tensAmmStaffe)
{
    MaterialeSezione s;
    // Each call passes the field's own current value as altrimenti, so s must still hold its
    // defaults there. A gammaC of 0 or below keeps the default; 1.5 replaces it.
    auto se = [](double v, double altrimenti) { return v > 0 ? v : altrimenti; };
    s.codiceClasseCls = m.codiceClasseCls;
    s.resistenzaCubica = m.rck;
    s.fck = m.fck;
    s.fcd = m.fcd;
    s.fcdDominio = m.fcd;
    s.fcm = m.fcm;
    s.fctk = m.fctk;
    s.fctd = m.fctd;
    s.fctm = m.fctm;
    s.fcfm = m.fcfm;
    s.epsCu = se(m.epsCu, s.epsCu);
    s.epsC2 = se(m.epsC2, s.epsC2);
    s.alfaCc = se(m.alfaCC, s.alfaCc);
    s.gammaC = se(m.gammaC, s.gammaC);
    s.fbd = m.fbd;
    s.leggeCls = m.leggeCls;
    s.esponenteParabola = se(m.espParabola, s.esponenteParabola);
    s.beta1Cls = se(m.beta1, s.beta1Cls);
    s.ec = m.moduloE;
    s.fyk = m.fyk;
    s.fyd = m.fyd;
    s.esAcciaio = se(m.es, s.esAcciaio);
    s.epsUd = se(m.epsSu, s.epsUd);
    s.rapportoFtFy = se(m.coeffK, s.rapportoFtFy);
    s.incrudimento = m.leggeAcciaio;
    s.fywk = m.fyks;
    s.fywd = m.fyds;
    s.tensAmmCls = m.tensAmmCls;
    s.tensAmmAcc = tensAmmAcciaio > 0 ? tensAmmAcciaio : m.tensAmmAcc;
    // Unlike the bars' stress above, this has no fallback to the material: 0 stays 0.
    s.tensAmmStaffe = tensAmmStaffe;
    s.tauC0 = m.tauC0;
    s.tauC1 = m.tauC1;
    s.coeffOmogeneizzazione = se(m.coeffOmog, s.coeffOmogeneizzazione);
    s.tipoCompressione = m.riduzioneTensCls;
    s.dimMinPilastro = se(m.dimMinPilastro, s.dimMinPilastro);
    s.percSogliaTorsione = se(m.percTorLimite, s.percSogliaTorsione);
    s.lambdaDaFct = m.fctSpecificato;
    s.fctSpecificata = m.fctd;
    s.lambdaMat = se(m.lambdaCls, s.lambdaMat);
    s.limiteRadiceFc = m.limitaRadiceFc;
    s.phiCompressione = se(m.phiCompStaffe, s.phiCompressione);
    s.phiSpirale = se(m.phiCompSpirale, s.phiSpirale);
    s.phiTaglio = se(m.phiTaglio, s.phiTaglio);
    s.pesoSpecifico = se(m.pesoSpecifico, s.pesoSpecifico);
    return s;
}

MaterialeSezione materialeSezioneEstera(const Materiale& m)
{
    // The zeros leave tensAmmAcc at the material's value and tensAmmStaffe at 0.
    MaterialeSezione s = materialeSezioneDa(m, 0, 0);
    // The block 0.85 f'c the report prints (ACI 318M-08 10.2.7), bars that stress no more
    // than fy past yield (10.2.4).
    s.leggeCls = 0;
    s.incrudimento = 0;
    // Characteristic and design strengths are made equal, so no partial factor remains between
    // them.
    s.fyk = s.fyd = aci::fy(m);
    s.fywk = s.fywd = aci::fyt(m);
    s.esAcciaio = aci::moduloAcciaio();
    const aci::DeformazioniCls e = aci::deformazioniCls(m.fck);
    s.epsCu = e.epsCu;
    s.epsC2 = e.epsC2;
    s.esponenteParabola = e.esponente;
    return s;
}
