#pragma once
// One report editor to a document. An editor that shows a document listens on a local
// socket named after the document's path, in a folder only its user can reach; a program
// about to open that document asks through it for the editor's window instead of starting a
// second editor on the same file, whose saves would overwrite each other. A socket left by
// an editor that ended refuses the connection, so it is never taken for a live one; the
// same holds on every Unix of the desktop, where a lock or marker file would outlive a
// crash and say nothing about the process that made it.
#include <string>
#include <vector>

// The socket's path for a document: in $XDG_RUNTIME_DIR, else in a folder of the user's own
// under the temporary folder; empty when neither is safe to use.
std::string percorsoCanaleDocumento(const std::string& documento);

// Asks the editor that shows the document to bring its window forward; false when no editor
// listens for it.
bool mostraDocumentoAperto(const std::string& documento);

// The editor's side: listens for one document at a time.
class CanaleDocumento {
public:
    CanaleDocumento() = default;
    ~CanaleDocumento() { chiudi(); }
    CanaleDocumento(const CanaleDocumento&) = delete;
    CanaleDocumento& operator=(const CanaleDocumento&) = delete;

    // Listens for the document from now on (none when empty). The probe for another live
    // editor and the bind are one step under the channels' lock, so that of two editors
    // started at once on one document only one listens for it.
    enum class Ascolto { inAscolto, altroEditore, impossibile };
    Ascolto prendi(const std::string& documento);
    // prendi; false when another live editor already listens for it, or the socket cannot be
    // made.
    bool ascolta(const std::string& documento) { return prendi(documento) == Ascolto::inAscolto; }
    void chiudi();
    // The descriptor to watch for requests; -1 when not listening.
    int descrittore() const { return fd_; }
    // How many requests for this document came since the last call (a request for another
    // document, or a bare probe of another editor, counts none).
    int richieste();

private:
    int fd_ = -1;
    std::string percorso_;
    std::string documento_;
};

// The place of an editor's window among those of the editors open, for the windows to
// stand one beside the other: the least number that no live editor holds, held while the
// object lives. Each place is a socket in the channels' folder that its editor listens on:
// one left by an editor that ended refuses the connection and is free again. Editors starting
// at the same moment take their places one after the other (an flock on a file of the folder,
// which the kernel lets go with the process that held it), so no two hold one place; the same
// holds for the channels of one document.
class PostoEditor {
public:
    PostoEditor() = default;
    ~PostoEditor() { lascia(); }
    PostoEditor(const PostoEditor&) = delete;
    PostoEditor& operator=(const PostoEditor&) = delete;

    // Takes the least free place (0, 1, ...) and returns it; -1 when none can be taken.
    int prendi();
    void lascia();

private:
    int fd_ = -1;
    std::string percorso_;
};
