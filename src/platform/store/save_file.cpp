/*
 * Carries the store's values between memory and a SQLite file guarded by a lock file, with a
 * second copy beside it. The constructor takes the lock and fills the store; after that sync()
 * makes quick writes of the changed values, and flush() makes thorough ones that also renew the
 * copy. Both go through write(), which turns failures into a health mark and closes the database,
 * so that the next call starts again with commit(). Values stay marked as unsaved until a commit
 * has succeeded.
 */
#include "platform/store/save_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <utility>

#include <SDL.h>

#include "platform/core/log.hpp"
#include "platform/store/save_database.hpp"

namespace razmgah {
namespace {

namespace fs = std::filesystem;

constexpr double write_interval = 0.5;

// Not a std::system_error, which claim() and the constructor catch, so this one passes through
// both and stops the start.
struct SaveInUse : std::runtime_error {
    explicit SaveInUse(const std::string& path)
        : std::runtime_error(path + ": another copy of the game is using this save") {}
};

// Moves a damaged file, with its log, to a name that no earlier one has.
void move_aside(const std::string& path) {
    std::string aside = path + ".damaged";
    // The first name is "save.db.damaged", the next "save.db.damaged-2".
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    fs::rename(path, aside);
    std::error_code no_log;
    // SQLite finds a log by the name of its file, so the two must move together to keep the
    // commits in it readable. A missing log is no error.
    fs::rename(SaveDatabase::log_path(path), SaveDatabase::log_path(aside), no_log);
    log_warning("the damaged file is kept as {}", aside);
}

// Nothing if the file is missing or damaged. Playing on without a save that merely cannot be opened would end with
// the first run's defaults written over it, so that is an error.
std::optional<SaveDatabase::Values> read_if_sound(const std::string& path) {
    try {
        if (fs::exists(path)) return SaveDatabase::read(path);
    } catch (const SaveDamaged& error) {
        log_warning("{} is damaged: {}", path, error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: cannot read the save: {}", path, error.what()));
    }
    return std::nullopt;
}

}  // namespace

std::string default_save_path() {
    char* folder = SDL_GetPrefPath(nullptr, "razmgah");
    if (!folder) throw std::runtime_error(fmt::format("no folder for the save ({}); use --save", SDL_GetError()));
    std::string path = std::string(folder) + "save.db";
    SDL_free(folder);
    return path;
}

// The system lets go of it when the process ends, however it ends.
SaveFile::Lock::Lock(const std::string& save_path) {
    const std::string path = save_path + ".lock";
    fs::create_directories(fs::absolute(path).parent_path());
    descriptor_ = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), path);
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // by hand.
        close(descriptor_);
        throw SaveInUse(save_path);
    }
}

SaveFile::Lock::~Lock() {
    close(descriptor_);
}

std::unique_ptr<SaveFile::Lock> SaveFile::claim(const std::string& path) {
    try {
        return std::make_unique<Lock>(path);
    } catch (const std::system_error&) {
        return nullptr;
    }
}

SaveFile::SaveFile(std::string path, SaveStore& store, std::unique_ptr<Lock> claimed)
    : path_(std::move(path)), store_(store), lock_(std::move(claimed)) {
    try {
        if (!lock_) lock_ = std::make_unique<Lock>(path_);
    } catch (const std::system_error& error) {
        report(error);
    }
    load();
}

// Defined here, where SaveDatabase is complete. Members go in reverse order, so the database
// closes before the lock is released.
SaveFile::~SaveFile() = default;

void SaveFile::load() {
    auto values = read_if_sound(path_);
    const bool sound = values.has_value();
    // Whoever deletes the save wants to start over; but it may also have been set aside just before a crash.
    const bool deleted = !fs::exists(path_) && !fs::exists(path_ + ".damaged");
    if (!sound && !deleted) {
        values = read_if_sound(backup_path());
        if (fs::exists(path_)) damaged_.push_back(path_);
        if (!values && fs::exists(backup_path())) damaged_.push_back(backup_path());
        if (values) {
            log_warning("{} is damaged or missing; going on from the last good copy, {}", path_, backup_path());
        } else if (!damaged_.empty()) {
            log_warning("there is no good copy of {}; starting a new save", path_);
            store_.health.unreadable_set_aside = true;
        }
    }
    if (values) {
        for (auto& [name, value] : *values) store_.write(name, std::move(value));
    }
    if (sound) {
        store_.mark_saved();
    } else if (values || !damaged_.empty()) {
        // Puts the save back at once, but not thoroughly, so the good copy it came from is left as
        // it is.
        write(false);
    }
}

void SaveFile::sync(double real_time) {
    if (store_.unsaved().empty() || real_time < next_write_) return;
    // Set before the write, so that failures wait as well: after one at 10.0 sync() tries again at
    // 10.5 or later, and changes made in between stay unsaved until then.
    next_write_ = real_time + write_interval;
    write(false);
}

void SaveFile::flush() {
    // The copy can be stale with nothing unsaved, because sync() never renews it.
    if (!store_.unsaved().empty() || backup_stale_) write(true);
}

bool SaveFile::failing() const {
    return store_.health.unwritable;
}

void SaveFile::after_frame(bool scene_changed_or_focus_lost, double real_time) {
    if (scene_changed_or_focus_lost) flush();
    sync(real_time);
}

void SaveFile::write(bool thoroughly) {
    try {
        commit();
        if (thoroughly) {
            // The save must be on disk before the copy is replaced, so that a failure between the
            // two still leaves one good file.
            database_->settle();
            SaveDatabase::create(backup_path(), store_.values());
            backup_stale_ = false;
        }
        store_.health.unwritable = false;
        if (std::exchange(failure_reported_, false)) log_warning("{} can be written again", path_);
    } catch (const SaveDamaged& error) {
        database_.reset();
        damaged_ = {path_};
        report(error);
    } catch (const std::runtime_error& error) {
        database_.reset();
        report(error);
    }
}

void SaveFile::commit() {
    if (!lock_) lock_ = std::make_unique<Lock>(path_);
    // An entry leaves the list only after its move, so a failed move is tried again.
    for (; !damaged_.empty(); damaged_.pop_back()) {
        if (fs::exists(damaged_.back())) move_aside(damaged_.back());
    }
    if (!fs::exists(path_)) {
        // An open connection would go on writing to the file that was moved or deleted. The new
        // file takes all values, not just the unsaved ones.
        database_.reset();
        SaveDatabase::create(path_, store_.values());
    }
    if (!database_) database_ = std::make_unique<SaveDatabase>(path_);
    database_->commit(store_);
    store_.mark_saved();
    backup_stale_ = true;
}

void SaveFile::report(const std::exception& error) {
    store_.health.unwritable = true;
    if (std::exchange(failure_reported_, true)) return;
    log_warning("cannot write the save {}: {}; the game goes on and will keep trying", path_, error.what());
}

}  // namespace razmgah
