/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction, ignoring errors.
 */
#include "engine/base/TempFolder.h"

#include "engine/base/FatalError.h"

#include <cstdlib>

namespace orlivane {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orlivane-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw FatalError("{}: can't be made", pattern);
    mPath = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

} // namespace orlivane
