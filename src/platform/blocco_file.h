#pragma once
// An exclusive lock on a file (flock), held while the object lives. The kernel lets it go
// with the process that held it, so a program killed or crashed while holding it stops no
// later one: the lock tells a live holder from one that ended, which a marker file, left
// behind by a crash, cannot. The file stays; only the lock on it comes and goes.
#include <string>

class BloccoFile {
public:
    enum class Esito {
        preso,       // this object holds the lock now
        occupato,    // another process holds it
        impossibile  // the file cannot be made or locked (a read-only folder, no locks there)
    };

    BloccoFile() = default;
    ~BloccoFile() { lascia(); }
    BloccoFile(BloccoFile&& altro) noexcept;
    BloccoFile& operator=(BloccoFile&& altro) noexcept;
    BloccoFile(const BloccoFile&) = delete;
    BloccoFile& operator=(const BloccoFile&) = delete;

    // Takes the lock of the file, making the file (mode 0600) when missing. With attendi it
    // waits for another holder to let it go; without, it says at once that one holds it.
    // A symbolic link is never followed.
    Esito prendi(const std::string& percorso, bool attendi = false);
    bool preso() const { return fd_ >= 0; }
    void lascia();
    // What the holder is doing, written into the locked file for the others to read (the
    // job a running program has open); false when it cannot be written.
    bool scrivi(const std::string& testo) const;
    // The text the holder of the file's lock wrote there; empty when none.
    static std::string leggi(const std::string& percorso);

private:
    int fd_ = -1;
};
