#include "platform/store/SaveFile.h"

#include "platform/Warn.h"
#include "platform/store/PlayerFiles.h"

#include <algorithm>

namespace orlivane {

namespace fs = std::filesystem;

namespace {

/// The write-ahead log and its index, and the rollback journal, which the database looks for at every open
/// whatever its mode.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

} // namespace

SaveFile::SaveFile(fs::path file) : mFile(std::move(file)) {
    Open();
}

const std::string* SaveFile::Find(std::string_view key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? nullptr : &found->second;
}

void SaveFile::Set(std::string_view key, std::string value) {
    if (const std::string* old = Find(key); !old || *old != value) {
        if (mFile)
            mUnwritten[std::string(key)] = value;
        mValues[std::string(key)] = std::move(value);
    }
    Flush();
}

void SaveFile::Transaction(const std::function<void()>& changes) {
    ++mOpenTransactions;
    changes();
    --mOpenTransactions;
    Flush();
}

void SaveFile::Open() {
    std::error_code ignored; // a folder that can't be made shows as a failed open
    fs::create_directories(mFile->parent_path(), ignored);
    if (!SetAsideStrangeFiles()) {
        Warn("{} can't be opened: something that is not a file stands in its place or its journal's, and "
             "can't be moved; progress is kept until the game ends",
             mFile->string());
        return;
    }
    if (!mDatabase.Open(*mFile, mValues))
        RecoverFromFailedOpen();
    else if (mDatabase.HasHiddenDamage())
        Rebuild();
}

void SaveFile::RecoverFromFailedOpen() {
    Warn("{}: {}", mFile->string(), mDatabase.Error());

    // A full or read-only disk also fails the open, and must not cost the player a sound file. A damaged
    // file that still reads gives its values to a new one.
    const bool damaged = mDatabase.IsDamaged();
    if (mDatabase.Peek(*mFile, mValues)) {
        if (damaged)
            Rebuild();
        return;
    }
    if (MoveAside("the game starts afresh"))
        mDatabase.Open(*mFile, mValues);
}

void SaveFile::Rebuild() {
    mDatabase = {};
    if (MoveAside("what could be read of it goes into a new one"))
        mUnwritten = mValues;
    StoredValues none;
    mDatabase.Open(*mFile, none);
    Flush();
}

/// SQLite would wait for ever on a pipe in the file's place or its journal's, and won't write beside a link
/// or a pipe left where it keeps its journal, so the save could never again be written. The file may be a
/// link to a file. False if such a thing is there still, and the file must not be opened.
bool SaveFile::SetAsideStrangeFiles() const {
    std::error_code error;
    if (IsStrange(fs::status(*mFile, error)) && !MoveAside("the game starts afresh"))
        return false;
    return std::ranges::all_of(kCompanions, [this](const char* companion) {
        return SetAsideWhatIsNoFile(mFile->string() + companion);
    });
}

bool SaveFile::MoveAside(std::string_view sequel) const {
    const std::string aside = AsideName(*mFile);
    std::error_code error;
    fs::rename(*mFile, aside, error);
    if (error)
        return false;
    for (const char* companion : kCompanions)
        fs::rename(mFile->string() + companion, aside + companion, error);
    Warn("the save file is damaged or can't be read; it is kept as {}, and {}", aside, sequel);
    return true;
}

void SaveFile::Flush() {
    if (mOpenTransactions > 0 || mUnwritten.empty())
        return;
    if (mDatabase.Write(mUnwritten))
        mUnwritten.clear();
    else
        Warn("progress can't be saved to {}: {}", mFile->string(), mDatabase.Error());
}

} // namespace orlivane
