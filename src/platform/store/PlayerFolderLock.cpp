#include "platform/store/PlayerFolderLock.h"

#include "engine/base/FatalError.h"
#include "platform/Warn.h"
#include "platform/store/PlayerFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace orlivane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockFile = "lock";

/// By folder, as the system names it.
std::map<fs::path, std::weak_ptr<const PlayerFolderLock>> gHeld;
std::mutex gHeldGuard;

/// The lock file, locked; -1 if the folder can't be locked at all.
int LockFolder(const fs::path& folder) {
    const fs::path file = folder / kLockFile;
    // Whatever stands in its place and is not a file, a link or a folder say, would leave the folder
    // unlocked.
    SetAsideWhatIsNoFile(file);
    // Reading is all that a lock needs, so a file that we may not write locks as well.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return descriptor;

    const int failure = errno;
    if (descriptor >= 0)
        close(descriptor);
    if (failure == EWOULDBLOCK)
        throw FatalError("another copy of the game is running with the player's files in {}; close it first",
                         folder.string());
    Warn("{} can't be locked, so another copy of the game could write over it: {}", file.string(),
         std::strerror(failure));
    return -1;
}

} // namespace

std::shared_ptr<const PlayerFolderLock> PlayerFolderLock::Hold(const fs::path& folder) {
    std::error_code error; // a folder that can't be made can't be locked either, and is used as it is
    fs::create_directories(folder, error);
    const fs::path place = fs::weakly_canonical(folder, error);

    const std::lock_guard guard(gHeldGuard);
    std::shared_ptr<const PlayerFolderLock> lock = gHeld[place].lock();
    if (!lock) {
        lock = std::make_shared<const PlayerFolderLock>(LockFolder(folder));
        gHeld[place] = lock;
    }
    return lock;
}

PlayerFolderLock::~PlayerFolderLock() {
    if (mDescriptor >= 0)
        close(mDescriptor);
}

} // namespace orlivane
