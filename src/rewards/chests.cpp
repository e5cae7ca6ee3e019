/*
 * Runs the chest screen from button press to payout. An opening picks a prize from a drop table or
 * takes the next fixed step, and grant shows it and writes it to the save. Coins and refunds go
 * through pay_later instead, so they arrive after a delay. An empty gold or diamond chest leaves a
 * code in getmoney, which start_refund later turns into a payment in the currency named by
 * typeres. Gold_Chest is the paid way in: it checks the price and the steps left, calls the
 * offer's opening, and then takes the money.
 */
#include "rewards/chests.hpp"

#include <utility>

#include <fmt/core.h>

#include "platform/audio/audio_source.hpp"
#include "platform/clock/random.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "rewards/dues.hpp"
#include "shell/keys/profile.hpp"

namespace razmgah {
namespace {

using enum Prize::Kind;

constexpr std::string_view open_label = "باز کردن";
constexpr std::string_view title_message =
    "یک لقب دریافت کردید،لقب خود را میتوانید به بقیه در جدول بهترین بازیکنان نشان دهید";
constexpr std::string_view crystal_message = "یک کریستال دریافت کردید با فعال کردن آن مقداری قوی تر خواهید شد";

constexpr float coin_delay = 2.85F;
constexpr float refund_delay = 3;
constexpr int gold_picks = 9501;
constexpr int diamond_picks = 10000;
constexpr int gold_refund = 3;  // values of getmoney
constexpr int diamond_refund = 2;
constexpr int step_count = int(std::size(drops::steps));

constexpr std::string_view in_coins = "gold";
constexpr std::string_view in_gems = "gem";

// Gives null for an unknown code, which Gold_Chest takes as a reason to do nothing.
const ChestOffer* find_offer(std::string_view code) {
    const ChestOffer* found = std::ranges::find(chest_offers, code, &ChestOffer::code);
    return found == std::end(chest_offers) ? nullptr : found;
}

bool is_step(int step) {
    return step >= 0 && step < step_count;
}

// Places in rewimg.
constexpr int empty_picture = 25;
// Orb and piece numbers count from 1, and their pictures are not all in one run: piece 8 is at 13
// but piece 9 at 27. Crystals follow on from 15 by number, while titles share one picture and
// coins another.
int picture_of(Prize prize) {
    constexpr int orb_pictures[] = {2, 3, 4, 5, 26, 28};
    constexpr int piece_pictures[] = {6, 7, 8, 9, 10, 11, 12, 13, 27, 29};
    switch (prize.kind) {
        case orb: return orb_pictures[prize.number - 1];
        case piece: return piece_pictures[prize.number - 1];
        case title: return 14;
        case crystal: return 15 + prize.number;
        case coins: break;
    }
    return 0;
}

// Fits titles and crystals alone, as any other kind would be read as a crystal. Orbs and pieces
// have counters instead, and coins have neither.
FlagKey flag_of(Prize prize) {
    return prize.kind == title ? keys::title_unlocked(prize.number) : keys::crystal_owned(prize.number);
}

}  // namespace

CHEST_MNG::CHEST_MNG() : ClaimButton(keys::last_daily_chest, one_day, open_label) {}

void CHEST_MNG::describe(Schema<CHEST_MNG>& schema) {
    describe_clock(schema);
    schema.field("bars", &CHEST_MNG::bars);
    schema.field("bar_texts", &CHEST_MNG::bar_texts);
    schema.fields("bar{}", &CHEST_MNG::bars, 1);
    schema.fields("bar{}txt", &CHEST_MNG::bar_texts, 1);
    schema.field("error", &CHEST_MNG::error);
    schema.field("a", &CHEST_MNG::a);
    schema.field("b", &CHEST_MNG::b);
    schema.field("c", &CHEST_MNG::c);
    schema.field("d", &CHEST_MNG::d);
    schema.field("max", &CHEST_MNG::max);
    schema.field("getmoney", &CHEST_MNG::getmoney);
    schema.field("e", &CHEST_MNG::e);
    schema.field("f", &CHEST_MNG::f);
    schema.field("basepanel", &CHEST_MNG::basepanel);
    schema.field("rew", &CHEST_MNG::rew);
    schema.field("lockpanel", &CHEST_MNG::lockpanel);
    schema.field("magiclocker", &CHEST_MNG::magiclocker);
    schema.field("historylocker", &CHEST_MNG::historylocker);
    schema.field("rewimg", &CHEST_MNG::rewimg);
    schema.field("text1", &CHEST_MNG::text1);
    schema.field("text2", &CHEST_MNG::text2);
    schema.field("textcount", &CHEST_MNG::textcount);
    schema.field("textquestchest", &CHEST_MNG::textquestchest);
    schema.field("textnickname", &CHEST_MNG::textnickname);
    schema.field("magicconttxt", &CHEST_MNG::magicconttxt);
    schema.field("historyconttxt", &CHEST_MNG::historyconttxt);
    schema.field("typeres", &CHEST_MNG::typeres);
    schema.operation("OnStart", &CHEST_MNG::OnStart);
    schema.operation("SawRew", &CHEST_MNG::SawRew);
    schema.operation("Daily_Chest", &CHEST_MNG::Daily_Chest);
    schema.operation("Quest_Chest", &CHEST_MNG::Quest_Chest);
    schema.operation("Gold_Chest", &CHEST_MNG::Gold_Chest);
    schema.operation("Gold_Chest_giver", &CHEST_MNG::Gold_Chest_giver);
    schema.operation("Almas_Chest_giver", &CHEST_MNG::Almas_Chest_giver);
    schema.operation("MagicChest", &CHEST_MNG::MagicChest);
    schema.operation("HistoryChest", &CHEST_MNG::HistoryChest);
    schema.operation("Giver", &CHEST_MNG::Giver);
    schema.operation("GiverbackGL", &CHEST_MNG::GiverbackGL);
    schema.operation("GiverbackAL", &CHEST_MNG::GiverbackAL);
}

// The screen

void CHEST_MNG::start() {
    start_clock();
    OnStart();
}

// Both step counts and the quest button's label are refreshed on each frame, so a purchase needs
// no redraw of its own for them.
void CHEST_MNG::update() {
    e = show_steps_left(keys::magic_chest_steps, magicconttxt, magiclocker);
    f = show_steps_left(keys::history_chest_steps, historyconttxt, historylocker);
    show_text(textquestchest, d >= 1 ? open_label : "صندوق را ندارید");
    if (!update_clock()) start_refund();
}

void CHEST_MNG::on_disable() {
    // Must come before settle_dues: a refund still held in getmoney has to become a due before it
    // can be settled.
    start_refund();
    settle_dues(save());
}

void CHEST_MNG::OnStart() {
    d = save().get(keys::quest_chests);
    show_number(textcount, d);
}

void CHEST_MNG::SawRew() {
    for (std::size_t i = 0; i < bar_count; ++i) {
        const int count = save().get(counter_of(drops::collection[i]));
        // The casts keep the fraction: 5 of 10 pieces fills half the bar, where integer division
        // would give 0.
        if (bars[i]) bars[i]->set_fill_amount(float(count) / float(cap_of(drops::collection[i])));
        show_number(bar_texts[i], count);
    }
}

// A negative counter is treated as no steps used. The locker is switched on once nothing is left,
// and is not switched off again here.
int CHEST_MNG::show_steps_left(const IntKey& counter, Text* label, const Ref<SceneObject>& locker) const {
    const int left = step_count - std::max(save().get(counter), 0);
    show_number(label, left);
    if (left <= 0) locker.activate();
    return left;
}

// A picture number outside rewimg leaves the previous sprite in place, while the texts are still
// replaced and the panel still opens.
void CHEST_MNG::show_reward(int picture, std::string_view count, std::string_view message, std::string_view name) {
    auto* image = rew.component<Image>();
    if (image && std::size_t(picture) < rewimg.size()) image->sprite = rewimg[std::size_t(picture)];
    show_text(text1, count);
    show_text(text2, message);
    show_text(textnickname, name);
    basepanel.activate();
}

void CHEST_MNG::refuse() const {
    play(error);
}

// Openings

void CHEST_MNG::Daily_Chest() {
    lockpanel.activate();
    claim();
    grant(pick(drops::daily));
}

void CHEST_MNG::Quest_Chest() {
    if (d >= 1) lockpanel.activate();
    // Each chest held allows one pick, but only the pick that gives something uses a chest up.
    for (int picks = 0; picks < d; ++picks) {
        const Prize prize = pick(drops::quest);
        if (!is_open(prize)) continue;
        // The count is lowered before the prize is granted, and OnStart then reads it back into d.
        // With 3 chests there are up to three picks; if the second is open, 2 chests remain and
        // the loop ends.
        save().set(keys::quest_chests, d - 1);
        OnStart();
        grant(prize);
        // Has to follow grant, which shows a crystal with a blank count.
        if (prize.kind == crystal && text1) text1->set_number(1);
        return;
    }
    refuse();
}

// The type is split into a currency and an offer code: "gemMG" gives gems and MG, the magic chest
// for 100 gems. A type with neither prefix, or with an unknown code, changes nothing.
void CHEST_MNG::Gold_Chest(std::string_view type) {
    b = save().get(keys::coin);
    c = save().get(keys::gem);
    const bool with_gems = type.starts_with(in_gems);
    const std::string_view currency = with_gems ? in_gems : in_coins;
    const ChestOffer* offer = type.starts_with(currency) ? find_offer(type.substr(currency.size())) : nullptr;
    if (!offer) return;

    start_refund();  // of a purchase in the same frame, while typeres still names its currency
    typeres = currency;
    // A reference, so the balance written back after the payment lands in the field of the
    // currency that was used.
    int& held = with_gems ? c : b;
    const int price = with_gems ? offer->gems : offer->coins;
    // Both conditions are tested before anything is opened or paid. The gold and diamond offers
    // have a null steps_used, so the price alone decides for them.
    if (held < price || (offer->steps_used && !is_step(save().get(*offer->steps_used)))) {
        refuse();
        return;
    }
    lockpanel.activate();
    (this->*offer->open)();
    held = save().add(with_gems ? keys::gem : keys::coin, -price);
    // Must follow the opening, because open_step uses the same counter as the index of its step.
    // Raised earlier, it would skip the first step and leave the last chest paid for but without a
    // prize.
    if (offer->steps_used) save().add(*offer->steps_used);
}

void CHEST_MNG::Gold_Chest_giver() {
    if (!open_at_random(drops::gold, gold_picks)) come_up_empty(gold_refund);
}

void CHEST_MNG::Almas_Chest_giver() {
    if (!open_at_random(drops::diamond, diamond_picks)) come_up_empty(diamond_refund);
}

// Gives orbs of kind 5, banner pieces of kind 9, and titles from number 26 on.
void CHEST_MNG::MagicChest() {
    open_step(keys::magic_chest_steps, 5, 9, 26);
}

void CHEST_MNG::HistoryChest() {
    open_step(keys::history_chest_steps, 6, 10, 31);
}

// The row indexes the table directly, so the table must not be empty.
Prize CHEST_MNG::pick(std::span<const Prize> table) {
    a = random().range(0, int(table.size()));
    return table[std::size_t(a)];
}

// Picks again while the prize is one the player can take no more of. The limit ends the search
// when the whole table is used up, but since picks are random, it can also be reached with a prize
// still open.
bool CHEST_MNG::open_at_random(std::span<const Prize> table, int most_picks) {
    for (max = 0; max < most_picks; ++max) {
        const Prize prize = pick(table);
        if (!is_open(prize)) continue;
        grant(prize);
        max = 0;
        return true;
    }
    return false;
}

void CHEST_MNG::open_step(const IntKey& counter, int orb_kind, int piece_kind, int first_title) {
    const int step = save().get(counter);
    if (!is_step(step)) return;
    const Prize::Kind kind = drops::steps[step];
    // Titles are given in order, so the number depends on how many titles come in the earlier
    // steps: with two before this one, the magic chest gives 26 + 2 = 28.
    const int next_title = first_title + int(std::count(drops::steps, drops::steps + step, title));
    grant({kind, kind == orb ? orb_kind : kind == piece ? piece_kind : next_title});
}

// Prizes

bool CHEST_MNG::is_open(Prize prize) const {
    if (prize.kind == orb || prize.kind == piece) return save().get(counter_of(prize)) < cap_of(prize);
    return prize.kind == coins || !save().get(flag_of(prize));
}

// Does not test whether the prize is still open; the random openings do that with is_open
// beforehand. For coins, the prize's number is the amount.
void CHEST_MNG::grant(Prize prize) {
    const int picture = picture_of(prize);
    switch (prize.kind) {
        case coins:
            show_reward(picture, std::to_string(prize.number), "");
            coins_won_ = prize.number;
            Giver();
            break;
        case orb:
            show_reward(picture, "1", fmt::format("یک گوی {} پیدا کردید", name_of(prize)));
            save().add(counter_of(prize));
            break;
        case piece:
            show_reward(picture, "1", fmt::format("یک تکه بنر {} دریافت کردید", name_of(prize)));
            save().add(counter_of(prize));
            break;
        case title:
            show_reward(picture, "", title_message, title_name(prize.number));
            save().set(flag_of(prize), true);
            break;
        case crystal:
            show_reward(picture, "", crystal_message);
            save().set(flag_of(prize), true);
            break;
    }
}

// Payments

void CHEST_MNG::Giver() {
    // The exchange empties coins_won_, so a second call, which a scene can make because Giver is
    // registered as an operation, does not pay the same coins twice.
    pay_later(*this, Currency::coins, std::exchange(coins_won_, 0), coin_delay);
}

void CHEST_MNG::come_up_empty(int refund_code) {
    getmoney = refund_code;
    show_reward(empty_picture, "", "آیتمی پیدا نشد");
}

// Clears the code after use, so the repeated calls from update start a refund once.
void CHEST_MNG::start_refund() {
    if (getmoney == gold_refund) GiverbackGL();
    if (getmoney == diamond_refund) GiverbackAL();
    getmoney = 0;
}

// Relies on the gold offer being first in chest_offers and the diamond offer second; reordering
// them would refund the wrong price.
void CHEST_MNG::GiverbackGL() {
    refund(chest_offers[0]);
}

void CHEST_MNG::GiverbackAL() {
    refund(chest_offers[1]);
}

// Gives back the full price in the currency that was paid: a diamond chest returns 500 coins or 50
// gems. With any other typeres nothing is paid.
void CHEST_MNG::refund(const ChestOffer& offer) {
    if (typeres == in_coins) pay_later(*this, Currency::coins, offer.coins, refund_delay);
    if (typeres == in_gems) pay_later(*this, Currency::gems, offer.gems, refund_delay);
}

}  // namespace razmgah
