#include "platform/store/Database.h"

#include "platform/device/Links.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

namespace orlivane {
namespace {

constexpr int kLockPatienceMs = 500;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string Column(const Statement& row, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), index)) : std::string();
}

void Bind(const Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Whether the system lets us change the file, and make its journal beside it.
bool CanBeWritten(const std::filesystem::path& file) {
    return access(file.c_str(), W_OK) == 0 && access(file.parent_path().c_str(), W_OK) == 0;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

bool Database::Open(const std::filesystem::path& file, StoredValues& values) {
    mWritable = CanBeWritten(file);
    const bool opened = Connect(FileLink(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) &&
                        Execute("PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL;"
                                "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL)"
                                " WITHOUT ROWID") &&
                        ReadRows(values);
    if (!opened)
        mConnection.reset();
    return opened;
}

bool Database::Peek(const std::filesystem::path& file, StoredValues& values) {
    // With what its log holds, if that can be read without writing anything; else the file alone, as it is.
    bool read = false;
    for (const char* way : {"?mode=ro", "?immutable=1"})
        read = read || (Connect(FileLink(file) + way, SQLITE_OPEN_READONLY) && ReadRows(values));
    mConnection.reset();
    return read;
}

bool Database::HasHiddenDamage() {
    // Only a write tells whether the file can be written: its header, or a journal beside it that was left by
    // another user, may keep it from that.
    if (!Rewrite())
        return IsDamaged();

    const Statement verdict = Prepare(mConnection.get(), "PRAGMA integrity_check(1)");
    return Expect(SQLITE_ROW, sqlite3_step(verdict.get())) ? Column(verdict, 0) != "ok" : IsDamaged();
}

bool Database::Write(const StoredValues& values) {
    if (!mConnection) {
        mError = "it is not open";
        return false;
    }
    if (Execute("BEGIN IMMEDIATE") && WriteRows(values) && Execute("COMMIT"))
        return true;
    sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

/// Writes the one number of the header that is ours to write, as it was.
bool Database::Rewrite() {
    int number = 0;
    {
        // Done with before the write, which would otherwise wait for it to commit.
        const Statement version = Prepare(mConnection.get(), "PRAGMA user_version");
        if (!Expect(SQLITE_ROW, sqlite3_step(version.get())))
            return false;
        number = sqlite3_column_int(version.get(), 0);
    }
    return Execute(fmt::format("PRAGMA user_version = {}", number).c_str());
}

bool Database::IsDamaged() const {
    switch (mErrorCode) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: return true;
    // A header that names a newer way of writing, in either journal mode, or a journal that another user
    // left, makes the file read-only to us, though the system would let us write it.
    case SQLITE_READONLY: return mWritable;
    default: return false;
    }
}

bool Database::Connect(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    mConnection.reset(connection);
    return Expect(SQLITE_OK, result) && Expect(SQLITE_OK, sqlite3_busy_timeout(connection, kLockPatienceMs));
}

bool Database::Execute(const char* sql) {
    return Expect(SQLITE_OK, sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr));
}

bool Database::ReadRows(StoredValues& values) {
    const Statement rows = Prepare(mConnection.get(), "SELECT key, value FROM store");
    if (!rows)
        return Expect(SQLITE_OK, sqlite3_errcode(mConnection.get()));

    StoredValues read;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
        read[Column(rows, 0)] = Column(rows, 1);
    if (!Expect(SQLITE_DONE, result))
        return false;
    values = std::move(read);
    return true;
}

bool Database::WriteRows(const StoredValues& values) {
    const Statement row = Prepare(mConnection.get(), "INSERT OR REPLACE INTO store VALUES (?, ?)");
    if (!row)
        return Expect(SQLITE_OK, sqlite3_errcode(mConnection.get()));

    for (const auto& [key, value] : values) {
        Bind(row, 1, key);
        Bind(row, 2, value);
        if (!Expect(SQLITE_DONE, sqlite3_step(row.get())))
            return false;
        sqlite3_reset(row.get());
    }
    return true;
}

bool Database::Expect(int expected, int result) {
    if (result == expected)
        return true;
    mErrorCode = result;
    mError = sqlite3_errmsg(mConnection.get());
    return false;
}

} // namespace orlivane
