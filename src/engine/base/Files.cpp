/*
 * Moves whole files between disk and memory in binary mode and turns failures into a FatalError
 * that opens with the path.
 */
#include "engine/base/Files.h"

#include "engine/base/FatalError.h"

#include <fstream>

namespace orlivane {

std::string ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw FatalError("{}: {}", path.string(), error.message());

    std::string bytes(size, '\0');
    // Getting fewer bytes than the size found above also counts as a failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw FatalError("{}: can't be read", path.string());
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored; // a folder that can't be made shows as a failed write
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The flush brings a failure to write out buffered bytes to light while the stream can still
    // be tested.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw FatalError("{}: can't be written", path.string());
}

} // namespace orlivane
