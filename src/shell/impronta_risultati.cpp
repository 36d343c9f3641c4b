#include "shell/impronta_risultati.h"

#include "data/armatura_direzione.h"
#include "data/dati_arma_quz.h"
#include "data/dati_form.h"
#include "footing/verifica_dati.h"
#include "footing/versione_calcolo.h"
#include "foundation/globali.h"
#include "foundation/impronta.h"
#include "foundation/metodo_configurato.h"
#include "foundation/proprietario.h"
#include "materials/dati_mate2.h"
#include "materials/materiale.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"
#include "seismic/coefficienti_sismici.h"
#include "seismic/dati_sismici2.h"
#include "shell/file_dati_lavoro.h"
#include "shell/vista_lavoro.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace impronta_risultati {

namespace {

std::string percorso(const Proprietario& lavoro)
{
    return lavoro.dirDatiLavoro + nomeFile;
}

// An archive element as the archive stores it; a missing one only by its name, so that
// creating it later changes the fingerprint too.
void scriviElemento(FileBin& f, ElemBase2* elemento, const std::string& nome)
{
    f.scriviUint8(elemento ? 1 : 0);
    if (elemento)
        elemento->scriviDatiElementoVar(f);
    else
        f.scriviTesto(nome, ElemBase2::lunghezzaNome + 1);
}

// The values the documents leave in the bar record (the drawing's marks and lengths, its
// first bend positions, the value copied from the results) are no data of the calculation:
// they are set aside while the fingerprint is taken, so that writing the report or opening
// the drawing never makes the results look older than the data.
class SenzaValoriDeiDocumenti {
public:
    explicit SenzaValoriDeiDocumenti(DatiArmaQuz* arma) : arma_(arma)
    {
        if (!arma_)
            return;
        salvati_ = *arma_;
        for (ArmaturaDirezione* d : {&arma_->armaturaX, &arma_->armaturaY}) {
            d->posStaffoni = d->posDritti = d->posPiegTaglio = d->posPiegPunz = 0;
            d->lungStaffoni = d->lungDritti = d->lungPiegTaglio = d->lungPiegPunz = 0;
            d->tabTaglio1[0] = d->tabTaglio2[0] = 0;
        }
        arma_->posFerriL = 0;
        arma_->lungFerriL = arma_->lungFerriRipresa = arma_->valoreRisultati = 0;
        // The socket's drawing marks and measures its bars as well.
        for (ArmaturaBicchiere* b : {&arma_->barreBicc1, &arma_->barreBicc2}) {
            b->posVertPilastrini = b->posVertPareti = 0;
            b->posOrizz1 = b->posOrizz2 = b->posOrizz3 = b->posOrizz4 = 0;
            b->lungVertPareti = b->lungVertPilastrini = 0;
            b->lungOrizz1 = b->lungOrizz2 = b->lungOrizz3 = b->lungOrizz4 = 0;
        }
        DatiBicc& d = arma_->datiBicc;
        d.posOrizzInfA = d.posOrizzInfB = 0;
        d.lungOrizzInfA = d.lungOrizzInfB = 0;
    }
    ~SenzaValoriDeiDocumenti()
    {
        if (arma_)
            *arma_ = salvati_;
    }
    SenzaValoriDeiDocumenti(const SenzaValoriDeiDocumenti&) = delete;
    SenzaValoriDeiDocumenti& operator=(const SenzaValoriDeiDocumenti&) = delete;

private:
    DatiArmaQuz* arma_;
    DatiArmaQuz salvati_{nullptr};
};

}  // namespace

std::string calcola(Proprietario& lavoro)
{
    return calcola(lavoro, metodoConfigurato());
}

std::string calcola(Proprietario& lavoro, MetodoCalcolo metodo)
{
    FileBin f = FileBin::inMemoria();
    {
        SenzaValoriDeiDocumenti senza(lavoro.datiArma);
        FileDatiLavoro::di(lavoro).scrivi(f);
    }
    f.scriviInt32(numeroMetodoCalcolo(metodo));
    // Which seismic factors are typed: 1 for all three, as before each could be typed on
    // its own, so that older results stay current; a part of them past 8.
    const uint8_t digitati = lavoro.datiSismici ? lavoro.datiSismici->fattoriZDigitati : 0;
    f.scriviUint8(digitati == digitatiTutti ? 1 : digitati == 0 ? 0 : static_cast<uint8_t>(8 + digitati));
    if (lavoro.datiMate) {
        const VistaLavoro vista = vistaLavoro(lavoro);
        scriviElemento(f, materialeFondazione(vista), lavoro.datiMate->nomeMaterialeFondazione);
        scriviElemento(f, materialeBicchiere(vista), lavoro.datiMate->nomeMaterialeBicchiere);
    }
    if (lavoro.datiForm) {
        const std::string& sezione = lavoro.datiForm->nomeSezione;
        scriviElemento(f, lavoro.gestFormaSez ? lavoro.gestFormaSez->cercaNome(sezione) : nullptr, sezione);
    }
    return improntaEsadecimale(fnv1a(f.byte().data(), f.byte().size())) + marcaVersione();
}

std::string marcaVersione()
{
    return ":c" + std::to_string(versioneCalcolo);
}

std::string versioneDi(const std::string& impronta)
{
    const size_t marca = impronta.find(':');
    return marca == std::string::npos ? std::string() : impronta.substr(marca);
}

bool registra(Proprietario& lavoro)
{
    const std::string impronta = calcola(lavoro);
    return scriviFileSicuri({{percorso(lavoro), [&](FileBin& f) {
                                  f.scriviByte(impronta.data(), impronta.size());
                                  return true;
                              }}});
}

std::string percorsoAccantonato(const Proprietario& lavoro)
{
    return percorsoTemporaneo(percorso(lavoro));
}

// A rename within the folder, left to the next flush of the folder: the file system keeps
// the order of a folder's changes, and the results' files are flushed in place after it.
bool accantona(const Proprietario& lavoro)
{
    std::error_code ec;
    fs::rename(percorso(lavoro), percorsoAccantonato(lavoro), ec);
    return !ec;
}

void rimetti(const Proprietario& lavoro)
{
    rinominaFile(percorsoAccantonato(lavoro), percorso(lavoro));
}

bool presente(const Proprietario& lavoro)
{
    return std::ifstream(percorso(lavoro)).good();
}

std::string registrata(const Proprietario& lavoro)
{
    return documenti_scritti::risultatiDellaCartella(lavoro.dirDatiLavoro);
}

bool aggiornati(Proprietario& lavoro)
{
    const std::string letta = registrata(lavoro);
    return !letta.empty() && letta == calcola(lavoro);
}

bool soloDellAltroMetodo(Proprietario& lavoro)
{
    const std::string letta = registrata(lavoro);
    return !letta.empty() && letta == calcola(lavoro, altroMetodo(metodoConfigurato()));
}

bool dellaVersionePrecedente(const Proprietario& lavoro)
{
    const std::string letta = registrata(lavoro);
    return !letta.empty() && versioneDi(letta) != marcaVersione();
}

}  // namespace impronta_risultati
