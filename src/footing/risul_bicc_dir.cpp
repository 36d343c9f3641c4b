/*
 * Maps the results of one socket direction to and from a fixed block of bytes, and lists the same
 * fields by name for callers that want them readable. The offsets are written once, in campi, and
 * each public method only builds a different visitor and runs it over that list. The object keeps
 * no link to the buffer: a caller passes the start of the block, and offsets count from there,
 * which lets the socket record place two such blocks one after the other.
 */
#include "footing/risul_bicc_dir.h"

#include "footing/immagine_record.h"

namespace {
// R is deduced as const when writing or listing and as non-const when reading, so one list covers
// both directions of the copy. An offset changed here moves the field for writer and reader alike,
// and blocks stored with the old offset would then be read wrongly.
template <class V, class R> void campi(V& c, R& r)
{
    c(0, CAMPO(r.giocoMinSommita));
    c(8, CAMPO(r.altezzaMinAlloggio));
    c(16, CAMPO(r.latoIntBase));
    c(24, CAMPO(r.latoIntSommita));
    c(32, CAMPO(r.latoPilastro));
    c(40, CAMPO(r.latoPilastro2));
    c(48, CAMPO(r.eccMax));
    c(56, CAMPO(r.rapportoAlloggio));
    c(64, CAMPO(r.mEccMax));
    c(72, CAMPO(r.nEccMax));
    c(80, CAMPO(r.giocoBase));
    c(88, CAMPO(r.giocoSommita));
    c(96, CAMPO(r.terzoLatoIntBase));
    c(104, CAMPO(r.terzoLatoIntSommita));
    c(112, CAMPO(r.cmbEccMax));
    c(116, CAMPO(r.famigliaEccMax));
    // Six one-byte flags fill 120 to 125; bytes 126 and 127 belong to no field, and the doubles
    // resume at 128.
    c(120, CAMPO(r.verAlloggio));
    c(121, CAMPO(r.verGiocoBase));
    c(122, CAMPO(r.verGiocoSommita));
    c(123, CAMPO(r.verSpessoreLaterale));
    c(124, CAMPO(r.verSpessoreFrontale));
    c(125, CAMPO(r.verAltezzaMin));
    c(128, CAMPO(r.fSdSup));
    c(136, CAMPO(r.fSdBase));
    c(144, CAMPO(r.mFSdSup));
    c(152, CAMPO(r.vFSdSup));
    c(160, CAMPO(r.nFSdBase));
    c(168, CAMPO(r.mFSdBase));
    c(176, CAMPO(r.vFSdBase));
    c(184, CAMPO(r.angoloPuntone));
    c(192, CAMPO(r.larghPuntone));
    c(200, CAMPO(r.spessPuntone));
    c(208, CAMPO(r.bps));
    c(216, CAMPO(r.bpi));
    c(224, CAMPO(r.hc));
    c(232, CAMPO(r.bTrave));
    c(240, CAMPO(r.hTrave));
    c(248, CAMPO(r.copriferroTrave));
    c(256, CAMPO(r.luceTrave));
    c(264, CAMPO(r.spessLatTrave));
    c(272, CAMPO(r.fRdSup));
    c(280, CAMPO(r.fRdBaseMin));
    c(288, CAMPO(r.ftTiranti));
    // ftTiranti ends at 288 + 8 = 296, so the eight bytes before this field are a gap.
    c(304, CAMPO(r.mResTrave));
    c(312, CAMPO(r.nsRd));
    c(320, CAMPO(r.ncRd));
    c(328, CAMPO(r.caricoTrave));
    c(336, CAMPO(r.mSolTrave));
    c(344, CAMPO(r.nsSd));
    c(352, CAMPO(r.ncSd));
    c(360, CAMPO(r.tensClsTrave));
    c(368, CAMPO(r.tensAccTrave));
    c(376, CAMPO(r.tensAccCompTrave));
    c(384, CAMPO(r.csSup));
    c(392, CAMPO(r.csBase));
    c(400, CAMPO(r.csTiranti));
    c(408, CAMPO(r.csTensCls));
    c(416, CAMPO(r.csTensAcc));
    c(424, CAMPO(r.csTensAccComp));
    c(432, CAMPO(r.csPuntoni));
    c(440, CAMPO(r.cmbFSdSup));
    c(444, CAMPO(r.cmbFSdBase));
    c(448, CAMPO(r.famigliaFSdSup));
    c(452, CAMPO(r.famigliaFSdBase));
    // famigliaFSdBase ends at 456, which leaves 72 bytes without a field. Offsets therefore cannot
    // be worked out by adding up the sizes of the members.
    c(528, CAMPO(r.nBarreFront));
    c(532, CAMPO(r.nBarreFront2));
    c(536, CAMPO(r.areaBarreFront));
    c(544, CAMPO(r.areaBarreFront2));
    c(552, CAMPO(r.nBarreLat));
    c(556, CAMPO(r.nBarreLat2));
    c(560, CAMPO(r.areaBarreLat));
    c(568, CAMPO(r.areaBarreLat2));
    c(576, CAMPO(r.diamBarreVert));
    c(584, CAMPO(r.nBarreVert));
    c(592, CAMPO(r.areaBarreVert));
    c(600, CAMPO(r.nBarrePilastrini));
    c(608, CAMPO(r.areaBarrePilastrini));
    c(616, CAMPO(r.tfs));
    c(624, CAMPO(r.tfi));
    c(632, CAMPO(r.tpi));
    c(640, CAMPO(r.tps));
    c(648, CAMPO(r.fS1));
    c(656, CAMPO(r.fS2));
    c(664, CAMPO(r.nMax));
    c(672, CAMPO(r.mFS1));
    c(680, CAMPO(r.vFS1));
    c(688, CAMPO(r.mFS2));
    c(696, CAMPO(r.vFS2));
    c(704, CAMPO(r.nNMax));
    c(712, CAMPO(r.mNMax));
    c(720, CAMPO(r.vNMax));
    c(728, CAMPO(r.fRdFerriSup));
    c(736, CAMPO(r.fRdClsSup));
    c(744, CAMPO(r.fRdBase));
    c(752, CAMPO(r.fRdLatEsterni));
    c(760, CAMPO(r.fRdLatInterni));
    c(768, CAMPO(r.fRdPilastrini));
    c(776, CAMPO(r.fRdClsLat));
    c(784, CAMPO(r.cs1));
    c(792, CAMPO(r.cs2));
    c(800, CAMPO(r.cs3));
    c(808, CAMPO(r.cs4));
    c(816, CAMPO(r.cs5));
    c(824, CAMPO(r.cs6));
    c(832, CAMPO(r.cs7));
    c(840, CAMPO(r.cmbFS1));
    c(844, CAMPO(r.cmbFS2));
    c(848, CAMPO(r.cmbNMax));
    c(852, CAMPO(r.famigliaFS1));
    c(856, CAMPO(r.famigliaFS2));
    c(860, CAMPO(r.famigliaNMax));
    c(864, CAMPO(r.alfaC));
    c(872, CAMPO(r.dSup));
    c(880, CAMPO(r.zSup));
    c(888, CAMPO(r.cLeva));
    c(896, CAMPO(r.lambda));
    c(904, CAMPO(r.dLat));
    c(912, CAMPO(r.zLat));
    c(920, CAMPO(r.co));
    c(928, CAMPO(r.leva0));
    c(936, CAMPO(r.doLat));
    c(944, CAMPO(r.tfond));
    c(952, CAMPO(r.lambdaO));
    // The last field ends at 960 + 8 = 968, exactly the block size; a further field needs a free
    // gap or a larger dimensione, which would also shift direction B and the tail of the socket
    // image.
    c(960, CAMPO(r.alfa));
}
}

// The caller must provide dimensione writable bytes at p, since no length is passed to check
// against.
void RisulBiccDir::scriviIn(uint8_t* p) const
{
    ScriviImmagine s(p);
    campi(s, *this);
    s.fino(dimensione);
}

// Every listed field is overwritten from the block, and the values are not checked; whether they
// are results at all is decided by the marker of the enclosing record.
void RisulBiccDir::leggiDa(const uint8_t* p)
{
    LeggiImmagine l(p);
    campi(l, *this);
}

CampiNominati RisulBiccDir::campiNominati() const
{
    CampiNominati v;
    ElencaCampi e(v);
    campi(e, *this);
    return v;
}
