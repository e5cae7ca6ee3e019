// One SQLite file of save values. Every operation throws SaveDamaged or another std::runtime_error when it fails.
#pragma once

#include <memory>
#include <stdexcept>

#include "platform/store/save_store.hpp"

struct sqlite3;

namespace razmgah {

struct SaveDamaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SaveDatabase {
public:
    using Values = NameMap<SaveStore::Value>;

    // Checks the whole file. Works on a read-only disk too.
    static Values read(const std::string& path);
    // The file appears complete or not at all, in place of any that was there.
    static void create(const std::string& path, const Values& values);
    // Where SQLite keeps the commits that are not yet in the file itself.
    static std::string log_path(const std::string& path) { return path + "-wal"; }

    // Opens an existing file for writing.
    explicit SaveDatabase(const std::string& path);

    // Writes the store's unsaved values in one transaction, which outlasts a crash of the game.
    void commit(const SaveStore& store);
    // Makes the commits so far outlast a power cut as well.
    void settle();

    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

private:
    Connection connection_;
};

}  // namespace razmgah
