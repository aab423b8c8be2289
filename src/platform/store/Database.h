#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace orlivane {

using StoredValues = std::map<std::string, std::string, std::less<>>;

/// An SQLite file of keys and values. After a call fails, Error and IsDamaged tell why.
class Database {
public:
    /// Opens the file, making it if need be, and reads all of it. Writing works only after this has.
    bool Open(const std::filesystem::path& file, StoredValues& values);
    /// Reads the file without locking it or writing anything beside it, for a full or read-only disk.
    bool Peek(const std::filesystem::path& file, StoredValues& values);
    /// For an open file, which may read well and still be too damaged to keep what is written to it.
    bool HasHiddenDamage();
    /// All or none, and on the disk when this returns.
    bool Write(const StoredValues& values);

    const std::string& Error() const { return mError; }
    /// The fault lies in the file's content, not in the disk or a lock. A file that reads but that its header
    /// keeps from being written, in a folder that can be written, counts as damaged.
    bool IsDamaged() const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    bool Connect(const std::string& name, int flags);
    bool Execute(const char* sql);
    bool ReadRows(StoredValues& values);
    bool WriteRows(const StoredValues& values);
    bool Rewrite();
    bool Expect(int expected, int result);

    std::unique_ptr<sqlite3, Closer> mConnection;
    /// The system would let us write the file opened last.
    bool mWritable = false;
    int mErrorCode = 0;
    std::string mError;
};

} // namespace orlivane
