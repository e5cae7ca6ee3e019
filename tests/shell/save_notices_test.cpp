/*
 * Checks the notices for an unreadable save and for one that cannot be written, using real files
 * in a temporary folder. A SaveFile works on the path and the shared save, while the staged
 * save_notices shows what it reports. The SaveFile is made before the stage in one test and after
 * it in the other, so the notices must cope with both orders.
 */
#include "shell/save_notices.hpp"

#include <filesystem>
#include <fstream>

#include "platform/core/log.hpp"
#include "platform/store/save_file.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/profile.hpp"
#include "support/ordinary_user.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

namespace fs = std::filesystem;

class SaveNoticesTest : public Stage {
protected:
    SaveNoticesTest() { fs::create_directories(folder); }
    ~SaveNoticesTest() override { fs::remove_all(folder); }

    bool shown(std::string_view notice) const { return object(notice).active(); }

    // The process id keeps test runs at the same time out of each other's folder. This member must
    // stay above path, which is built from it.
    const std::string folder = fmt::format("{}razmgah notices {}", testing::TempDir(), getpid());
    const std::string path = folder + "/save.db";
    const LogCapture log;
};

TEST_F(SaveNoticesTest, TwoDamagedFilesAreToldOfOnceAndKeptAside) {
    // The backup is spoiled too, so there is no good copy to fall back on.
    for (const char* suffix : {"", ".backup"}) std::ofstream(path + suffix) << "rubbish";
    SaveFile file(path, save());
    stage("[{use: save_notices}]");
    run_frames(1);
    EXPECT_TRUE(shown("Unreadable"));
    EXPECT_THAT(object("Unreadable").get_in_children<Text>()->text,
                testing::HasSubstr("نسخه‌ای از آن کنار گذاشته شد"));
    run(9);
    EXPECT_FALSE(shown("Unreadable"));
    // A second stage in the same run must not repeat the notice.
    stage("[{use: save_notices}]");
    run_frames(1);
    EXPECT_FALSE(shown("Unreadable"));
    for (const char* suffix : {".damaged", ".backup.damaged"}) EXPECT_TRUE(fs::exists(path + suffix)) << suffix;
}

TEST_F(SaveNoticesTest, AReadOnlyFolderIsToldOfUntilTheSaveCanBeWrittenAgain) {
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    stage("[{use: save_notices}]");
    // A superuser may write despite the permission bits, so the test has to act as an ordinary
    // user for the write to fail.
    auto user = std::make_unique<OrdinaryUser>();
    SaveFile file(path, save());
    for (double second = 1; second < 4; ++second) {
        // A new coin in each pass gives the save something unwritten, so the failure and its
        // notice last through all three passes.
        save().add(keys::coin);
        run_frames(1);
        file.after_frame(second == 1, second);
        EXPECT_TRUE(file.failing());
        EXPECT_TRUE(shown("Unwritable"));
    }
    EXPECT_THAT(object("Unwritable").get_in_children<Text>()->text,
                testing::HasSubstr("پیشرفتت ذخیره نمی‌شود"));
    user.reset();
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    file.after_frame(false, 5);
    run_frames(1);
    EXPECT_FALSE(file.failing());
    EXPECT_FALSE(shown("Unwritable"));
}

}  // namespace
}  // namespace razmgah
