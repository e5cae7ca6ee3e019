/*
 * Writes saves to a temporary folder and opens them again, checking that values survive ordinary
 * use, damage, a full disk, lost permissions and a killed process. A SaveFile loads into the
 * SaveStore it is given and later writes that store's changes, on flush() or from time to time on
 * sync(). One save can be open just once at a time, so the tests close a save, by a scope or a
 * temporary, before they read it back. The captured log shows what was reported.
 */
#include "platform/store/save_file.hpp"

#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "platform/core/files.hpp"
#include "platform/core/log.hpp"
#include "platform/store/save_store.hpp"
#include "support/ordinary_user.hpp"

namespace razmgah {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr IntKey coins{"coins"};

struct OpenSave {
    explicit OpenSave(const std::string& path) : file(path, store) {}

    // Declared before the file, so that it exists when the file loads into it and is still there
    // when the file is destroyed.
    SaveStore store;
    SaveFile file;
};

// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers the soft limit alone. The hard limit stays, as an ordinary process could not
        // raise it again afterwards.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

class SaveFileTest : public testing::Test {
protected:
    ~SaveFileTest() override { fs::remove_all(folder); }

    void save_coins(int amount) const {
        OpenSave save(path);
        save.store.set(coins, amount);
        save.file.flush();
    }
    // Opens the save afresh, so it tells what is on disk. The temporary is closed again when the
    // statement ends; calling this while another OpenSave holds the path would throw.
    int saved_coins() const { return OpenSave(path).store.get(coins); }
    void allow_writing(fs::perm_options change) const {
        // The folder counts as well as its files, since SQLite has to create files beside the
        // database in order to write.
        fs::permissions(folder, fs::perms::owner_write, change);
        for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, fs::perms::owner_write, change);
    }

    // The space and the marks ?, # and % have meanings of their own in a URI, so a path that is
    // passed on unescaped would fail here.
    const std::string folder = fmt::format("{}razmgah save?#%{}", testing::TempDir(), getpid());
    const std::string path = folder + "/save.db";
    LogCapture log;
};

TEST_F(SaveFileTest, ValuesComeBackWithTheirTypes) {
    SaveStore written;
    {
        SaveFile file(path, written);
        written.set(IntKey("changed"), 1);
        file.flush();
        // The same key changes from a number to text after it was already written once.
        written.set(TextKey("changed"), "5");
        written.set(IntKey("int"), std::numeric_limits<int>::min());
        // A whole float must not come back as an int.
        written.set(FloatKey("whole"), 2);
        written.set(FloatKey("fraction"), 0.1F);
        written.set(TextKey("empty"), "");
        // Eight bytes of letters, a zero byte and one that is not valid UTF-8: the length is given
        // so that the zero does not end the text.
        written.set(TextKey("it's"), std::string("رستم\0\xFF", 10));
        file.flush();
    }
    EXPECT_EQ(OpenSave(path).store.values(), written.values());
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(SaveFileTest, NumbersTooWideForTheirTypeStopAtTheEnds) {
    // Makes the file and its table, for the rows inserted below.
    save_coins(1);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database,
                           "INSERT OR REPLACE INTO save VALUES ('coins', 4294967295), ('low', -6442450944), "
                           "('far', 1e300), ('near', -1e300)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    const OpenSave save(path);
    // Cutting 4294967295 down to 32 bits would give -1, not the largest int.
    EXPECT_EQ(save.store.get(coins), std::numeric_limits<int>::max());
    EXPECT_EQ(save.store.get(IntKey("low")), std::numeric_limits<int>::min());
    EXPECT_EQ(save.store.get(FloatKey("far")), std::numeric_limits<float>::max());
    EXPECT_EQ(save.store.get(FloatKey("near")), -std::numeric_limits<float>::max());
}

TEST_F(SaveFileTest, SyncWritesWithinASecondAndAnUnfinishedFrameIsDropped) {
    {
        OpenSave save(path);
        for (int frame = 0; frame <= 200; ++frame) {
            save.store.set(coins, frame);
            // Time is passed in as seconds, so 200 frames are over three seconds without any
            // waiting.
            save.file.sync(frame / 60.0);
        }
        // Set after the last sync, so it belongs to an unfinished frame. Closing the save must not
        // write it, or the -1 would fail the check below.
        save.store.set(coins, -1);
    }
    // At most the last second may be lost, which is 60 frames.
    EXPECT_GT(saved_coins(), 200 - 60);
}

TEST_F(SaveFileTest, ASecondCopyIsRefusedUntilTheFirstHasQuit) {
    {
        const OpenSave first(path);
        EXPECT_THAT([&] { OpenSave second(path); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    EXPECT_NO_THROW(saved_coins());
}

TEST_F(SaveFileTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyUsed) {
    save_coins(70);
    const std::string good = *read_file(path);
    const std::string first_page = good.substr(0, good.size() / 2);
    // Each damaged file must get a free name of its own, so the suffix counts up and earlier ones
    // are not overwritten.
    const std::pair<std::string, const char*> cases[] = {
        {"not a save at all", ".damaged"},
        {"", ".damaged-2"},
        {first_page, ".damaged-3"},
        {first_page + std::string(first_page.size(), 'x'), ".damaged-4"}};
    for (const auto& [bytes, suffix] : cases) {
        std::ofstream(path, std::ios::binary) << bytes;
        // Reading also puts the save back in order, so every round begins by damaging a working
        // file.
        EXPECT_EQ(saved_coins(), 70) << suffix;
        EXPECT_EQ(read_file(path + suffix), bytes) << suffix;
    }
    EXPECT_TRUE(log.contains("last good copy"));

    fs::remove(path);
    // With damaged saves lying beside it, a missing save still gives 70; in the next test, where
    // none was set aside, deleting it gives 0.
    EXPECT_EQ(saved_coins(), 70);
}

TEST_F(SaveFileTest, DeletingTheSaveStartsOver) {
    save_coins(70);
    fs::remove(path);
    EXPECT_EQ(saved_coins(), 0);
}

TEST_F(SaveFileTest, WithNoGoodCopyBothAreKeptAndANewSaveStarts) {
    save_coins(70);
    // An ordinary opening leaves the flag down, so the true below comes from the rubbish.
    EXPECT_FALSE(OpenSave(path).store.health.unreadable_set_aside);
    for (const char* suffix : {"", ".backup"}) std::ofstream(path + suffix) << "rubbish";
    {
        const OpenSave started_over(path);
        EXPECT_TRUE(started_over.store.health.unreadable_set_aside);
        EXPECT_EQ(started_over.store.get(coins), 0);
    }
    save_coins(5);
    EXPECT_EQ(saved_coins(), 5);
    EXPECT_EQ(read_file(path + ".backup.damaged"), "rubbish");
    EXPECT_EQ(read_file(path + ".damaged"), "rubbish");
}

TEST_F(SaveFileTest, AFullDiskIsReportedOnceAndTheWriteTriedAgain) {
    save_coins(70);
    {
        // On the heap, so that the disk can get room again while the save is still open.
        auto full = std::make_unique<FullDisk>();
        OpenSave save(path);
        save.store.add(coins);
        // The syncs are a second apart so that each is due to try, and the flush tries once more;
        // yet one line is logged.
        for (int second = 0; second < 3; ++second) save.file.sync(second);
        save.file.flush();
        full.reset();
        EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("cannot write")));
        EXPECT_TRUE(save.file.failing());
        // Nothing has changed in the store since the failure, so the unwritten 71 must have been
        // kept for this attempt.
        save.file.sync(3);
        EXPECT_FALSE(save.file.failing());
    }
    EXPECT_EQ(saved_coins(), 71);
}

TEST_F(SaveFileTest, AReadOnlySaveLoadsAndIsWrittenOnceThatIsAllowed) {
    // Permission bits do not stop root, so the test means something only for a user whom they
    // bind.
    const OrdinaryUser user;
    save_coins(70);
    // First as a clean exit leaves it, then with a log beside it.
    for (const bool with_log : {false, true}) {
        if (with_log) saved_coins();
        // Otherwise the complaint of the first round would satisfy the check in the second.
        log.lines.clear();
        allow_writing(fs::perm_options::remove);
        OpenSave save(path);
        save.store.add(coins);
        save.file.flush();
        EXPECT_TRUE(log.contains("cannot write"));
        EXPECT_TRUE(save.file.failing());
        allow_writing(fs::perm_options::add);
        save.file.flush();
        EXPECT_FALSE(save.file.failing());
    }
    // One coin was added in each of the two rounds.
    EXPECT_EQ(saved_coins(), 72);
}

// Each frame writes its number under many keys, and adds a dot to a file once that is committed.
[[noreturn]] void write_frames_until_killed(const std::string& path, int keys, long microseconds) {
    // SIGKILL cannot be caught, so no destructor runs and nothing is closed. The timer's interval
    // is zero, so it fires once.
    std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
    const itimerval timer{{}, {0, microseconds}};
    setitimer(ITIMER_REAL, &timer, nullptr);
    std::ofstream committed(path + ".frames", std::ios::app);
    OpenSave save(path);
    while (true) {
        const int frame = save.store.add(coins);
        // Padded to 100 characters, 200 keys make some 20,000 to a frame, so that a kill has a
        // good chance to fall within a write.
        for (int key = 0; key < keys; ++key) save.store.set(TextKey("key", key), fmt::format("{:100}", frame));
        if (frame % 5 == 0) {
            save.file.flush();
        } else {
            // The frame number serves as the time in seconds, so each sync comes a second after
            // the last frame and is due to write.
            save.file.sync(frame);
        }
        // Flushed at once, since bytes that the system already has survive the kill, while those
        // in the stream's buffer do not.
        committed << '.' << std::flush;
    }
}

TEST_F(SaveFileTest, AWriterKilledAtAnyMomentLeavesWholeFrames) {
    constexpr int keys = 200;
    // The writer opens its file of dots before the save, so the folder must already be there.
    fs::create_directories(folder);
    std::mt19937 random(7);
    int frame = 0;
    // Goes on past 40 rounds if need be, until some frame was saved; otherwise the checks might
    // have seen only empty saves.
    for (int round = 0; round < 40 || frame == 0; ++round) {
        const long lifetime = 1 + long(random() % 1000) * (round + 1);
        ASSERT_EXIT(write_frames_until_killed(path, keys, lifetime), testing::KilledBySignal(SIGKILL), "");
        // The writer carries on from the saved number, so the dots of this round are added to the
        // frame found in the last one.
        const int committed = frame + int(read_file(path + ".frames").value_or("").size());
        fs::remove(path + ".frames");

        const OpenSave save(path);
        frame = save.store.get(coins);
        // The save may be ahead, when the kill came between the commit and its dot, but never
        // behind.
        ASSERT_GE(frame, committed);
        for (int key = 0; key < keys; ++key) {
            // All keys must hold the number that coins holds: one that differs would mean a frame
            // was written in part.
            ASSERT_EQ(save.store.get(TextKey("key", key)), frame > 0 ? fmt::format("{:100}", frame) : "");
        }
    }
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace razmgah
