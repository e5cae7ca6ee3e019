// The account, the profile's copy and the leaderboards, over real HTTPS.
#include <fstream>

#include "platform/core/log.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_field.hpp"
#include "platform/ui/ui.hpp"
#include "shell/online/account.hpp"
#include "shell/online/leaderboards.hpp"
#include "shell/online/profile_download.hpp"
#include "shell/online/session.hpp"
#include "shell/settings.hpp"
#include "support/stage.hpp"
#include "support/stand_in_server.hpp"

namespace razmgah {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Answer = StandInServer::Answer;
using Manner = Answer::Manner;

const std::string upload = "/Setinfohero.php";
const std::string download = "/Getinfohero.php";
// Twenty-three fields: 19 numbers, then 4 flags. The numbers all differ, so a value that lands
// under the wrong key shows up.
const std::string whole_profile = "100;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;t;0;f;t";
const std::string not_connected = "به سرور وصل نیستی";

// Replaces one field, counted from 0, and ends every field with ";", the last one included. For
// example, index 1 with "301" gives "100;301;3;" and so on.
std::string profile_with(std::size_t index, const std::string& field) {
    std::string text;
    std::size_t place = 0;
    for (const std::string_view old : split(whole_profile, ';'))
        text += (place++ == index ? field : std::string(old)) + ";";
    return text;
}

// One player's game.
class Device : public Stage {
public:
    explicit Device(const std::string& settings) : Stage(settings) {}
    // Stage is a test fixture and leaves this function abstract. An empty body lets a test create
    // a Device as an ordinary object, even several in turn.
    void TestBody() override {}

    using Stage::add_templates, Stage::engine, Stage::get, Stage::object, Stage::run, Stage::run_frames, Stage::save,
        Stage::spawn, Stage::stage, Stage::text_of, Stage::the;

    // Sets the user before staging, so the account components start with that name. The default
    // "n" stands for nobody signed in. The save is kept between calls, while the scene is built
    // afresh.
    void open_account(const std::string& user = "n") {
        save().set(keys::user, user);
        stage("[{use: account}, {use: fader}]");
        object("AccountPage").activate();
    }

    // Game time stands still meanwhile, so that the server's speed changes nothing.
    template <class Condition>
    void exchange_until(Condition done) {
        // Gives up after 5000 turns, about 25 s if each wait lasts its full 5 ms. The fatal
        // assertion leaves only this function, so the calling test goes on with its next line.
        for (int turn = 0; !done(); ++turn) {
            ASSERT_LT(turn, 5000);
            engine.web().wait_for_traffic(0.005);
            engine.run_frame(0);
        }
    }
    void settle() {
        // One frame comes first so that routines just started can send their requests. Without it,
        // nothing might be under way yet and the wait would end at once.
        engine.run_frame(0);
        exchange_until([&] { return engine.web().under_way() == 0; });
    }

    void fill(std::string_view field, const std::string& text) const { get<TextField>(field).text = text; }
    void press_login(const std::string& name, const std::string& password) const {
        fill("LoginName", name);
        fill("LoginPassword", password);
        the<Login_check>().login_btn();
    }

    // Each row of the board as "rank name score title banner cup".
    Names rows() const {
        Names found;
        for (const auto& row : object("Rows").children()) {
            // A reference to the new last element, so the parts below are appended straight to the
            // result.
            std::string& line = found.emplace_back();
            // An empty text still adds its space, which is why a row without a title reads "2 b 8
            // banner_2 silver", with two spaces.
            for (const char* part : {"Rank", "Name", "Highscore", "Nick"})
                line += row->find_below(part)->get<Text>()->text + " ";
            for (const char* part : {"Bannerset1", "cup"}) {
                const SceneObject& picture = *row->find_below(part);
                // Only the last part of the sprite's path is kept, so "rewards/banners/banner_11"
                // becomes "banner_11". A hidden picture adds nothing.
                line +=
                    picture.active() ? std::string(split(picture.get<Image>()->sprite->name, '/').back()) + " " : "";
            }
            // Trims the trailing spaces. For a line of spaces alone the search returns npos, and
            // npos + 1 wraps to 0, so the whole line is erased.
            line.erase(line.find_last_not_of(' ') + 1);
        }
        return found;
    }
};

class Online : public testing::Test {
protected:
    // Declared before the device, whose constructor needs the server's settings. Members are
    // destroyed in reverse order, so the device goes first and the server outlives its requests.
    StandInServer server;
    Device device{server.settings()};
    SaveStore& save = device.save();
};

TEST_F(Online, TheProfileGoesUpBeforeItComesDownAndThenEveryTenSecondsUntilSignOut) {
    server.answer(download, {whole_profile});
    save.set(keys::coin, 7);
    save.set(keys::banner, 2);
    save.set(keys::hero_bought(6), true);
    device.open_account("a b&ج");
    device.settle();
    // The space, the "&" and the Arabic letter in the name are percent-encoded, the letter as its
    // two UTF-8 bytes; a bare "&" would start a new parameter. Numbers never set go up as 0, flags
    // never set as empty text.
    EXPECT_THAT(server.requests(upload),
                ElementsAre("POST /Setinfohero.php username=a%20b%26%D8%AC&coin=7&levelup=0&gem=0&highscore=0&ch1_rew=0"
                            "&ch2_rew=0&ch3_rew=0&ch4_rew=0&ch=0&skill=0&banner=2&endeadcount=0&endeadcountsurv=0"
                            "&w1_kill=0&w2_kill=0&w3_kill=0&w4_kill=0&w5_kill=0&nickname=0&ch_buy5=&ch_buy6=t&ch_buy7="
                            "&ch_buy8="));
    EXPECT_THAT(server.requests(download), ElementsAre("POST /Getinfohero.php username=a%20b%26%D8%AC"));
    // The banner that came down is only displayed: the profile says 11, while the save keeps 2, as
    // the next upload shows.
    EXPECT_EQ(device.get<Image>("ServerBanner").sprite->name, "rewards/banners/banner_11");
    EXPECT_EQ(device.text_of("ServerTitle"), "کله آتشی");

    // Uploads are ten seconds apart: none more at 9.9 s, one more at 10.1 s. settle() runs its
    // frames with zero duration and so does not shift these times.
    device.run(9.9);
    device.settle();
    EXPECT_THAT(server.requests(upload), SizeIs(1));
    device.run(0.2);
    device.settle();
    // All that came down, but for the banner and the title.
    EXPECT_THAT(server.requests(upload).back(),
                HasSubstr("coin=100&levelup=2&gem=3&highscore=4&ch1_rew=5&ch2_rew=6&ch3_rew=7&ch4_rew=8&ch=9&skill=10"
                          "&banner=2&endeadcount=12&endeadcountsurv=13&w1_kill=14&w2_kill=15&w3_kill=16&w4_kill=17"
                          "&w5_kill=18&nickname=0&ch_buy5=t&ch_buy6=0&ch_buy7=f&ch_buy8=t"));

    device.the<Login_check>().LogOut();
    device.run(11);
    // Putting a name back by hand does not revive the uploads that signing out ended.
    save.set(keys::user, "omid");
    device.run(11);
    device.settle();
    EXPECT_THAT(server.requests(upload), SizeIs(2));
}

TEST_F(Online, NothingGoesUpOrIsAppliedWhileNobodyIsSignedIn) {
    server.answer(download, {whole_profile});
    // Both "n" and an empty name count as nobody. The server is ready to hand out a full profile,
    // so coins still at 0 show that none was applied.
    for (const char* user : {"n", ""}) {
        device.open_account(user);
        device.settle();
        EXPECT_EQ(save.get(keys::coin), 0);
    }
    EXPECT_THAT(server.requests(upload), IsEmpty());
}

TEST_F(Online, ADownloadIsWrittenUpToItsFirstFaultyField) {
    struct Case {
        std::string reply;
        std::size_t written;  // fields, from the first
    };
    const std::string without_last = whole_profile.substr(0, whole_profile.rfind(';'));
    // A number counts only once a ";" closes it: "100" writes nothing, "100;" one field. A level
    // of exactly "0" discards the whole reply, even the coins before it, while " 0" is just a
    // faulty field and leaves the coins written. The flags stand or fall together: a bad one at
    // index 20, or a missing last one, leaves only the 19 numbers.
    const Case cases[] = {
        {"", 0},
        {"100", 0},
        {"100;", 1},
        {profile_with(1, "0"), 0},
        {profile_with(0, "-5"), 0},
        {profile_with(0, "2147483648"), 0},
        {profile_with(0, "2147483647"), 23},
        {profile_with(1, " 0"), 1},
        {profile_with(1, "301"), 1},
        {profile_with(2, "-1"), 2},
        {profile_with(5, "x"), 5},
        {profile_with(8, "14"), 8},
        {profile_with(10, "13"), 10},
        {profile_with(17, "99999999999"), 17},
        {profile_with(18, "36"), 18},
        {profile_with(18, "-1"), 18},
        {profile_with(20, "yes"), 19},
        {without_last, 19},
        {whole_profile + "\r\n", 23},  // a line break after the last field belongs to no value
    };
    device.open_account("omid");
    for (const auto& [reply, written] : cases) {
        SCOPED_TRACE(reply);
        // Every field is first set to a value that no reply contains, 1000 for numbers and empty
        // text for flags, so whatever differs afterwards was written by this reply alone.
        for (std::size_t i = 0; i < ProfileRecord::size; ++i) {
            save.write(ProfileRecord::field_name(i), i < profile_numbers.size() ? SaveStore::Value(1000) : "");
        }
        device.the<getuserinfo>().splitData(reply);
        Names changed, expected;
        for (std::size_t i = 0; i < ProfileRecord::size; ++i) {
            const std::string_view name = ProfileRecord::field_name(i);
            // Banner and title are checked like other fields, so a bad one stops the reading, but
            // they are never written to the save.
            const bool shown_only = name == keys::banner.name() || name == keys::title.name();
            const bool flag = i >= profile_numbers.size();
            // Flags are expected only when all 23 fields were accepted. With 19 written, the list
            // holds the numbers without banner and title, 17 names.
            if (i < written && !shown_only && (!flag || written == ProfileRecord::size)) expected.emplace_back(name);
            if (*save.find(name) != (flag ? SaveStore::Value("") : SaveStore::Value(1000))) changed.emplace_back(name);
        }
        EXPECT_EQ(changed, expected);
    }
    // Rests on the last case in the table, whose final field is "t".
    EXPECT_TRUE(save.get(keys::hero_bought(8)));
}

TEST_F(Online, ProgressIsNeverRolledBack) {
    server.answer(download, {whole_profile, 200, Manner::held});
    // The upload fails, so the download must not even be asked for: it could bring back older
    // progress than the save holds.
    server.answer(upload, {"", 500});
    device.open_account("omid");
    device.settle();
    EXPECT_THAT(server.requests(download), IsEmpty());

    server.answer(upload, {});
    device.open_account("omid");
    // Waits until the request has reached the server, so the gems below are earned while the reply
    // is on its way.
    device.exchange_until([&] { return !server.requests(download).empty(); });
    save.add(keys::gem, 8);
    server.release();
    device.settle();
    // The profile says 3 gems, but that key changed after the request, so the local 8 stays. Coins
    // did not change meanwhile and take the server's 100.
    EXPECT_EQ(save.get(keys::gem), 8);
    EXPECT_EQ(save.get(keys::coin), 100);
}

TEST_F(Online, AfterALoginNothingGoesUpUntilThatAccountHasComeDown) {
    server.answer("/login.php", {"success"});
    // The login succeeds but its profile does not arrive. An upload now would overwrite that
    // account's data with what this device happens to hold.
    server.answer(download, {"", 500});
    device.open_account();
    device.press_login("omid", "1234");
    device.settle();
    ASSERT_EQ(save.get(keys::user), "omid");

    device.open_account("omid");
    device.run(11);
    device.settle();
    EXPECT_THAT(server.requests(upload), IsEmpty());

    // This reply writes no field, yet it counts as the account having come down, so uploads may
    // begin after the next ten seconds.
    server.answer(download, {"0;0"});
    device.open_account("omid");
    device.settle();
    device.run(11);
    device.settle();
    EXPECT_THAT(server.requests(upload), SizeIs(1));
}

TEST_F(Online, AReplyForAnotherAccountIsDropped) {
    server.answer(download, {whole_profile, 200, Manner::held});
    sign_in(save, "omid");
    device.open_account("omid");
    // The save changes hands while the reply is held. Applying it would give omid's coins to azar,
    // and azar's own profile must still be awaited.
    sign_in(save, "azar");
    server.release();
    device.settle();
    EXPECT_EQ(save.get(keys::coin), 0);
    EXPECT_TRUE(save.get(keys::profile_awaited));
}

TEST_F(Online, ADownloadFromBeforeALoginDoesNotCountAsThatLogins) {
    server.answer(download, {whole_profile, 200, Manner::held});
    device.open_account("omid");
    device.exchange_until([&] { return !server.requests(download).empty(); });
    save.set(keys::coin, 1);  // as another account's download would
    // The same name signs in again while an older request is under way, so comparing names is not
    // enough to tell that its reply predates this login.
    sign_in(save, "omid");
    server.release();
    device.settle();
    EXPECT_TRUE(save.get(keys::profile_awaited));
}

TEST_F(Online, SignUpChecksComeInOrderAndSendNothing) {
    struct Case {
        std::array<std::string, 5> typed;
        std::string refusal;
    };
    // Most rows break several rules at once, and the refusal shows which check comes first. Length
    // is counted in UTF-16 units: "علی" has 3 and fails the minimum of 4, though it takes six
    // bytes, while two emoji make 4 and pass, though they are only two characters. The last row
    // shows that four spaces do as a password.
    const Case cases[] = {
        {{"omid", "1234", "1234", "a@b.c", ""}, "یکی از کادر ها خالی است"},
        {{"om", "1", "2", "a", "b"}, "ایمیل ها با هم یکی نیست"},
        {{"om", "1", "2", "a", "a"}, "رمز عبور ها با هم یکی نیست"},
        {{"علی", "1", "1", "a", "a"}, "اسم باید حداقل چهار حرفی باشد"},
        {{"😀😀", "123", "123", "a", "a"}, "رمز باید حداقل چهار حرفی باشد"},
        {{"omid", "    ", "    ", "a@bc", "a@bc"}, "ایمیل ورودی کوتاه است"},
    };
    device.open_account();
    for (const auto& [typed, refusal] : cases) {
        // Walks through the typed values in step with the field names below, so both must be in
        // the same order: name, password twice, email twice.
        const auto* text = typed.begin();
        for (const char* field : {"NewName", "NewPassword", "NewPasswordAgain", "NewEmail", "NewEmailAgain"})
            device.fill(field, *text++);
        device.the<Login_check>().signup_btn();
        EXPECT_EQ(device.text_of("SignUpForm/Message"), refusal);
    }
    device.press_login("omid", "");
    EXPECT_EQ(device.text_of("LoginForm/Message"), "نام کاربری یا رمز عبور خالی است");
    device.settle();
    EXPECT_THAT(server.requests("/signuphero.php"), IsEmpty());
    EXPECT_THAT(server.requests("/login.php"), IsEmpty());
}

TEST_F(Online, OnlyAnExactSuccessSignsInAndThePasswordIsKeptNowhere) {
    const LogCapture log;
    device.open_account();
    // A trailing line break, an error status or other words each count as refusal, and the reply
    // is shown to the player as it came. The password must be gone from the component and from the
    // text field each time.
    for (const Answer& refusal : {Answer{"success\n"}, Answer{"success", 500}, Answer{"رمز نادرست است"}}) {
        server.answer("/login.php", refusal);
        device.press_login("omid", "hush");
        device.settle();
        EXPECT_EQ(device.text_of("LoginForm/Message"), refusal.text);
        EXPECT_FALSE(is_signed_in(save));
        EXPECT_EQ(device.the<Login_check>().password, "");
        EXPECT_EQ(device.get<TextField>("LoginPassword").text, "");
    }
    // Refused on the device for want of a name, and the password is cleared on this path too.
    device.press_login("", "hush");
    EXPECT_EQ(device.the<Login_check>().password, "");
    // The repeated password differs, so the sign-up is refused, and both copies must still be
    // emptied. Wrapping one side in string_view makes the comparison go by characters instead of
    // by pointers.
    for (const char* field : {"NewName", "NewPassword", "NewPasswordAgain", "NewEmail", "NewEmailAgain"})
        device.fill(field, field == std::string_view("NewPasswordAgain") ? "hush!" : "hush");
    device.the<Login_check>().signup_btn();
    EXPECT_EQ(device.the<Login_check>().Spassword + device.the<Login_check>().Spassword2, "");

    server.answer("/login.php", {"success"});
    device.press_login("omid", "hush");
    // Typed while the first login is under way. The account signed in must be the one that was
    // sent, not the one in the field when the reply arrives.
    device.press_login("somebody else", "");
    device.settle();
    EXPECT_EQ(save.get(keys::user), "omid");
    EXPECT_EQ(server.requests("/login.php").back(), "POST /login.php username=omid&password=hush");
    EXPECT_EQ(device.the<Login_check>().password, "");
    EXPECT_FALSE(log.contains("hush"));
    for (const auto& [key, value] : save.values()) EXPECT_NE(value, SaveStore::Value("hush")) << key;
}

TEST_F(Online, EachBoardAsksItsOwnAddressesAndShowsItsOwnColumns) {
    struct Case {
        std::string page, list, rank, reply;
        Names rows;
    };
    // Rows are split at ";" and columns at "#". Here heroes and w3 send name, score, title and
    // banner, while kills and hall leave out the title. The rows with banner 0 (lost, and c of w3
    // and kills) are not listed, while banner 13 keeps its row without a picture. Cups go to the
    // first three places of heroes and to the first of kills, whose incomplete second row gets
    // none.
    const Case cases[] = {
        {"heroes",
         "/getPlayershero.php",
         "/getCPlayershero.php",
         "a#9#5#1;b#8#0#2;c#7#0#3;d#6#0#12;lost#5#0#0",
         {"1 a 9 نامیرا banner_1 gold", "2 b 8  banner_2 silver", "3 c 7  banner_3 bronze", "4 d 6  banner_12"}},
        {"w3",
         "/getPlayersherow3.php",
         "/getw3kill.php",
         "a#9#5#1;b#8#5#13;c#7#0#0;",
         {"1 a 9 نامیرا banner_1", "2 b 8 نامیرا"}},
        {"kills", "/getkill.php", "/getKPlayers.php", "a#9#4;b;c#7#0;", {"1 a 9  banner_4 gold", "2 b"}},
        {"hall", "/Gethall.php", "/getMPlayers.php", "<b>a\n#9\t#4;", {"1 <b>a 9  banner_4"}},
        {"w5", "/getPlayersherow5.php", "/getw5kill.php", "", {}},
    };
    for (const auto& [page, list, rank, reply, rows] : cases) {
        SCOPED_TRACE(page);
        server.answer(list, {reply});
        // Only the part before the first "#" is shown as the player's own rank.
        server.answer(rank, {"17#more"});
        device.open_account();
        device.spawn("ranking_" + page);
        device.settle();
        EXPECT_EQ(device.rows(), rows);
        EXPECT_EQ(device.object("Nobody").active(), rows.empty());
        EXPECT_EQ(device.text_of("OwnRank"), "17");
        EXPECT_THAT(server.requests(list), ElementsAre("GET " + list));
        EXPECT_THAT(server.requests(rank), ElementsAre("POST " + rank + " username=n"));
    }

    // A world that has no board asks for nothing, and so says nothing of the server either.
    device.add_templates("ranking_w6: {use: ranking_world, with: {world: 6}}");
    device.open_account();
    device.settle();
    // Counted after the account page has finished its own requests, so any increase could come
    // only from the new board.
    const auto asked = server.requests().size();
    device.spawn("ranking_w6");
    device.settle();
    EXPECT_EQ(server.requests().size(), asked);
    for (const char* look : {"Loading", "Offline", "Nobody"}) EXPECT_FALSE(device.object(look).active()) << look;
}

TEST_F(Online, ARequestIsDroppedWithItsRoutine) {
    server.answer(download, {whole_profile, 200, Manner::held});
    device.open_account("omid");
    device.exchange_until([&] { return !server.requests(download).empty(); });
    device.run(1);
    // Replacing the scene ends the routine that was waiting. Its request must go too, although the
    // server still holds the answer, and nothing may reach the save.
    device.stage("[]");
    device.run_frames(1);
    EXPECT_EQ(device.engine.web().under_way(), 0U);
    EXPECT_EQ(save.get(keys::coin), 0);
}

TEST(BadServers, LeaveTheSaveWholeAndTheGameRunning) {
    enum class Fault { in_answer, refused, untrusted, wrong_name, no_host };
    struct Case {
        std::string name;
        Fault fault;
        Answer answer;
    };
    // It would do as a profile and as a board, if it were believed.
    const std::string tempting = whole_profile + ";";
    // With in_answer the device can reach the server and the reply itself is at fault; the other
    // kinds fail before a reply could be believed. The garbage holds a zero byte, so its length of
    // 10 is given: without it the string would end after three bytes.
    const Case cases[] = {
        {"refused", Fault::refused, {tempting}},
        {"untrusted", Fault::untrusted, {tempting}},
        {"wrong name", Fault::wrong_name, {tempting}},
        {"no host", Fault::no_host, {tempting}},
        {"slow", Fault::in_answer, {tempting, 200, Manner::held}},
        {"cut off", Fault::in_answer, {tempting, 200, Manner::cut_off}},
        {"500", Fault::in_answer, {tempting, 500}},
        {"redirect", Fault::in_answer, {tempting, 307}},
        {"huge", Fault::in_answer, {tempting + std::string(WebReply::size_limit, 'x')}},
        {"garbage", Fault::in_answer, {std::string("#\xFF\xFE\0<html>", 10)}},
    };
    for (const auto& [name, fault, answer] : cases) {
        SCOPED_TRACE(name);
        StandInServer server(fault == Fault::wrong_name ? "127.0.0.2" : "127.0.0.1");
        for (const char* path : {"/Getinfohero.php", "/login.php", "/getkill.php", "/getKPlayers.php"})
            server.answer(path, answer);
        // Stopped before the device starts, while its settings still point to this server.
        if (fault == Fault::refused) server.stop();
        Device device(fault == Fault::no_host     ? ""
                      : fault == Fault::untrusted ? server.host_setting()
                                                  : server.settings());
        sign_in(device.save(), "omid");
        device.open_account("omid");
        // Taken after the account page is open, because signing in and opening it write to the
        // save themselves.
        const auto untouched = device.save().values();
        device.press_login("azar", "1234");
        device.spawn("ranking_kills");

        const bool is_slow = answer.manner == Manner::held;
        if (is_slow) {
            // Held replies keep requests under way, so settle() would never finish. Waiting for
            // the five requests to arrive is enough.
            device.exchange_until([&] { return server.requests().size() == 5; });
        } else {
            device.settle();
        }
        // Goes past the ten seconds between uploads, so one that was wrongly allowed would have
        // been sent by now.
        device.run(11);
        EXPECT_EQ(device.save().values(), untouched);
        EXPECT_THAT(device.rows(), IsEmpty());
        // The garbage begins with "#", so the rank before it is empty text, and the reply still
        // counts as an answer: the board says that nobody is listed, not that the server is away.
        EXPECT_EQ(device.text_of("OwnRank"), name == "garbage" ? "" : "-");
        EXPECT_TRUE(device.object(is_slow ? "Loading" : name == "garbage" ? "Nobody" : "Offline").active());
        EXPECT_THAT(server.requests(fault == Fault::in_answer ? upload : ""), IsEmpty());
    }
}

// Else the client would send the sign-up again on a fresh connection, which the server takes for a second one.
TEST(FickleServers, SeeASignUpOnceWhenTheyDropAKeptConnection) {
    const FickleServer server;
    Device device(server.settings());
    device.stage("[{GetData: {}}, {Login_check: {smessage: Message}, children: [{name: Message, Text: {}}]}]");
    // Lets the first request finish, so there is a connection to keep, which the sign-up may then
    // try to use again.
    device.settle();
    Login_check& forms = device.the<Login_check>();
    // Fills the members and calls signup() directly, passing by the text fields and the checks
    // behind the button.
    forms.Susername = "rostam";
    forms.Spassword = "rakhsh";
    forms.Semail = "r@example.org";
    forms.signup();
    device.settle();
    EXPECT_THAT(
        server.requests(),
        ElementsAre("GET /getData.php", "POST /signuphero.php username=rostam&password=rakhsh&email=r%40example.org"));
    EXPECT_EQ(device.text_of("Message"), "حساب کاربری با موفقیت ساخته شد");
}

TEST(NoServer, ARequestFailsOnTheNextFrame) {
    Device device("");
    device.open_account();
    device.press_login("omid", "1234");
    // The failure is not reported within the call itself. The message stays empty until a frame
    // has run.
    EXPECT_EQ(device.text_of("LoginForm/Message"), "");
    device.run_frames(1);
    EXPECT_EQ(device.text_of("LoginForm/Message"), not_connected);
}

TEST(OnlineSettings, AFaultyOneIsRefusedWithItsFileAndLine) {
    for (const std::string setting :
         {"server_host: http://example.org", "server_host: example.org/x", "server_host: a@b",
          "server_host: example.org:0", "server_certificate: missing.pem", "ad_application_key: short",
          "ad_zone: 00000000000000000000000g", "ad_zone:\n\nserver_host: a"}) {
        EXPECT_THAT([&] { settings_with(Node::parse("\n" + setting, "mine.yaml")); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("mine.yaml:2: ")))
            << setting;
    }
}

// Each script runs on an empty save of its own.
TEST(TwoDevices, CoinsEarnedOnOneComeBackOnTheOther) {
    const StandInServer server;
    const std::string settings = server.folder() + "/settings.yaml";
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the program below reads them.
    std::ofstream(settings) << server.settings();
    const std::string scripts = PLAY_FOLDER "/with_server/";
    const std::string command = fmt::format("'{}' --settings '{}' '{}sign_up.play' '{}second_device.play'",
                                            PLAYTEST_PROGRAM, settings, scripts, scripts);
    // Runs the game as a separate program, with both scripts against the same server. The list
    // below then proves that only one sign-up was sent between them.
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_THAT(server.requests("/signuphero.php"),
                ElementsAre("POST /signuphero.php username=rostam&password=rakhsh&email=r%40example.org"));
}

}  // namespace
}  // namespace razmgah
