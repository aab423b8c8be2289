#pragma once

#include "platform/store/Database.h"

#include <functional>
#include <optional>

namespace orlivane {

/// What both key-value stores are kept in. Reads come from memory; a write is on the disk when it returns.
///
/// Trouble with the disk never stops play. It is reported on standard error, and what could not be written
/// goes with the next write.
class SaveFile {
public:
    /// In memory only.
    SaveFile() = default;
    /// A file that can't be read is moved aside, and this one starts empty; so is a pipe or anything else
    /// that is not a file. So is one that is damaged but still reads, and this one takes over its values.
    explicit SaveFile(std::filesystem::path file);

    /// Null if the key is missing.
    const std::string* Find(std::string_view key) const;
    void Set(std::string_view key, std::string value);
    /// The writes that `changes` makes reach the disk together or not at all.
    void Transaction(const std::function<void()>& changes);

private:
    void Open();
    bool SetAsideStrangeFiles() const;
    void RecoverFromFailedOpen();
    void Rebuild();
    bool MoveAside(std::string_view sequel) const;
    void Flush();

    std::optional<std::filesystem::path> mFile;
    Database mDatabase;
    StoredValues mValues;
    StoredValues mUnwritten;
    int mOpenTransactions = 0;
};

} // namespace orlivane
