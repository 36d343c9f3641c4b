/*
 * Turns rich text into a DocumentoRtf in one pass. leggi splits the input into braces, control
 * words and characters: braces save and restore the group state st_, words change that state or
 * close a unit, and characters go where the current destination sends them. Body text gathers in
 * par_ and moves on through cella_, riga_ and tab_ into doc_, so the closing steps must run in
 * that order. Text outside tables goes from par_ straight to doc_, and a footer borrows par_ until
 * its group ends.
 */
#include "editor/lettore_rtf.h"

#include "editor/font_simbolo.h"
#include "editor/testo_codifiche.h"

#include <algorithm>
#include <climits>
#include <cctype>
#include <map>
#include <set>
#include <tuple>

namespace {

// Where the characters of a group go: the document's text, a font name, the colour table, a
// picture's hex digits, a field's instruction, or nowhere.
enum class Destinazione { Testo, Font, Colori, Immagine, Istruzione, Salta };

// What an opening brace saves and its closing brace brings back. Paragraph properties are in it
// too, so an alignment set inside a group ends with that group.
struct StatoGruppo {
    Destinazione destinazione = Destinazione::Testo;
    int font = -1;  // -1: the default font
    int colore = 0;
    int mezziPunti = 24;
    bool grassetto = false, corsivo = false, sottolineato = false;
    int allineamento = allSinistra;
    bool inTabella = false;
    bool piede = false;    // inside the page footer
    int saltaUnicode = 1;  // characters of fallback after \uN
};

struct ImmagineInLettura {
    std::string formato;
    std::string esadecimale;
    std::vector<uint8_t> binario;
    int larghezzaPixel = 0, altezzaPixel = 0, larghezzaTwip = 0, altezzaTwip = 0;
    int scalaX = 100, scalaY = 100;
};

// Groups nested deeper than this are read as skipped text: no real document needs them
// and a damaged file must not make the reader keep one state per brace.
constexpr size_t profonditaMassima = 200;

// The footer of every page ("\footer", or "\footerr" of a document without facing pages)
// is read; those of left or first pages only, and headers, are not.
const std::set<std::string_view> destinazioniSaltate = {
    "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footerl",
    "footerf", "footnote", "listtable", "listoverridetable", "revtbl",
    "rsidtbl", "objdata", "nonshppict", "themedata", "colorschememapping",
    "latentstyles", "datastore", "xmlnstbl", "generator", "pgdsctbl", "filetbl"};

class LettoreRtf {
public:
    explicit LettoreRtf(std::string_view testo) : in_(testo) {}
    DocumentoRtf leggi();

private:
    void parolaControllo(std::string_view parola, bool conParametro, long parametro);
    void simboloControllo(char c);
    void apriGruppo();
    void chiudiGruppo();
    void carattere(unsigned char c);
    void testoUtf8(const std::string& t);
    void codiceUnicode(long n);
    void fineParagrafo();
    void fineCella();
    void fineRiga();
    void chiudiTabella();
    void chiudiImmagine();
    void numeroPagina();
    bool paginazione(std::string_view p, long par);
    bool formattazione(std::string_view p, bool conPar, long par);
    bool tabella(std::string_view p, long par);
    bool immagine(std::string_view p, long par);
    FormatoCarattere formatoCorrente() const;
    const std::string& nomeFontCorrente() const;
    bool inTesto() const { return st_.destinazione == Destinazione::Testo && saltati_ == 0; }

    std::string_view in_;
    size_t pos_ = 0;
    std::vector<StatoGruppo> pila_;
    StatoGruppo st_;
    size_t saltati_ = 0;           // groups opened beyond the depth limit
    int daSaltare_ = 0;            // fallback characters still to skip after \uN
    bool asteriscoVisto_ = false;  // "\*" seen: the next destination may be skipped
    bool inizioGruppo_ = false;    // nothing read yet in the group just opened
    int fontDefault_ = 0;
    std::map<int, std::string> font_;
    int fontInLettura_ = 0;
    std::string nomeFont_;
    std::vector<uint32_t> colori_;
    int rosso_ = 0, verde_ = 0, blu_ = 0;
    ImmagineInLettura img_;
    // The depth of pila_ when "\pict" was met: only the brace closing that depth ends the picture,
    // not that of a group inside it.
    size_t profonditaImmagine_ = 0;
    unsigned surrogatoAlto_ = 0;  // the first half of a character beyond 16 bits
    std::string istruzione_;      // the instruction of the field being read
    Paragrafo parCorpo_;          // the body's paragraph left open by a footer
    int primoNumero_ = 1;
    bool primaSenza_ = false;

    DocumentoRtf doc_;
    Paragrafo par_;
    Tabella tab_;
    std::vector<Cella> riga_;
    Cella cella_;
    std::vector<int> bordiCelle_;
    std::vector<std::optional<uint32_t>> sfondiCelle_;
    std::optional<uint32_t> sfondoInAttesa_;
    std::vector<std::optional<uint32_t>> coloriBordoCelle_;
    std::optional<uint32_t> bordoInAttesa_;
    // A cell's properties come before its right border, which closes them.
    std::vector<std::pair<Unione, Unione>> unioniCelle_;
    std::pair<Unione, Unione> unioneInAttesa_;
    int allineamentoTabella_ = allSinistra;
};

DocumentoRtf LettoreRtf::leggi()
{
    while (pos_ < in_.size()) {
        char c = in_[pos_++];
        if (c == '{') {
            apriGruppo();
        } else if (c == '}') {
            chiudiGruppo();
        } else if (c == '\\') {
            if (pos_ >= in_.size())
                break;
            char d = in_[pos_];
            if (!std::isalpha(static_cast<unsigned char>(d))) {
                ++pos_;
                simboloControllo(d);
                continue;
            }
            size_t inizio = pos_;
            // A word takes at most 32 letters; those beyond are read as plain characters.
            while (pos_ < in_.size() && pos_ - inizio < 32 && std::isalpha(static_cast<unsigned char>(in_[pos_])))
                ++pos_;
            std::string_view parola = in_.substr(inizio, pos_ - inizio);
            bool negativo = false, conParametro = false;
            long parametro = 0;
            if (pos_ < in_.size() && in_[pos_] == '-') {
                negativo = true;
                ++pos_;
            }
            for (int cifre = 0; pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_])); ++pos_) {
                // Digits after the ninth are consumed but not counted, so the value cannot
                // overflow even a 32-bit long: 1234567890 is read as 123456789.
                if (++cifre <= 9)
                    parametro = parametro * 10 + (in_[pos_] - '0');
                conParametro = true;
            }
            if (negativo)
                parametro = -parametro;
            // One blank after the word belongs to it and is eaten here, before "\bin" takes its
            // bytes from pos_; a second blank is text.
            if (pos_ < in_.size() && in_[pos_] == ' ')
                ++pos_;
            parolaControllo(parola, conParametro, parametro);
        } else if (c != '\r' && c != '\n') {
            carattere(static_cast<unsigned char>(c));
        }
    }
    // A text cut short keeps what was read up to the cut.
    if (!par_.segmenti.empty() || !cella_.paragrafi.empty()) {
        // A cell that already holds paragraphs is closed as a cell even if the state at the end is
        // outside a table, or those paragraphs would be lost.
        if (st_.inTabella || !cella_.paragrafi.empty())
            fineCella();
        else
            fineParagrafo();
    }
    if (!riga_.empty())
        fineRiga();
    chiudiTabella();
    // The numbering words may stand before or after the footer, so their values are held aside and
    // written into it only now; without a footer they are dropped.
    if (doc_.piePagina) {
        doc_.piePagina->primoNumero = primoNumero_;
        doc_.piePagina->primaSenza = primaSenza_;
    }
    return std::move(doc_);
}

void LettoreRtf::apriGruppo()
{
    // Beyond the limit only a counter grows, and chiudiGruppo takes it down first, so braces still
    // pair up: with 200 groups open, the next brace sets saltati_ to 1 and its closing one sets it
    // back to 0.
    if (saltati_ > 0 || pila_.size() >= profonditaMassima) {
        ++saltati_;
        return;
    }
    pila_.push_back(st_);
    asteriscoVisto_ = false;
    inizioGruppo_ = true;
}

void LettoreRtf::chiudiGruppo()
{
    if (saltati_ > 0) {
        --saltati_;
        return;
    }
    if (pila_.empty())
        return;  // an unbalanced brace of a damaged file
    // A font name is normally stored at its semicolon; one that lacks it is stored here, when its
    // group closes.
    if (st_.destinazione == Destinazione::Font && !nomeFont_.empty()) {
        font_[fontInLettura_] = nomeFont_;
        nomeFont_.clear();
    }
    // Both tests need the state of the group being closed, so they come before st_ is restored.
    bool eraImmagine = st_.destinazione == Destinazione::Immagine && pila_.size() == profonditaImmagine_;
    const bool eraPiede = st_.piede && !pila_.back().piede;
    st_ = pila_.back();
    pila_.pop_back();
    // Runs after the restore, so that the picture's segment takes the format of the text around
    // the group.
    if (eraImmagine)
        chiudiImmagine();
    if (eraPiede) {
        // A footer's last paragraph may end with its group; the body goes on where it was.
        if (!par_.segmenti.empty())
            doc_.piePagina->paragrafi.push_back(std::move(par_));
        par_ = std::move(parCorpo_);
        parCorpo_ = {};
    }
}

void LettoreRtf::simboloControllo(char c)
{
    switch (c) {
    case '\\': case '{': case '}':
        carattere(static_cast<unsigned char>(c));
        break;
    case '\'': {
        auto cifra = [&](size_t i) -> int {
            if (i >= in_.size())
                return -1;
            char h = in_[i];
            if (h >= '0' && h <= '9') return h - '0';
            if (h >= 'a' && h <= 'f') return h - 'a' + 10;
            if (h >= 'A' && h <= 'F') return h - 'A' + 10;
            return -1;
        };
        // Two hex digits give one byte: "e9" is 14 * 16 + 9 = 233. If either is no digit nothing
        // is consumed, and reading goes on right after the apostrophe.
        int alto = cifra(pos_), basso = cifra(pos_ + 1);
        if (alto < 0 || basso < 0)
            break;
        pos_ += 2;
        carattere(static_cast<unsigned char>(alto * 16 + basso));
        break;
    }
    case '*':
        asteriscoVisto_ = true;
        break;
    case '~':
        testoUtf8("\u00a0");
        break;
    case '_':
        testoUtf8("-");
        break;
    // A backslash before a line end means the same as "\par". In a CR LF pair the LF is then
    // passed over by leggi, so the paragraph ends once.
    case '\n': case '\r':
        fineParagrafo();
        break;
    default:
        break;  // "\-" optional hyphen and unknown symbols
    }
}

// Takes the words in order of precedence: raw bytes, groups to skip, the words of the special
// destinations, and last those of the text. A word that opens a destination sets it in st_, and
// the closing brace of its group undoes it.
void LettoreRtf::parolaControllo(std::string_view p, bool conPar, long par)
{
    bool asterisco = asteriscoVisto_;
    asteriscoVisto_ = false;
    const bool destinazione = inizioGruppo_;
    inizioGruppo_ = false;
    if (p == "bin" && par > 0) {  // raw bytes follow, wherever they stand
        // The bytes are stepped over even in skipped groups, since they may hold braces that would
        // upset the group count. The length is cut to what is left of the input.
        size_t n = std::min<size_t>(static_cast<size_t>(par), in_.size() - pos_);
        if (saltati_ == 0 && st_.destinazione == Destinazione::Immagine)
            img_.binario.insert(img_.binario.end(), in_.begin() + pos_, in_.begin() + pos_ + n);
        pos_ += n;
        return;
    }
    if (saltati_ > 0 || st_.destinazione == Destinazione::Salta)
        return;
    if (p == "shppict")
        return;  // the picture inside is read as any other
    // A word after "\*" opens a group that a reader may ignore. Here "\pict" and "\fldinst" are
    // still read, and "\shppict" has already returned above.
    if (destinazioniSaltate.count(p) || (asterisco && p != "pict" && p != "fldinst")) {
        st_.destinazione = Destinazione::Salta;
        return;
    }
    if (st_.destinazione == Destinazione::Istruzione)
        return;
    if (st_.destinazione == Destinazione::Font) {
        if (p == "f")
            fontInLettura_ = static_cast<int>(par);
        return;
    }
    if (st_.destinazione == Destinazione::Colori) {
        if (p == "red") rosso_ = static_cast<int>(par);
        else if (p == "green") verde_ = static_cast<int>(par);
        else if (p == "blue") blu_ = static_cast<int>(par);
        return;
    }
    if (st_.destinazione == Destinazione::Immagine) {
        immagine(p, par);
        return;
    }
    if (p == "fonttbl") { st_.destinazione = Destinazione::Font; return; }
    if (p == "colortbl") { st_.destinazione = Destinazione::Colori; colori_.clear(); return; }
    if (p == "pict") {
        st_.destinazione = Destinazione::Immagine;
        img_ = {};
        profonditaImmagine_ = pila_.size();
        return;
    }
    if (p == "deff") { fontDefault_ = static_cast<int>(par); return; }
    if ((p == "footer" || p == "footerr") && !destinazione)
        return;  // a footer is a group of its own, never the text around it
    if (paginazione(p, par))
        return;
    if (p == "uc") { st_.saltaUnicode = std::max(0, static_cast<int>(par)); return; }
    if (p == "u" && conPar) { codiceUnicode(par); return; }
    if (formattazione(p, conPar, par) || tabella(p, par))
        return;
    // The document has no sections or page breaks, so both just end the paragraph. Below, cells of
    // a nested table become tabs and its rows line breaks within the outer cell.
    if (p == "par" || p == "sect" || p == "page")
        fineParagrafo();
    else if (p == "line")
        testoUtf8("\n");
    else if (p == "tab" || p == "nestcell")
        testoUtf8("\t");
    else if (p == "nestrow")
        testoUtf8("\n");
    else if (p == "emdash") testoUtf8("\u2014");
    else if (p == "endash") testoUtf8("\u2013");
    else if (p == "bullet") testoUtf8("\u2022");
    else if (p == "lquote") testoUtf8("\u2018");
    else if (p == "rquote") testoUtf8("\u2019");
    else if (p == "ldblquote") testoUtf8("\u201c");
    else if (p == "rdblquote") testoUtf8("\u201d");
}

// The footer, the page numbers and the fields that give them.
bool LettoreRtf::paginazione(std::string_view p, long par)
{
    if (p == "footer" || p == "footerr") {
        // A first footer that got no paragraphs does not count, so a later one may still fill it.
        if (st_.piede || (doc_.piePagina && !doc_.piePagina->paragrafi.empty())) {
            st_.destinazione = Destinazione::Salta;  // one footer is kept: the first
            return true;
        }
        if (!doc_.piePagina)
            doc_.piePagina.emplace();
        st_.piede = true;
        st_.inTabella = false;
        // The body may be in mid-paragraph: its text waits in parCorpo_ while the footer fills
        // par_, and chiudiGruppo puts it back.
        parCorpo_ = std::move(par_);
        par_ = {};
    } else if (p == "chpgn") {
        numeroPagina();
    } else if (p == "pgnstarts" || p == "pgnstart") {
        primoNumero_ = static_cast<int>(std::clamp<long>(par, -32767, 32767));
    } else if (p == "titlepg") {
        primaSenza_ = true;
    } else if (p == "fldinst") {
        st_.destinazione = Destinazione::Istruzione;
        // The instruction is kept outside the group state, because its group has closed by the
        // time "\fldrslt" looks at it.
        istruzione_.clear();
    } else if (p == "fldrslt") {
        // The result of a PAGE field is the number the writer saw: the field stands for
        // the page's own.
        const size_t a = istruzione_.find_first_not_of(' ');
        const std::string i = a == std::string::npos ? std::string() : istruzione_.substr(a);
        istruzione_.clear();
        // The name must be PAGE alone: "PAGE" and "PAGE \* MERGEFORMAT" match, while "PAGEREF x"
        // fails at its fifth character.
        if (i.rfind("PAGE", 0) == 0 && (i.size() == 4 || i[4] == ' ' || i[4] == '\\')) {
            // Comes before the switch to Salta, as numeroPagina writes only while the destination
            // is Testo.
            numeroPagina();
            st_.destinazione = Destinazione::Salta;
        }
    } else {
        return false;
    }
    return true;
}

// Gives the number a segment of its own; testoUtf8 adds nothing to it and opens a new one for the
// text that follows.
void LettoreRtf::numeroPagina()
{
    if (!inTesto())
        return;
    Segmento s;
    s.formato = formatoCorrente();
    s.numeroPagina = true;
    par_.segmenti.push_back(std::move(s));
}

bool LettoreRtf::formattazione(std::string_view p, bool conPar, long par)
{
    // A switch without a number counts as on: "\b" and "\b1" start bold, "\b0" ends it.
    bool acceso = !conPar || par != 0;
    if (p == "plain") {
        st_.font = -1;
        st_.colore = 0;
        st_.mezziPunti = 24;
        st_.grassetto = st_.corsivo = st_.sottolineato = false;
    } else if (p == "f") st_.font = static_cast<int>(par);
    else if (p == "fs") { if (par > 0 && par <= 3276) st_.mezziPunti = static_cast<int>(par); }
    else if (p == "cf") st_.colore = static_cast<int>(par);
    else if (p == "b") st_.grassetto = acceso;
    else if (p == "i") st_.corsivo = acceso;
    else if (p == "ul") st_.sottolineato = acceso;
    else if (p == "ulnone") st_.sottolineato = false;
    else if (p == "pard") { st_.allineamento = allSinistra; st_.inTabella = false; }
    else if (p == "ql") st_.allineamento = allSinistra;
    else if (p == "qr") st_.allineamento = allDestra;
    else if (p == "qc") st_.allineamento = allCentro;
    else if (p == "qj") st_.allineamento = allGiustificato;
    else return false;
    return true;
}

// Row words build a description apart from the content: "\trowd" clears it, cell properties wait,
// and each "\cellx" files them for one more cell. "\cell" and "\row" close the content, and
// fineRiga joins the two by position.
bool LettoreRtf::tabella(std::string_view p, long par)
{
    auto colore = [&](long i) -> std::optional<uint32_t> {
        // Index 0 is the automatic colour, so it gives none, as does an index the colour table
        // lacks.
        if (i > 0 && static_cast<size_t>(i) < colori_.size())
            return colori_[static_cast<size_t>(i)];
        return std::nullopt;
    };
    if (st_.piede) {
        // A footer's table is read as its text: a tab between cells, a line per row.
        if (p == "cell") testoUtf8("\t");
        else if (p == "row") fineParagrafo();
        return p == "intbl" || p == "trowd" || p == "cell" || p == "row" || p == "cellx";
    }
    if (p == "intbl") st_.inTabella = true;
    else if (p == "trowd") {
        // Cleared here and not in fineRiga, so a row without its own "\trowd" takes the edges,
        // colours and merges of the row before.
        bordiCelle_.clear();
        sfondiCelle_.clear();
        sfondoInAttesa_.reset();
        coloriBordoCelle_.clear();
        bordoInAttesa_.reset();
        unioniCelle_.clear();
        unioneInAttesa_ = {};
        allineamentoTabella_ = allSinistra;
    } else if (p == "trqc") allineamentoTabella_ = allCentro;
    else if (p == "trqr") allineamentoTabella_ = allDestra;
    else if (p == "clcbpat") sfondoInAttesa_ = colore(par);
    else if (p == "brdrcf") bordoInAttesa_ = colore(par);
    else if (p == "clmgf") unioneInAttesa_.first = Unione::Prima;
    else if (p == "clmrg") unioneInAttesa_.first = Unione::Seguente;
    else if (p == "clvmgf") unioneInAttesa_.second = Unione::Prima;
    else if (p == "clvmrg") unioneInAttesa_.second = Unione::Seguente;
    else if (p == "cellx") {
        // The four vectors grow together, with empty values where nothing was set, so that
        // fineRiga can test the length of bordiCelle_ alone and index them all.
        bordiCelle_.push_back(static_cast<int>(std::clamp<long>(par, INT_MIN, INT_MAX)));
        sfondiCelle_.push_back(sfondoInAttesa_);
        coloriBordoCelle_.push_back(bordoInAttesa_);
        unioniCelle_.push_back(unioneInAttesa_);
        sfondoInAttesa_.reset();
        bordoInAttesa_.reset();
        unioneInAttesa_ = {};
    } else if (p == "cell") fineCella();
    else if (p == "row") fineRiga();
    else return false;
    return true;
}

bool LettoreRtf::immagine(std::string_view p, long par)
{
    int v = static_cast<int>(std::clamp<long>(par, 0, 10000000));
    if (p == "pngblip") img_.formato = "png";
    else if (p == "jpegblip") img_.formato = "jpeg";
    else if (p == "picw") img_.larghezzaPixel = v;
    else if (p == "pich") img_.altezzaPixel = v;
    else if (p == "picwgoal") img_.larghezzaTwip = v;
    else if (p == "pichgoal") img_.altezzaTwip = v;
    else if (p == "picscalex") img_.scalaX = v;
    else if (p == "picscaley") img_.scalaY = v;
    else return false;
    return true;
}

void LettoreRtf::chiudiImmagine()
{
    if (img_.formato.empty())
        return;  // metafiles and device bitmaps are not kept
    Immagine im;
    im.formato = img_.formato;
    im.dati = std::move(img_.binario);
    // cifra holds the first digit of a pair, or -1 when none waits: "4f" gives 4 * 16 + 15 = 79.
    // Other characters between digits are passed over, and an odd last digit is dropped.
    int cifra = -1;
    for (char h : img_.esadecimale) {
        int v = (h >= '0' && h <= '9') ? h - '0' : (h >= 'a' && h <= 'f') ? h - 'a' + 10
              : (h >= 'A' && h <= 'F') ? h - 'A' + 10 : -1;
        if (v < 0)
            continue;
        if (cifra < 0) {
            cifra = v;
        } else {
            im.dati.push_back(static_cast<uint8_t>(cifra * 16 + v));
            cifra = -1;
        }
    }
    if (im.dati.empty())
        return;
    // Without a wanted size each pixel counts 15 twips, 96 pixels to the inch: 200 pixels make
    // 3000 twips, which a scale of 50 halves to 1500. A size given in neither unit stays 0.
    int lt = img_.larghezzaTwip > 0 ? img_.larghezzaTwip : img_.larghezzaPixel * 15;
    int at = img_.altezzaTwip > 0 ? img_.altezzaTwip : img_.altezzaPixel * 15;
    im.larghezzaTwip = static_cast<int>(static_cast<long long>(lt) * img_.scalaX / 100);
    im.altezzaTwip = static_cast<int>(static_cast<long long>(at) * img_.scalaY / 100);
    Segmento s;
    s.formato = formatoCorrente();
    s.immagine = std::move(im);
    par_.segmenti.push_back(std::move(s));
}

// Sends one byte to the current destination. Only document text gets past the switch, where
// fallback characters are dropped first, Symbol bytes translated next, and the rest decoded as
// ANSI.
void LettoreRtf::carattere(unsigned char c)
{
    if (saltati_ > 0)
        return;
    switch (st_.destinazione) {
    case Destinazione::Font:
        if (c == ';') {
            size_t a = nomeFont_.find_first_not_of(' ');
            // An empty name is stored too; nomeFontCorrente answers it with the default font name.
            font_[fontInLettura_] = a == std::string::npos ? std::string() : nomeFont_.substr(a);
            nomeFont_.clear();
        } else {
            nomeFont_ += utf8DaAnsi(std::string(1, static_cast<char>(c)));
        }
        return;
    case Destinazione::Colori:
        // An entry without parts, as the first one often is, still takes its place in the list, so
        // that "\cf1" finds index 1.
        if (c == ';') {
            colori_.push_back(static_cast<uint32_t>(((rosso_ & 255) << 16) | ((verde_ & 255) << 8) | (blu_ & 255)));
            rosso_ = verde_ = blu_ = 0;
        }
        return;
    case Destinazione::Immagine:
        img_.esadecimale += static_cast<char>(c);
        return;
    case Destinazione::Istruzione:
        if (istruzione_.size() < 256)
            istruzione_ += static_cast<char>(c);
        return;
    case Destinazione::Salta:
        return;
    case Destinazione::Testo:
        break;
    }
    if (daSaltare_ > 0) {
        --daSaltare_;
        return;
    }
    if (eFontSimbolo(nomeFontCorrente())) {
        if (std::string s = carattereSimbolo(c); !s.empty()) {
            testoUtf8(s);
            return;
        }
    }
    testoUtf8(utf8DaAnsi(std::string(1, static_cast<char>(c))));
}

void LettoreRtf::codiceUnicode(long n)
{
    unsigned& alto = surrogatoAlto_;
    // The number is a signed 16-bit one, so codes above 32767 come as negative: -10179 + 65536 =
    // 55357, or 0xD83D.
    unsigned codice = static_cast<unsigned>(n < 0 ? n + 65536 : n) & 0xFFFF;
    // Set before the returns below, as each half of a pair brings its own fallback characters.
    daSaltare_ = st_.saltaUnicode;
    if (codice >= 0xD800 && codice < 0xDC00) {
        alto = codice;
        return;
    }
    if (codice >= 0xDC00 && codice < 0xE000) {
        if (alto == 0)
            return;
        // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        codice = 0x10000 + ((alto - 0xD800) << 10) + (codice - 0xDC00);
    }
    alto = 0;
    if (inTesto())
        testoUtf8(utf8DaCodice(codice));
}

// Looks up the group's font number, or the default one when it is -1; a number missing from the
// table or an empty name gives the font of a new FormatoCarattere. That string is static because a
// reference to it is returned.
const std::string& LettoreRtf::nomeFontCorrente() const
{
    static const std::string predefinito = FormatoCarattere().font;
    auto nome = font_.find(st_.font < 0 ? fontDefault_ : st_.font);
    return nome != font_.end() && !nome->second.empty() ? nome->second : predefinito;
}

FormatoCarattere LettoreRtf::formatoCorrente() const
{
    FormatoCarattere f;
    f.font = nomeFontCorrente();
    f.mezziPunti = st_.mezziPunti;
    f.grassetto = st_.grassetto;
    f.corsivo = st_.corsivo;
    f.sottolineato = st_.sottolineato;
    if (st_.colore > 0 && static_cast<size_t>(st_.colore) < colori_.size())
        f.colore = colori_[static_cast<size_t>(st_.colore)];
    return f;
}

// Joins text to the last segment when the format is equal, so that bytes arriving one by one make
// a single run. Pictures and page numbers are not joined to, as their segments carry no text.
void LettoreRtf::testoUtf8(const std::string& t)
{
    if (!inTesto())
        return;
    FormatoCarattere f = formatoCorrente();
    if (par_.segmenti.empty() || par_.segmenti.back().immagine || par_.segmenti.back().numeroPagina ||
        !(par_.segmenti.back().formato == f)) {
        Segmento s;
        s.formato = f;
        par_.segmenti.push_back(std::move(s));
    }
    par_.segmenti.back().testo += t;
}

// Sends par_ to the footer, the open cell or the document. A paragraph outside a table first
// closes the row and table before it; otherwise that table would land after the paragraph.
void LettoreRtf::fineParagrafo()
{
    if (!inTesto())
        return;
    par_.allineamento = st_.allineamento;
    if (st_.piede) {
        doc_.piePagina->paragrafi.push_back(std::move(par_));
        par_ = {};
        return;
    }
    if (st_.inTabella) {
        cella_.paragrafi.push_back(std::move(par_));
    } else {
        if (!riga_.empty())
            fineRiga();  // a row left without its end
        chiudiTabella();
        doc_.blocchi.emplace_back(std::move(par_));
    }
    par_ = {};
}

void LettoreRtf::fineCella()
{
    if (!inTesto())
        return;
    // Text after the last "\par" still belongs to the cell, and a cell without text gets one empty
    // paragraph, so no cell is left without any. After "\par\cell" nothing is added.
    if (!par_.segmenti.empty() || cella_.paragrafi.empty()) {
        par_.allineamento = st_.allineamento;
        cella_.paragrafi.push_back(std::move(par_));
        par_ = {};
    }
    riga_.push_back(std::move(cella_));
    cella_ = {};
}

void LettoreRtf::fineRiga()
{
    if (!inTesto())
        return;
    int sinistra = 0;
    for (size_t i = 0; i < riga_.size(); ++i) {
        // "\cellx" gives right edges, not widths: edges 1000, 2500 and 2400 make widths 1000, 1500
        // and 0. Cells beyond the described ones keep width 0 and no colours.
        if (i < bordiCelle_.size()) {
            long long larghezza = static_cast<long long>(bordiCelle_[i]) - sinistra;
            riga_[i].larghezzaTwip =
                static_cast<int>(std::clamp<long long>(larghezza, 0, larghezzaMassimaCellaTwip));
            // The edge as read is kept even when the width was cut, so the next cell is measured
            // from the file's own edge.
            sinistra = bordiCelle_[i];
            riga_[i].sfondo = sfondiCelle_[i];
            riga_[i].bordo = coloriBordoCelle_[i];
            std::tie(riga_[i].unioneOrizzontale, riga_[i].unioneVerticale) = unioniCelle_[i];
        }
    }
    tab_.allineamento = allineamentoTabella_;
    tab_.righe.push_back(std::move(riga_));
    riga_.clear();
}

// Rows pile up into one table until a paragraph outside a table, or the end of the text, calls
// this. With no rows waiting it does nothing, so callers need not check.
void LettoreRtf::chiudiTabella()
{
    if (tab_.righe.empty())
        return;
    doc_.blocchi.emplace_back(std::move(tab_));
    tab_ = {};
}

}

DocumentoRtf leggiRtf(std::string_view testo)
{
    return LettoreRtf(testo).leggi();
}
