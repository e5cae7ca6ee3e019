#include "platform/store/save_database.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <ranges>

#include <sqlite3.h>

namespace razmgah {
namespace {

namespace fs = std::filesystem;
using Connection = SaveDatabase::Connection;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int checked(sqlite3* database, int result) {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR: throw SaveDamaged(sqlite3_errmsg(database));  // the last: our table is not there
        default: throw std::runtime_error(sqlite3_errmsg(database));
    }
}

void execute(sqlite3* database, const char* sql) {
    checked(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    checked(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool step(const Statement& statement) {
    return checked(sqlite3_db_handle(statement.get()), sqlite3_step(statement.get())) == SQLITE_ROW;
}

Connection connect(const std::string& path, std::string_view options) {
    std::string uri = "file://";
    for (const char letter : fs::absolute(path).string()) {
        uri += letter == '%' ? "%25" : letter == '?' ? "%3F" : letter == '#' ? "%23" : std::string(1, letter);
    }
    uri += '?';
    uri += options;
    sqlite3* database = nullptr;
    const int result =
        sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(database, sqlite3_close);
    checked(database, result);
    // A sole user needs no shared-memory file, which a full disk would have no room for.
    execute(database, "PRAGMA locking_mode = EXCLUSIVE");
    return connection;
}

std::string text_in(const Statement& row, int column) {
    const auto* letters = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return letters ? std::string(letters, std::size_t(sqlite3_column_bytes(row.get(), column))) : std::string();
}

// A number too wide for its type, which only a file written elsewhere holds, stops at the ends of the range rather
// than wrap round into a negative purse or turn infinite.
SaveStore::Value value_in(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: {
            using Int = std::numeric_limits<int>;
            return int(std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), column), Int::min(), Int::max()));
        }
        case SQLITE_TEXT: return text_in(row, column);
        default: {
            using Float = std::numeric_limits<float>;
            return float(std::clamp<double>(sqlite3_column_double(row.get(), column), -Float::max(), Float::max()));
        }
    }
}

SaveDatabase::Values read_values(const Connection& connection) {
    // Closing must leave a damaged file and its log just as they were found.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const Statement check = prepare(connection.get(), "PRAGMA integrity_check(1)");
    if (!step(check) || text_in(check, 0) != "ok") throw SaveDamaged("it fails the integrity check");
    SaveDatabase::Values values;
    const Statement rows = prepare(connection.get(), "SELECT key, value FROM save");
    while (step(rows)) values.emplace(text_in(rows, 0), value_in(rows, 1));
    return values;
}

void bind_value(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}
void bind_value(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}
void bind_value(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_STATIC);
}

// If this throws, closing the connection rolls the transaction back.
void write_values(sqlite3* database, const SaveDatabase::Values& values, const auto& names) {
    execute(database, "BEGIN");
    const Statement put = prepare(database, "INSERT OR REPLACE INTO save VALUES (?, ?)");
    for (const std::string_view name : names) {
        bind_value(put.get(), 1, name);
        std::visit([&](const auto& value) { bind_value(put.get(), 2, value); }, values.find(name)->second);
        step(put);
        sqlite3_reset(put.get());
    }
    execute(database, "COMMIT");
}

}  // namespace

SaveDatabase::Values SaveDatabase::read(const std::string& path) {
    try {
        return read_values(connect(path, "mode=rw"));
    } catch (const SaveDamaged&) {
        throw;
    } catch (const std::runtime_error&) {
        // On a read-only disk SQLite can neither lock the file nor start a log.
        return read_values(connect(path, fs::exists(log_path(path)) ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1"));
    }
}

void SaveDatabase::create(const std::string& path, const Values& values) {
    const std::string draft = path + ".new";
    fs::remove(draft);
    {
        const Connection connection = connect(draft, "mode=rwc");
        // The values have no declared type, so each keeps its own: "5" stays a text and 1.0 a float.
        execute(connection.get(),
                "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL;"
                "CREATE TABLE save (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        write_values(connection.get(), values, std::views::keys(values));
    }
    fs::remove(log_path(path));
    fs::rename(draft, path);
}

SaveDatabase::SaveDatabase(const std::string& path) : connection_(connect(path, "mode=rw")) {
    execute(connection_.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void SaveDatabase::commit(const SaveStore& store) {
    write_values(connection_.get(), store.values(), store.unsaved());
}

void SaveDatabase::settle() {
    execute(connection_.get(), "PRAGMA wal_checkpoint");
}

}  // namespace razmgah
