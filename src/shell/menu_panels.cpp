/*
 * Runs the tips, pop-ups and switches of the menu. The tip carousel turns itself through a delayed
 * call, and one pop-up is drawn at random when the menu starts. The offers and the help panel read
 * the save again on each update, so a purchase or a changed setting shows without any notice being
 * sent. The `describe` functions tie members to the field names used in content, so a name changed
 * on one side must change on the other.
 */
#include "shell/menu_panels.hpp"

#include <algorithm>

#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "rewards/gifts.hpp"
#include "shell/keys/owned.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/rewards.hpp"
#include "shell/keys/settings.hpp"

namespace razmgah {
namespace {

// Indexed by page, in step with `circles`, `sprpic` and `BT`. A ninth tip would not compile, while
// a missing one would leave its page with empty text.
constexpr std::string_view tips[manupanelcode::page_count] = {
    "از فروشگاه ميتوني سکه بخري",
    "از درخت مهارت خودت را قوي تر کن",
    "گردونه شانس رو بچرخون تا هديه بگيري!",
    "با حساب کاربري اطلاعات خود را ذخيره کن",
    "با دنبال کردن ما جوايز ارزشمندي دريافت ميکني",
    "با امتیاز خود به بازی از ما حمایت کن",
    "اگر کمک ميخواي راهنما رو مطالعه کن",
    "سنگ های جادویی برای خودت فعال کن",
};
constexpr float tip_time = 9;
// More than a look: `turn_page` finds the current page by comparing dots with this colour, so it
// must differ from `plain_dot`, and a dot recoloured elsewhere would mislead the search.
constexpr Color lit_dot = Color::hex(0xBEAF9A);
constexpr Color plain_dot = Color::hex(0x373736);

// Joins an offer's save key to the content fields of the object to hide and, where there is one,
// the object to show instead.
struct Offer {
    TextKey key;
    std::string_view offer_field;
    std::string_view goods_field = {};
};

// A row's position is also its index in `offers` and `goods`. Both `describe` and `update` go
// through this table, so a new row needs `offer_count` raised with it.
constexpr Offer offer_table[ontextchange::offer_count] = {
    {keys::player_offer(1), "buyonech"},
    {keys::player_offer(2), "buyonech1"},
    {keys::player_offer(3), "buyonech4"},
    {keys::player_offer(4), "buyonech5"},
    {keys::level_offer(1), "buyonech2", "lvlbuyshow1"},
    {keys::level_offer(2), "buyonech3", "lvlbuyshow2"},
    {keys::banner_offer(1), "bannerbuych1", "bannerbuybu1"},
    {keys::banner_offer(2), "bannerbuych2", "bannerbuybu2"},
    {keys::banner_offer(3), "bannerbuych3", "bannerbuybu3"},
    {keys::pack_offer(1), "pack1"},
    {keys::pack_offer(2), "pack2"},
};

}  // namespace

void manupanelcode::describe(Schema<manupanelcode>& schema) {
    schema.field("circles", &manupanelcode::circles);
    schema.field("sprpic", &manupanelcode::sprpic);
    schema.field("basepic", &manupanelcode::basepic);
    schema.field("basetxt", &manupanelcode::basetxt);
    schema.fields("BT{}", &manupanelcode::BT, 0);
    schema.field("b", &manupanelcode::b);
    schema.operation("circleselect", &manupanelcode::circleselect);
    schema.operation("resetB", &manupanelcode::resetB);
}

void manupanelcode::start() {
    circleselect(random().range(0, page_count - 1));  // the last page is never the first
}

// `b` is set before the call is queued, so the frames that pass during the wait don't queue more.
// `turn_page` sets it back to 0, and the next update starts a new wait.
void manupanelcode::update() {
    if (b != 0) return;
    b = 1;
    after(tip_time, [this] { turn_page(); });
}

// Goes through all the pages, so that the old dot and button are switched off as the new ones come
// on. A number out of range changes nothing. A pending turn is left alone, so a page chosen by
// hand may stay for less than `tip_time`.
void manupanelcode::circleselect(int circle) {
    if (circle < 0 || circle >= page_count) return;
    for (int page = 0; page < page_count; ++page) {
        if (Image* dot = entry(circles, page)) dot->color = page == circle ? lit_dot : plain_dot;
        entry(BT, page).set_active(page == circle);
    }
    if (basepic) basepic->sprite = entry(sprpic, circle);
    show_text(basetxt, tips[circle]);
}

void manupanelcode::turn_page() {
    const auto lit = std::ranges::find_if(circles, [](const Image* dot) { return dot && dot->color == lit_dot; });
    // Wraps round at the end: with dot 2 lit the next page is 3, and with dot 7 lit it is 8 % 8 =
    // 0. If no dot is lit the page stays, but the wait still starts again.
    if (lit != circles.end()) circleselect(int(lit - circles.begin() + 1) % page_count);
    b = 0;
}

void bundlepopUp::describe(Schema<bundlepopUp>& schema) {
    schema.field("gold", &bundlepopUp::gold);
    schema.field("contactus", &bundlepopUp::contactus);
    schema.field("rateus", &bundlepopUp::rateus);
    schema.field("powerup", &bundlepopUp::powerup);
    schema.field("wheel", &bundlepopUp::wheel);
    schema.field("b", &bundlepopUp::b);
}

void bundlepopUp::start() {
    // Comes before the check of launches, so the reward is noted even when no pop-up is due.
    if (story_finished_on_very_hard(save())) save().set(keys::very_hard_reward, true);
    if (save().get(keys::launches) < 2) return;
    const std::array pop_ups{gold, contactus, rateus, powerup, wheel};
    // The upper bound is left out of the draw, so `b` is 0 to 4 and follows the order of the list:
    // 0 is `gold`, 4 is `wheel`.
    b = random().range(0, int(pop_ups.size()));
    entry(pop_ups, b).activate();
}

void ontextchange::describe(Schema<ontextchange>& schema) {
    for (std::size_t i = 0; i < offer_count; ++i) {
        const Offer& row = offer_table[i];
        // The accessor holds its own copy of `i`, so it still points at the right entry after the
        // loop has moved on.
        schema.field_at<Ref<SceneObject>>(row.offer_field, [i](ontextchange& self) { return &self.offers[i]; });
        // Rows such as "buyonech" have no goods field, so their entry in `goods` is not filled
        // from content.
        if (row.goods_field.empty()) continue;
        schema.field_at<Ref<SceneObject>>(row.goods_field, [i](ontextchange& self) { return &self.goods[i]; });
    }
}

// Works in one direction: an offer that is not owned keeps whatever state it has, and nothing here
// brings a hidden one back.
void ontextchange::update() {
    for (std::size_t i = 0; i < offer_count; ++i) {
        if (save().get(offer_table[i].key) != keys::owned) continue;
        offers[i].deactivate();
        goods[i].activate();
    }
}

void quest_tracker_onoroff::describe(Schema<quest_tracker_onoroff>& schema) {
    schema.field("header", &quest_tracker_onoroff::header);
    schema.field("body", &quest_tracker_onoroff::body);
}

// Turning help on shows the header but leaves the body as it is, while turning it off hides both.
// Any other value in the save changes neither.
void quest_tracker_onoroff::update() {
    const std::string& setting = save().get(keys::help_shown);
    if (setting == keys::setting_on) {
        header.activate();
    } else if (setting == keys::setting_off) {
        header.deactivate();
        body.deactivate();
    }
}

void showonactive::describe(Schema<showonactive>& schema) {
    schema.field("dis", &showonactive::dis);
    schema.field("objecttoenable", &showonactive::objecttoenable);
}

void showonactive::update() {
    // With no `dis` bound, the object is kept active.
    objecttoenable.set_active(!dis || !dis->active_self());
}

}  // namespace razmgah
