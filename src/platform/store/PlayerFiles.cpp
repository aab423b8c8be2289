#include "platform/store/PlayerFiles.h"

#include "platform/Warn.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace orlivane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestFile = 1 << 20;

bool WriteToDisk(const std::string& file, std::string_view bytes) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    return std::fclose(stream) == 0 && written;
}

} // namespace

std::optional<std::string> ReadPlayerFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > kLargestFile)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool ReplacePlayerFile(const fs::path& file, std::string_view bytes) {
    std::error_code ignored; // a folder that can't be made shows as a failed write
    fs::create_directories(file.parent_path(), ignored);

    const std::string draft = file.string() + ".draft";
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    Warn("{} can't be written: {}", file.string(), std::strerror(errno));
    fs::remove(draft, ignored);
    return false;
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
