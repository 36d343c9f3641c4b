#pragma once
// The manager of a list of named elements: it owns them, keeps them in alphabetical or id
// order, finds them by name and by id, and saves and loads them as an archive file whose
// extension is the manager's type code.
#include <memory>
#include <string>
#include <vector>

#include "foundation/elem_base2.h"

class FileBin;
class Proprietario;

class GestElemBase2 {
public:
    static constexpr int passoIndice = 50;

    explicit GestElemBase2(Proprietario* proprietario, int ordinato = 0);
    virtual ~GestElemBase2();
    GestElemBase2(const GestElemBase2&) = delete;
    GestElemBase2& operator=(const GestElemBase2&) = delete;

    // Archive files; an empty path means the default one, "dati.<type code>" in the job's
    // work folder. The readers give -1 at the end of the file or when it cannot be opened,
    // 0 when the file was not read whole. In the marked layout an entry its element refuses
    // is left out and the reading goes on (text 20793 names them), an entry that cannot be
    // read stops it (text 20794); every element read is kept. The writers give 1, or 0
    // after saying why the file cannot be written (erroreScritturaFile; an old file is then
    // kept whole).
    // A file read in part is rewritten only after the user agrees (question 20795): the
    // elements not read would be lost; 0 when the user does not.
    virtual int leggiArchivio(const std::string& percorso = "");
    virtual int scriviArchivio(const std::string& percorso = "");
    virtual int scriviArchivioNew(const std::string& percorso = "");
    virtual int leggiArchivioNew(const std::string& percorso = "");
    // scriviArchivio without the elements a job brought (copiaDelLavoro): the user's own
    // archive of the library folder.
    int scriviArchivioUtente(const std::string& percorso);
    // Removes the elements a job brought, when another job is opened.
    void eliminaCopieDelLavoro();
    // Elements without markers from an open file, or none: 1 when any was read, else -1.
    virtual int leggiElementi(FileBin* f);
    virtual void scriviElementi(FileBin& f);
    virtual ElemBase2* elementoDaID(int id) const;
    // A new, unlinked element of the manager's kind.
    virtual std::unique_ptr<ElemBase2> getNewPoint();
    virtual int idCorrente() const;   // 0 when there is no current element
    virtual int scriviDatiStandard(FileBin& f);
    virtual int leggiDatiStandard(FileBin& f);
    virtual int controllaStandard();

    // Layout by type code: the marked one for the archive kinds of the desktop program.
    static bool usaLayoutMarcato(const std::string& codiceTipo);
    // Reads or writes in the layout of this manager's type code.
    int leggiArchivioTipo(const std::string& percorso);
    int scriviArchivioTipo(const std::string& percorso);
    std::string percorsoDefault() const;

    // Takes the element: sorted by name or by id. 1, or 0 when refused (element deleted).
    int inserisci(std::unique_ptr<ElemBase2> elemento);
    int inserisciOrdinato(std::unique_ptr<ElemBase2> elemento);
    int insertElID(std::unique_ptr<ElemBase2> elemento);
    // Right after the first element with that name (any case), or at the end.
    int inserisciDopo(std::unique_ptr<ElemBase2> elemento, const std::string& nome);
    // A new element of the manager's kind named nome, linked as inserisciDopo does (after
    // the element named dopo, or at the end); null when the manager makes none.
    ElemBase2* aggiungiDopo(const std::string& nome, const std::string& dopo);
    void aggiornaIndice(ElemBase2* elemento);

    // The element of exactly that name, else the first of that name in any case.
    ElemBase2* cercaNome(const std::string& nome) const;
    bool eliminaNome(const std::string& nome);              // exact case
    bool eliminaElemento(ElemBase2* elemento);
    bool elimina(ElemBase2* elemento, ElemBase2* precedente);
    void svuota();
    bool vuoto() const { return conta_ == 0; }
    void calcMaxID();
    // Gives each element the id of its place in the list, from 1: the numbers the archive
    // browser shows. A sorted archive is numbered so once read, whatever ids its file held
    // or the order its elements came in, so that written again it is written the same.
    void numeraInOrdine();
    // Exchange the data and names of the element at a 1-based position and its neighbour.
    void spostaSu(int posizione);
    void spostaGiu(int posizione);
    // The names in list order (what a combo box of the archive lists).
    std::vector<std::string> nomi() const;

    ElemBase2* primo() const { return primo_; }
    int conta() const { return conta_; }
    int maxID() const { return maxID_; }
    int capacitaIndice() const { return static_cast<int>(indice_.size()); }
    bool ordinato() const { return ordinato_ != 0; }
    Proprietario* proprietario() const { return proprietario_; }

    // After a read (leggiArchivio): the names of the entries left out as damaged, and
    // whether the reading stopped at one it could not read.
    const std::vector<std::string>& rifiutatiUltimaLettura() const { return rifiutati_; }
    bool letturaFermata() const { return fermata_; }
    // false: a file read in part is not told (texts 20793, 20794); the caller tells it.
    bool avvisaLetturaParziale = true;

    ElemBase2* corrente = nullptr;
    GestElemBase2* filtro = nullptr;   // when set, only ids it holds are kept on reading
    std::string titolo;
    std::string codiceTipo;            // three characters, also the file extension

protected:
    Proprietario* proprietario_;

private:
    bool accettato(const ElemBase2& e) const;
    void segnalaLetturaParziale(const std::string& dove, const std::vector<std::string>& rifiutati,
                                bool fermata);
    bool riscritturaConsentita(const std::string& dove);
    int scriviMarcati(const std::string& percorso, bool copieDelLavoro);
    void collegaDopo(ElemBase2* precedente, ElemBase2* e);
    void scambiaDati(ElemBase2* a, ElemBase2* b);
    void ricostruisciIndice();
    ElemBase2* aPosizione(int posizione) const;

    ElemBase2* primo_ = nullptr;
    int conta_ = 0;
    int maxID_ = 0;
    int ordinato_;
    std::vector<ElemBase2*> indice_;
    std::string letturaParziale_;   // the file last read in part, until it may be rewritten
    std::vector<std::string> rifiutati_;
    bool fermata_ = false;
};
