/*
 * Fetches a ranking and the player's own rank and turns the replies into rows on screen. The base
 * start finds the scene's getuserinfo and launches two independent requests. getdata passes its
 * reply to splitPersonalData, which spawns rows and has fill_row fill them, while getpersonaldata
 * passes its reply to split. show_look chooses what stands in while there are no rows. The derived
 * boards set the addresses, the row layout and the fields open to content.
 */
#include "shell/online/leaderboards.hpp"

#include "platform/core/entry.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "platform/text/utf8.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/online/profile_download.hpp"

namespace razmgah {
namespace {

constexpr int worlds_with_boards = 5;
// However much a server sends, building and laying it out must not stall the game.
constexpr std::size_t most_rows = 200;
constexpr std::size_t longest_text = 64;

template <class T>
T* part_of(const SceneObject& row, std::string_view name) {
    const SceneObject* part = row.find_below(name);
    return part ? part->get<T>() : nullptr;
}

// A line break or other control character from the server would break the row's layout.
void write(Text* line, std::string_view text) {
    show_text(line, utf8::printable(utf8::first(text, longest_text)));
}

// An empty sprite switches the whole object off, and a later picture switches it on again.
void show(Image* image, Sprite picture) {
    if (!image) return;
    image->sprite = picture;
    image->object().set_active(bool(picture));
}

}  // namespace

// The template is defined here and not in the header, so a new kind of board needs its describe in
// this file too, or the instantiation would be missing at link time.
template <class T>
void Leaderboard::describe_board(Schema<T>& schema) {
    schema.field("url", &T::url);
    schema.field("personalurl", &T::personalurl);
    schema.field("getinfo", &T::getinfo);
    schema.field("itemObj", &T::itemObj);
    schema.field("parent", &T::parent);
    schema.field("PersonalInfo", &T::PersonalInfo);
    schema.field("ranktxt", &T::ranktxt);
    schema.field("loading_look", &T::loading_look);
    schema.field("offline_look", &T::offline_look);
    schema.field("empty_look", &T::empty_look);
    schema.operation("getdata", &T::getdata);
    schema.operation("getpersonaldata", &T::getpersonaldata);
    schema.operation("splitPersonalData", &T::splitPersonalData);
    schema.operation("split", &T::split);
}

void Leaderboard::start() {
    // This comes before the requests because fill_row gives up on a row when there is no getinfo
    // to ask for titles and banners.
    getinfo = scene().find<getuserinfo>();
    // A board without addresses shows nothing, not even that it could not connect.
    if (url.empty()) return;
    getdata();
    getpersonaldata();
}

TimedRoutine Leaderboard::getdata() {
    show_look(loading_look);
    const WebReply reply = co_await engine().web().get(url);
    if (reply.ok()) {
        splitPersonalData(reply.text);
    } else {
        show_look(offline_look);
    }
}

TimedRoutine Leaderboard::getpersonaldata() {
    const WebForm form{{"username", save().get(keys::user)}};
    const WebReply reply = co_await engine().web().post(personalurl, form);
    if (reply.ok()) split(reply.text);
}

void Leaderboard::splitPersonalData(const std::string& data) {
    const auto entries = razmgah::split(data, ';');
    // The pieces are copied into strings that the board owns, so they outlast the reply.
    // "Ann#90#2#5;Bob#70#0#1;" gives three pieces, and the loop stops before the last, which makes
    // ranks 1 and 2.
    PersonalInfo = {entries.begin(), entries.end()};
    // Every row ends in a semicolon, so the last piece is none.
    for (std::size_t rank = 1; rank < PersonalInfo.size() && rank <= most_rows && parent; ++rank) {
        const SceneObject* row = scene().spawn(itemObj, parent);
        // A row is spawned before it is filled, so a faulty one stays on screen with what was
        // written up to the fault.
        if (!row || !fill_row(*row, rank, PersonalInfo[rank - 1])) break;
    }
    // This also takes the loading look away. The empty look itself appears only if the parent has
    // no rows.
    show_look(empty_look);
}

// The fields are name#score#title#banner on boards with titles and name#score#banner on the
// others, hence index 3 or 2 for the banner. A missing or unreadable number becomes -1, which is
// in no list, so the lookup returns null and the row counts as faulty.
bool Leaderboard::fill_row(const SceneObject& row, std::size_t rank, std::string_view fields_text) const {
    const auto fields = razmgah::split(fields_text, '#');
    const auto number_at = [&](std::size_t index) {
        return index < fields.size() ? parse_wire_number(fields[index]).value_or(-1) : -1;
    };
    write(part_of<Text>(row, "Name"), fields[0]);
    write(part_of<Text>(row, "Rank"), std::to_string(rank));
    if (fields.size() < 2) return false;
    write(part_of<Text>(row, "Highscore"), fields[1]);
    if (!getinfo) return false;

    if (titles_ == Titles::with) {
        const std::string* title = getinfo->title_text(number_at(2));
        if (!title) return false;
        write(part_of<Text>(row, "Nick"), *title);
    }
    const Sprite* banner = getinfo->banner_picture(number_at(titles_ == Titles::with ? 3 : 2));
    if (!banner) return false;
    show(part_of<Image>(row, "Bannerset1"), *banner);
    // Ranks count from 1 and pictures from 0, so rank 1 asks for entry 0.
    show(part_of<Image>(row, "cup"), entry(cuppicture, int(rank) - 1));
    return true;
}

void Leaderboard::split(const std::string& text) {
    // "12#x" shows 12. Without a '#', find returns npos and the whole text is shown.
    write(ranktxt, std::string_view(text).substr(0, text.find('#')));
}

// Once the parent has children, all three looks are hidden whichever is asked for, so a reload
// that fails leaves the old rows in view without a notice.
void Leaderboard::show_look(const SceneObject* look) const {
    const bool has_rows = parent && !parent->children().empty();
    for (const Ref<SceneObject>& one : {loading_look, offline_look, empty_look})
        one.set_active(one == look && !has_rows);
}

void leaderboard::describe(Schema<leaderboard>& schema) {
    describe_board(schema);
    schema.field("cuppicture", &leaderboard::cuppicture);
}

void leaderboard1::describe(Schema<leaderboard1>& schema) {
    describe_board(schema);
    schema.field("world", &leaderboard1::world);
}

// Both addresses are derived from world, and whatever they held before is dropped. "w3" gives
// /getPlayersherow3.php and /getw3kill.php. A world that matches none of the five leaves url
// empty, and the base start then sends no request.
void leaderboard1::start() {
    url.clear();
    personalurl.clear();
    for (int number = 1; number <= worlds_with_boards; ++number) {
        if (world != numbered("w{}", number)) continue;
        url = numbered("/getPlayersherow{}.php", number);
        personalurl = numbered("/getw{}kill.php", number);
    }
    Leaderboard::start();
}

void leaderboard2::describe(Schema<leaderboard2>& schema) {
    describe_board(schema);
    schema.field("cuppicture", &leaderboard2::cuppicture);
}

void leaderboard3::describe(Schema<leaderboard3>& schema) {
    describe_board(schema);
}

}  // namespace razmgah
