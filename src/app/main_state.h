#pragma once
// Flags of the main window that several subsystems read and write.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kvx {

// The file the work was last saved to or loaded from, as it was then.
struct MentettAllomany {
    std::string Ut;             // empty: no file to compare with
    std::uintmax_t Meret = 0;
    std::uint64_t Lenyomat = 0;  // digest of the content
    // What the file system says of the file (device, inode, change and
    // modification times): while that stays, the content is not read again,
    // once the times lie far enough before RogzitveNs to tell a later change.
    std::uint64_t Eszkoz = 0, Inode = 0;
    std::int64_t ModositvaNs = -1, ValtozvaNs = -1;
    // When this was taken (the system clock, ns since the epoch).
    std::int64_t RogzitveNs = 0;
};

// What the file system says of a file (size, device, inode and times, no
// content); nothing when it is not there.
std::optional<MentettAllomany> AllomanyJegyei(const std::string& ut);
// Where the checks below read that; empty: AllomanyJegyei. Tests stand in
// for a file system whose times are coarser than the one they run on.
using AllomanyJegyekOlvaso = std::function<std::optional<MentettAllomany>(const std::string& ut)>;

struct MainState {
    // Set by every successful number-set or variation save or load, cleared
    // by every change of the number lists or of the variation, and by
    // MentveEllenorzes once the file it was saved in has gone or changed.
    bool Mentve = false;
    // The file behind Mentve.
    MentettAllomany Allomany;
    // A line of the variation is being edited in the variation list: a game
    // switch and the program's close ask first.
    bool SzamsorModositas = false;
    // The program decided to end: closing asks nothing and writes nothing.
    bool Kilepes = false;
    // Another instance was running at start and the user has not yet been
    // asked whether to end it.
    bool MasikPeldanyFut = false;
    // The marking mode of the modifier keys held at the main window or the
    // draws list (0, 50 Shift, 100 Ctrl, 200 Shift+Ctrl, 300 Alt, 350
    // Shift+Alt); a command that reads it may use it up.
    std::int32_t BillentyuMod = 0;
};

// The work was just saved to or loaded from the file: Mentve is set and the
// file is remembered as it is now.
void MentettAllomanyRogzitese(MainState& ms, const std::string& ut, const AllomanyJegyekOlvaso& jegyek = {});
// Whether the work still counts as saved: only while the file it was saved
// to or loaded from is there with the same content. A file another program
// deleted or replaced clears Mentve, so what asks or backs up unsaved work
// does so again. Mentve without a remembered file stays as it is. The
// content is compared unless the file's identity and times are as
// remembered and those times are older than the coarsest time stamps of a
// file system when the file was remembered (a rewrite within the same
// stamp keeps the times on ext2, FAT or exFAT).
bool MentveEllenorzes(MainState& ms, const AllomanyJegyekOlvaso& jegyek = {});

}  // namespace kvx
