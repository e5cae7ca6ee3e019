/*
 * A single table ties the names that content uses to the saved counters, and its row number also
 * indexes the texts and counts of the page. The schema is built from that table, start fills the
 * counts from the store and writes them out, and update keeps the time played fresh by turning its
 * seconds into a Persian phrase.
 */
#include "world/statistics_page.hpp"

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/run.hpp"
#include "shell/keys/statistics.hpp"

namespace razmgah {
namespace {

struct Line {
    std::string_view name;
    std::optional<IntKey> key;
};

// A row's position is its index in texts and counts, so rows and line_count have to change
// together. A row without a key keeps the count it already had.
constexpr Line lines[statistics::line_count] = {
    {"redchoice", keys::red_choices},
    {"greenchoice", keys::green_choices},
    {"bluechoice", keys::blue_choices},
    {"power", keys::skills_bought},
    {"banner", keys::banners_bought},
    {"armor", keys::gear_bought},
    {"weapon", keys::weapons_bought},
    {"face", keys::face_parts_bought},
    {"frag", keys::grenades_thrown},
    {"bullet", keys::shotgun_shots},
    {"arrow", keys::bow_shots},
    {"rungame", keys::launches},
    {"death", keys::deaths},
    {"deflect", keys::deflections},
    {"jump", keys::jumps},
    {"dash", keys::dashes},
    {"enemykill", keys::kills},
    {"mw", keys::staff_shots},
    {"sp", keys::special_shots},
    {"survplay", keys::survival_runs},
    {"survkill", keys::soldier_kills},
    {"survwave", keys::survival_rooms},
    {"survrecord", keys::high_score},
    {"survexir", keys::potions_bought},
    {"survchallenge", std::nullopt},  // nothing counts these
};

constexpr float minute = 60;
constexpr float hour = 60 * minute;

// Each text holds from its time on.
constexpr std::pair<float, std::string_view> play_time_bands[] = {
    {1 * minute, "1 دقیقه"},
    {2 * minute, "2 دقیقه"},
    {3 * minute, "3 دقیقه"},
    {4 * minute, "4 دقیقه"},
    {5 * minute, "بیشتر از 5 دقیقه"},
    {10 * minute, "بیشتر از 10 دقیقه"},
    {30 * minute, "بیشتر از 30 دقیقه"},
    {1 * hour, "بیشتر از 1 ساعت"},
    {2 * hour, "بیشتر از 2 ساعت"},
    {3 * hour, "بیشتر از 3 ساعت"},
    {4 * hour, "بیشتر از 4 ساعت"},
    {5 * hour, "بیشتر از 5 ساعت"},
    {6 * hour, "بیشتر از 6 ساعت"},
    {7 * hour, "بیشتر از 7 ساعت"},
    {8 * hour, "بیشتر از 8 ساعت"},
    {9 * hour, "بیشتر از 9 ساعت"},
    {10 * hour, "بیشتر از 10 ساعت"},
    {12 * hour, "بیشتر از 12 ساعت"},
    {15 * hour, "بیشتر از 15 ساعت"},
    {17 * hour, "بیشتر از 17 ساعت"},
    {20 * hour, "بیشتر از 20 ساعت"},
    {30 * hour, "بیشتر از 30 ساعت،بهت افتخار میکنیم"},
};

// Walks all the bands and keeps the last one reached, which works because they are sorted by
// rising time. At 400 seconds the bands up to 300 match and 600 does not, so the text is the one
// for more than 5 minutes; below 60 the initial text stays.
std::string_view play_time_text(float played) {
    std::string_view found = "کمتر از 1 دقیقه";
    for (const auto& [from, text] : play_time_bands) {
        if (played >= from) found = text;
    }
    return found;
}

}  // namespace

void statistics::describe(Schema<statistics>& schema) {
    for (std::size_t i = 0; i < line_count; ++i) {
        const std::string name(lines[i].name);
        // The index is captured by value because the accessor outlives this pass of the loop. The
        // row "jump" gives a text field "jump" and a count field "jumps".
        schema.field_at<Ref<Text>>(name, [i](statistics& self) { return &self.texts[i]; });
        schema.field_at<int>(name + "s", [i](statistics& self) { return &self.counts[i]; });
    }
    schema.field("timeplay", &statistics::timeplay);
    schema.field("a", &statistics::a);
}

void statistics::start() {
    for (std::size_t i = 0; i < line_count; ++i) {
        if (lines[i].key) counts[i] = save().get(*lines[i].key, counts[i]);
        show_number(texts[i], counts[i]);
    }
    // Fills in the time at once, so the page does not wait for its first frame update to show it.
    update();
}

void statistics::update() {
    a = save().get(keys::play_time, a);
    show_text(timeplay, play_time_text(a));
}

}  // namespace razmgah
