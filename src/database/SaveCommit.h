#pragma once
// One change that spans several stored things (container files, the lootbox
// files, preferences that hold game state) made durable as one: a completed
// level with its reward and the next pack, a paid bake, an opened box.
//
//     {
//         SaveCommit commit("level completed");
//         progress.Save();                 // joins the commit
//         wallet.UseBundle(reward);        // joins it too
//         PlayerPrefs::SetInt("IsBaking", 1);  // held for it
//     }                                    // written here, all or nothing
//
// While a commit is open, file saves (CheckedFile::Save) and preference
// writes are gathered; the outermost commit, when it ends, writes a redo
// journal ("commit.journal" in the data folder) holding every new file and
// value, flushed before anything else changes, then puts each in place and
// removes the journal. A start finds a journal a commit left behind (the game
// was killed half way) and puts it in place again, but only while each file
// is still as the commit found it or as it left it: a journal over files that
// moved on since is dropped, never rolled over them. A torn journal was never
// begun, and is dropped. A change of one file alone needs no journal.
//
// What a commit could not write (a read-only folder, a failing disk) stays
// in memory as it is, so the game plays on, and is written with the next
// commit; the failure listener is told each time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "database/CheckedFile.h"

namespace Scripts::Database {

class SaveCommit {
public:
    // Opens a commit, or joins the one already open.
    explicit SaveCommit(std::string what);
    // The outermost commit writes what was gathered.
    ~SaveCommit();
    SaveCommit(const SaveCommit&) = delete;
    SaveCommit& operator=(const SaveCommit&) = delete;

    static bool IsOpen();
    // A file's new bytes in the open commit; a later image of the same file replaces it.
    static void Stage(const std::filesystem::path& path, std::vector<std::uint8_t> bytes, CheckedFile::Check check);

    // What a failed commit left unwritten.
    struct Failure {
        std::string what;  // the commit's name
        std::string why;
        std::vector<std::filesystem::path> files;
        bool preferences = false;
    };
    static void OnFailure(std::function<void(const Failure&)> listener);
    // Files and whether preferences are waiting for a commit that works.
    static std::vector<std::filesystem::path> UnsavedFiles();
    static bool HasUnsaved();
    // Why the last commit that failed did.
    static std::string LastError();
    // Tries again to write what is waiting (at quit); true when nothing is left.
    static bool WriteUnsaved();

    // At start, before anything is read: the journal a commit left behind in
    // this folder is put in place, or dropped (torn, or the files moved on).
    enum class Recovery { None, Applied, Dropped };
    static Recovery Recover(const std::filesystem::path& dataFolder);
    static std::filesystem::path JournalPath(const std::filesystem::path& dataFolder);

    // Forgets what is waiting (a test's new run in the same process).
    static void Reset();

private:
    static void Write(const std::string& what);
};

}  // namespace Scripts::Database
