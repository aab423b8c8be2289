#pragma once

#include <filesystem>
#include <memory>

namespace orlivane {

/// Keeps the player's folder for one process. Each copy of the game reads the saved progress once and then
/// writes from memory, so two on the same files would write over each other's progress: the second is
/// refused. The system lets go when the holder ends, however it ends.
class PlayerFolderLock {
public:
    /// Within one process every holder of a folder shares its lock, and it lasts while one does. A
    /// FatalError if another process holds the folder. A folder that can't be locked at all, such as one on
    /// a read-only disk, is used unlocked.
    static std::shared_ptr<const PlayerFolderLock> Hold(const std::filesystem::path& folder);

    explicit PlayerFolderLock(int descriptor) : mDescriptor(descriptor) {}
    PlayerFolderLock(const PlayerFolderLock&) = delete;
    PlayerFolderLock& operator=(const PlayerFolderLock&) = delete;
    ~PlayerFolderLock();

private:
    int mDescriptor;
};

} // namespace orlivane
