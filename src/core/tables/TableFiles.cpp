/*
 * Finds a table by trying the folders in order, then deciphers the first match with the key from
 * the settings.
 */
#include "core/tables/TableFiles.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "platform/Settings.h"
#include "platform/crypto/Cipher.h"

namespace orlivane {

TableFiles::TableFiles(std::vector<std::filesystem::path> folders)
    : mFolders(std::move(folders)), mDESKey(Settings().tableKey) {}

TextParse TableFiles::LoadFile(const std::string& name) const {
    for (const std::filesystem::path& folder : mFolders) {
        std::error_code unreachable;
        // With an error_code, a missing folder yields false rather than an exception, so the
        // search goes on.
        if (!is_regular_file(folder / name, unreachable))
            continue;
        std::optional<std::string> text = Decipher(ReadFile(folder / name), mDESKey);
        // A damaged copy ends the search, even if a later folder has a good one.
        if (!text)
            throw FatalError("Table/{}: it is damaged, or was enciphered with another key", name);
        return {name, std::move(*text)};
    }
    throw FatalError("Table/{}: no such table", name);
}

} // namespace orlivane
