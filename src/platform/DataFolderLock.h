#pragma once
// One game per data folder: the game holds an exclusive lock on its data
// folder from its start to its end (the kernel lets it go when the process
// ends, however it ends, so a killed game never blocks the next). A second
// game on the same folder is refused before it reads or writes anything;
// the notifier and quenby-save ask whether a game holds it.
#include <filesystem>

#include "base/Result.h"

namespace platform {

class DataFolderLock {
public:
    // Takes the folder's lock for this process and keeps it until the process
    // ends; taking it again is a no-op. An error saying a game already runs on
    // the folder when another process holds it.
    static Status Take(const std::filesystem::path& folder);
    // Whether a process (this one too) holds the folder's lock now.
    static bool IsHeld(const std::filesystem::path& folder);
    // Lets go of what this process holds (a test's next run).
    static void ReleaseAll();
};

}  // namespace platform
