#include "footing/risul_bicc_dir.h"

#include "footing/immagine_record.h"

namespace {
template <class V, class R> void campi(V& c, R& r)
{
    c(0, r.giocoMinSommita);
    c(8, r.altezzaMinAlloggio);
    c(16, r.latoIntBase);
    c(24, r.latoIntSommita);
    c(32, r.latoPilastro);
    c(40, r.latoPilastro2);
    c(48, r.eccMax);
    c(56, r.rapportoAlloggio);
    c(64, r.mEccMax);
    c(72, r.nEccMax);
    c(80, r.giocoBase);
    c(88, r.giocoSommita);
    c(96, r.terzoLatoIntBase);
    c(104, r.terzoLatoIntSommita);
    c(112, r.cmbEccMax);
    c(116, r.famigliaEccMax);
    c(120, r.verAlloggio);
    c(121, r.verGiocoBase);
    c(122, r.verGiocoSommita);
    c(123, r.verSpessoreLaterale);
    c(124, r.verSpessoreFrontale);
    c(125, r.verAltezzaMin);
    c(128, r.fSdSup);
    c(136, r.fSdBase);
    c(144, r.mFSdSup);
    c(152, r.vFSdSup);
    c(160, r.nFSdBase);
    c(168, r.mFSdBase);
    c(176, r.vFSdBase);
    c(184, r.angoloPuntone);
    c(192, r.larghPuntone);
    c(200, r.spessPuntone);
    c(208, r.bps);
    c(216, r.bpi);
    c(224, r.hc);
    c(232, r.bTrave);
    c(240, r.hTrave);
    c(248, r.copriferroTrave);
    c(256, r.luceTrave);
    c(264, r.spessLatTrave);
    c(272, r.fRdSup);
    c(280, r.fRdBaseMin);
    c(288, r.ftTiranti);
    c(304, r.mResTrave);
    c(312, r.nsRd);
    c(320, r.ncRd);
    c(328, r.caricoTrave);
    c(336, r.mSolTrave);
    c(344, r.nsSd);
    c(352, r.ncSd);
    c(360, r.tensClsTrave);
    c(368, r.tensAccTrave);
    c(376, r.tensAccCompTrave);
    c(384, r.csSup);
    c(392, r.csBase);
    c(400, r.csTiranti);
    c(408, r.csTensCls);
    c(416, r.csTensAcc);
    c(424, r.csTensAccComp);
    c(432, r.csPuntoni);
    c(440, r.cmbFSdSup);
    c(444, r.cmbFSdBase);
    c(448, r.famigliaFSdSup);
    c(452, r.famigliaFSdBase);
    c(528, r.nBarreFront);
    c(532, r.nBarreFront2);
    c(536, r.areaBarreFront);
    c(544, r.areaBarreFront2);
    c(552, r.nBarreLat);
    c(556, r.nBarreLat2);
    c(560, r.areaBarreLat);
    c(568, r.areaBarreLat2);
    c(576, r.diamBarreVert);
    c(584, r.nBarreVert);
    c(592, r.areaBarreVert);
    c(600, r.nBarrePilastrini);
    c(608, r.areaBarrePilastrini);
    c(616, r.tfs);
    c(624, r.tfi);
    c(632, r.tpi);
    c(640, r.tps);
    c(648, r.fS1);
    c(656, r.fS2);
    c(664, r.nMax);
    c(672, r.mFS1);
    c(680, r.vFS1);
    c(688, r.mFS2);
    c(696, r.vFS2);
    c(704, r.nNMax);
    c(712, r.mNMax);
    c(720, r.vNMax);
    c(728, r.fRdFerriSup);
    c(736, r.fRdClsSup);
    c(744, r.fRdBase);
    c(752, r.fRdLatEsterni);
    c(760, r.fRdLatInterni);
    c(768, r.fRdPilastrini);
    c(776, r.fRdClsLat);
    c(784, r.cs1);
    c(792, r.cs2);
    c(800, r.cs3);
    c(808, r.cs4);
    c(816, r.cs5);
    c(824, r.cs6);
    c(832, r.cs7);
    c(840, r.cmbFS1);
    c(844, r.cmbFS2);
    c(848, r.cmbNMax);
    c(852, r.famigliaFS1);
    c(856, r.famigliaFS2);
    c(860, r.famigliaNMax);
    c(864, r.alfaC);
    c(872, r.dSup);
    c(880, r.zSup);
    c(888, r.cLeva);
    c(896, r.lambda);
    c(904, r.dLat);
    c(912, r.zLat);
    c(920, r.co);
    c(928, r.leva0);
    c(936, r.doLat);
    c(944, r.tfond);
    c(952, r.lambdaO);
    c(960, r.alfa);
}
}

void RisulBiccDir::scriviIn(uint8_t* p) const
{
    ScriviImmagine s(p);
    campi(s, *this);
}

void RisulBiccDir::leggiDa(const uint8_t* p)
{
    LeggiImmagine l(p);
    campi(l, *this);
}
