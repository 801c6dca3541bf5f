#pragma once
// Unpacking of the downloaded ZIP archives. Only plain files at the top of
// the archive are taken, and only when every member passes: no folders, no
// symbolic links, no absolute or climbing paths, no unexpected names, within
// a member count and a total size. The members replace the files of their
// names as one set, all of them or none, also when the program is killed
// part way: each member is first written whole under a second name, then a
// journal in the folder records the set, and only then do the members take
// their names. A start-up step finishes a set whose journal says so, or
// takes it back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kvx::platform {

struct ZipKorlatok {
    // Names the archive may hold (case-sensitive); empty allows any plain name.
    std::vector<std::string> Nevek;
    int MaxTagok = 16;
    std::uint64_t MaxKibontott = 64ULL * 1024 * 1024;
};

enum class ZipHiba {
    Nincs,
    Megnyitas,     // missing, not a ZIP archive or damaged
    Tagnev,        // a path, a folder, "..", an absolute, hidden or unexpected name
    Hivatkozas,    // a symbolic link or another special member
    Tul_nagy,      // too many members or too many bytes
    Serult,        // a member could not be read whole (bad data, wrong size)
    Iras,          // the target folder could not be written
};

struct ZipEredmeny {
    ZipHiba Hiba = ZipHiba::Nincs;
    std::vector<std::string> Kibontott;  // the names written
    bool ok() const { return Hiba == ZipHiba::Nincs; }
};

// The file operations that put a set in place. Tests make them fail, or
// stop the work part way as a kill would (by throwing).
struct ZipMuveletek {
    // Renames a file over another; empty: rename(2).
    std::function<bool(const std::string& honnan, const std::string& hova)> Atnevezes;
    // A second name for a file that must not exist yet; empty: a hard link,
    // or a whole copy where no link can be made.
    std::function<bool(const std::string& honnan, const std::string& hova)> MasodikNev;
    // Removes a file; empty: unlink(2).
    std::function<void(const std::string&)> Torles;
};

// Unpacks archive into the folder (which must exist). Nothing is written
// unless every member passed the checks; a member that fails while being
// written leaves no file behind, and members written before it are removed.
// The members then replace the files of their names all together: when one
// of them cannot take its name, those already placed are taken back and
// every file that was there stays as it was. A set an earlier, killed run
// left half in place is settled first (KicsomagolasRendezese). The archive
// itself is left in place.
ZipEredmeny Kicsomagolas(const std::string& archive, const std::string& celKonyvtar, const ZipKorlatok& k,
                         const ZipMuveletek& m = {});

// Settles a set that a killed run left in the folder: once all its members
// were written whole and had begun to take their names, the rest take
// theirs; before that, or when a name could not be taken, every file of the
// set is put back as it was. Either way the second names and the journal
// go. Runs at start-up before anything else reads or clears the folder.
// True when no set is left (there was none, or it was settled); false when
// a file could not be put back: the journal and the set's files stay under
// their names for the next try (KicsomagolasAllomanya).
bool KicsomagolasRendezese(const std::string& celKonyvtar, const ZipMuveletek& m = {});

// The path is one of the names a set waits under (".<name>.uj.tmp", a new
// member; ".<name>.regi.tmp", a file it replaces) in a folder whose journal
// still stands: it may hold the only copy of a new or an old file, and goes
// only when the set is settled. The clearing of temporary names leaves it.
bool KicsomagolasAllomanya(const std::string& ut);

}  // namespace kvx::platform
