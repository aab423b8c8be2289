#include "platform/store/PlayerFiles.h"

#include "platform/Warn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace orlivane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestFile = 1 << 20;
/// Names that somebody else already took are passed over; this many in a row means the folder is not ours.
constexpr int kDraftNames = 64;
/// What a new file may allow, before the user's mask takes away from it.
constexpr mode_t kNewFileMode = 0666;

/// Never follows a link in the last place of the name, and never waits for the other end of a pipe.
constexpr int kSafely = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

/// Closes the file on every path.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : mDescriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (mDescriptor >= 0)
            close(mDescriptor);
    }

    int Get() const { return mDescriptor; }
    bool IsOpen() const { return mDescriptor >= 0; }
    bool IsOrdinaryFile() const {
        struct stat status {};
        return fstat(mDescriptor, &status) == 0 && S_ISREG(status.st_mode);
    }

private:
    int mDescriptor;
};

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// A name beside the file that nobody can have foreseen, and a new file under it that only this write opens.
/// `draft` is that name, or empty if none could be made.
Descriptor CreateDraft(const fs::path& file, std::string& draft) {
    std::random_device dice;
    for (int attempt = 0; attempt < kDraftNames; ++attempt) {
        std::string name = fmt::format("{}.{:08x}{:08x}.draft", file.string(), dice(), dice());
        Descriptor created(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | kSafely, kNewFileMode));
        if (created.IsOpen())
            draft = std::move(name);
        if (created.IsOpen() || errno != EEXIST)
            return created;
    }
    return Descriptor(-1);
}

/// A renamed file is only sure to keep its new name once its folder is on the disk too.
void SyncFolder(const fs::path& folder) {
    const Descriptor opened(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.IsOpen())
        fsync(opened.Get());
}

} // namespace

std::optional<std::string> ReadPlayerFile(const fs::path& file) {
    const Descriptor opened(open(file.c_str(), O_RDONLY | kSafely));
    struct stat status {};
    if (!opened.IsOpen() || fstat(opened.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) > kLargestFile)
        return std::nullopt;

    // One byte more than it measured finds a file that is still being written.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t read = ::read(opened.Get(), bytes.data() + size, bytes.size() - size);
        if (read == 0)
            break;
        if (read < 0 && errno != EINTR)
            return std::nullopt;
        size += std::max<ssize_t>(read, 0);
    }
    if (size == bytes.size())
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

bool ReplacePlayerFile(const fs::path& file, std::string_view bytes) {
    std::error_code ignored; // a folder that can't be made shows as a failed write
    fs::create_directories(file.parent_path(), ignored);

    std::string draft;
    int failure = 0;
    if (const Descriptor created = CreateDraft(file, draft);
        !created.IsOpen() || !WriteAll(created, bytes) || fsync(created.Get()) != 0)
        failure = errno;
    // A link, pipe or anything else in the file's place is replaced, never followed or opened.
    if (failure == 0 && std::rename(draft.c_str(), file.c_str()) != 0)
        failure = errno;
    if (failure == 0) {
        SyncFolder(file.parent_path());
        return true;
    }
    Warn("{} can't be written: {}", file.string(), std::strerror(failure));
    if (!draft.empty())
        fs::remove(draft, ignored);
    return false;
}

bool AppendToPlayerFile(const fs::path& file, std::string_view bytes) {
    const Descriptor opened(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | kSafely, kNewFileMode));
    return opened.IsOpen() && opened.IsOrdinaryFile() && WriteAll(opened, bytes);
}

bool IsStrange(const fs::file_status& status) {
    using enum fs::file_type;
    return status.type() != regular && status.type() != not_found && status.type() != none;
}

std::string AsideName(const fs::path& file) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number)
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    return aside;
}

bool SetAsideWhatIsNoFile(const fs::path& file) {
    std::error_code error;
    if (!IsStrange(fs::symlink_status(file, error)))
        return true;
    const std::string aside = AsideName(file);
    fs::rename(file, aside, error);
    if (error)
        return false;
    Warn("{} is not a file that the game can use; it is kept as {}", file.string(), aside);
    return true;
}

std::vector<fs::path> ListPlayerFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        if (entry->path().extension() == extension)
            files.push_back(entry->path());
    std::ranges::sort(files);
    return files;
}

} // namespace orlivane
