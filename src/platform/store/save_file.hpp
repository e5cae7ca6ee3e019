// Keeps a SaveStore on disk, so that it is never lost and never holds half of a frame's writes.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace razmgah {

class SaveDatabase;
class SaveStore;

// In the user's data folder.
std::string default_save_path();

// Beside the save lie PATH.backup, the last good copy, and PATH.lock. Call `sync` and `flush` between frames only.
// Destroying it writes nothing, since an exception may have cut a frame short: flush before quitting.
class SaveFile {
public:
    // PATH.lock, held while this copy of the game has the save.
    class Lock {
    public:
        explicit Lock(const std::string& save_path);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        int descriptor_;
    };

    // Takes the save's lock ahead of opening it, so that a second copy of the game can refuse before it shows
    // anything. Throws if another copy has it; empty where no lock can be made, which the constructor reports.
    static std::unique_ptr<Lock> claim(const std::string& path);

    // Fills the store. A damaged save gives way to the last good copy; a deleted one means a new game.
    // Throws if another copy of the game has this save open, or if it is there but may not be read.
    SaveFile(std::string path, SaveStore& store, std::unique_ptr<Lock> claimed = nullptr);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // After every frame, with the real time in seconds: writes what has changed, at most twice a second.
    void sync(double real_time);
    // Writes now, waits for the disk and renews the good copy: on a scene change, on losing focus and on quitting.
    // Neither throws: a failure is reported once and marked in the store's health, and the next call tries again.
    void flush();
    // The schedule of the game: call it after every frame.
    void after_frame(bool scene_changed_or_focus_lost, double real_time);
    // Whether the last write failed, so that progress since then is lost.
    bool failing() const;

private:
    std::string backup_path() const { return path_ + ".backup"; }

    void load();
    void write(bool thoroughly);
    void commit();
    void report(const std::exception& error);

    std::string path_;
    SaveStore& store_;
    std::unique_ptr<Lock> lock_;
    std::unique_ptr<SaveDatabase> database_;
    double next_write_ = 0;
    std::vector<std::string> damaged_;  // files still to be set aside
    bool backup_stale_ = true;
    bool failure_reported_ = false;
};

}  // namespace razmgah
