/*
 * Deals four cards when the panel starts and saves the one that is picked. Cards 0 to 2 come from
 * trade_offs without repeats, and card 3 comes from bonuses, whose pool and texts depend on WORLD.
 * start stores each draw in dealt, show puts it on screen, and pick later turns it into the saved
 * perk number. The order of the entries in both arrays is therefore part of what the save means.
 */
#include "roster/perk_deck.hpp"

#include <algorithm>

#include "heroes/powers.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/entry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/run.hpp"

namespace razmgah {
namespace {

// The place of the bonus card, which is also the number of trade-off cards dealt before it.
constexpr int bonus_card = 3;
// Saved perk numbers keep the two sets apart: trade-offs are 0 to 10 and bonuses 100 to 111.
constexpr int first_bonus_perk = 100;
constexpr int armour_perk_count = 2;  // the last bonus cards, for worlds with armoured enemies

struct Perk {
    std::string_view title;
    std::string_view description;
};

// The place in this array is the number that is saved and the index of the picture in perkimg1, so
// reordering the entries changes what saved picks mean.
constexpr Perk trade_offs[] = {
    {"امتیاز محافظ 1",
     "25 عدد به جان شما اضافه "
     "اما به جان نگهبان نیز 150 عدد اضافه میشود"},
    {"امتیاز محافظ 2",
     "50 عدد به جان شما اضافه "
     "اما به جان نگهبان نیز 300 عدد اضافه میشود"},
    {"امتیاز محافظ 3",
     "75 عدد به جان شما اضافه "
     "اما به جان نگهبان نیز 500 عدد اضافه میشود"},
    {"امتیاز مبارز 1",
     "قدرت حملات سبک شما 5 عدد بیشتر میشود "
     "اما قدرت حملات دشمنان به غیر از نگهبان و تیرانداز ها نیز 1 عدد بیشتر میشود"},
    {"امتیاز مبارز 2",
     "قدرت حملات سبک شما 10 عدد بیشتر میشود "
     "اما قدرت حملات دشمنان به غیر از نگهبان و تیرانداز ها نیز 4 عدد بیشتر میشود"},
    {"امتیاز مبارز 3",
     "قدرت حملات سنگین شما 5 عدد بیشتر میشود "
     "اما قدرت حملات دشمنان به غیر از نگهبان و تیرانداز ها نیز 2 عدد بیشتر میشود"},
    {"امتیاز مبارز 4",
     "قدرت حملات سنگین شما 10 عدد بیشتر میشود "
     "اما قدرت حملات دشمنان به غیر از نگهبان و تیرانداز ها نیز 5 عدد بیشتر میشود"},
    {"امتیاز مبارز 5",
     "قدرت حملات سبک و سنگین شما 10 عدد بیشتر میشود "
     "اما قدرت حملات نگهبان نیز 7 عدد بیشتر میشود"},
    {"امتیاز خون 1",
     "حملات دشمنان به غیر از نگهبان و تیرانداز ها 2 عدد ضعیف تر میشود "
     "اما از جان شما نیز 10 عدد کم میشود"},
    {"امتیاز خون 2",
     "حملات دشمنان تیرانداز 2 عدد ضعیف تر میشود "
     "اما از جان شما نیز 10 عدد کم میشود"},
    {"امتیاز خون 3",
     "حملات نگهبان 2 عدد ضعیف تر میشود "
     "اما از جان شما نیز 15 عدد کم میشود"},
};

// The first card spells the archers of one description differently.
constexpr int respelled_perk = 4;
constexpr std::string_view respelled_description =
    "قدرت حملات سبک شما 10 عدد بیشتر میشود "
    "اما قدرت حملات دشمنان به غیر از نگهبان و تیر انداز ها نیز 4 عدد بیشتر میشود";

// An entry without a description gets its text from local_descriptions. The two armour cards have
// to stay last, because start leaves them out by shortening the range.
constexpr Perk bonuses[] = {
    {"امتیاز جان 1", "4 عدد به جان شما اضافه میشود"},
    {"امتیاز جان 2", "8 عدد به جان شما اضافه میشود"},
    {"امتیاز سرعت 1", "1 عدد به سرعت شما اضافه میشود"},
    {"امتیاز سرعت 2", "2 عدد به سرعت شما اضافه میشود"},
    {"امتیاز سرعت 3", "3 عدد به سرعت شما اضافه میشود"},
    {"امتیاز سم 1"},
    {"امتیاز سم 2"},
    {"امتیاز سم 3", "جان دشمنان اسکلت مرداب 10 عدد کم میشود"},
    {"امتیاز سم 4"},
    {"امتیاز سم 5", "جان مینی باس 20 عدد کم میشود"},
    {"امتیاز جادوی 1"},
    {"امتیاز جادوی 2"},
};

// Cards that weaken one kind of enemy name the kind that lives in the world.
struct LocalDescription {
    // The saved perk number and not the place in bonuses: 107 is the entry at 7.
    int perk;
    std::string_view world;
    std::string_view text;
};

constexpr LocalDescription local_descriptions[] = {
    {105, "w1", "جان دشمنان قارچ 10 عدد کم میشود"},
    {105, "w3", "جان دشمنان قارچ 10 عدد کم میشود"},
    {105, "w2", "جان دشمنان سرباز 10 عدد کم میشود"},
    {105, "w4", "جان دشمنان کماندار سرباز 10 عدد کم میشود"},
    {105, "w5", "جان دشمنان کماندار حرفه ای 10 عدد کم میشود"},
    {106, "w1", "جان دشمنان کرم 10 عدد کم میشود"},
    {106, "w3", "جان دشمنان کرم 10 عدد کم میشود"},
    {106, "w2", "جان دشمنان جادوگر 10 عدد کم میشود"},
    {106, "w4", "جان دشمنان نیزه دار 10 عدد کم میشود"},
    {106, "w5", "جان دشمنان اسکلت زره پوش 10 عدد کم میشود"},
    {107, "w4", "جان دشمنان شمشیر زن 10 عدد کم میشود"},
    {107, "w5", "جان دشمنان شوالیه 10 عدد کم میشود"},
    {108, "w1", "جان دشمنان گابلین 10 عدد کم میشود"},
    {108, "w3", "جان دشمنان گابلین 10 عدد کم میشود"},
    {108, "w2", "جان دشمنان سرباز 10 عدد کم میشود"},
    {108, "w4", "جان دشمنان سرباز جادوگر 10 عدد کم میشود"},
    {108, "w5", "جان دشمنان اسکلت نیزه دار 10 عدد کم میشود"},
    {110, "w2", "15 عدد از جان زره دشمنان سرباز کم میشود"},
    {110, "w4", "15 عدد از جان زره دشمنان نیزه دار کم میشود"},
    {110, "w5", "15 عدد از جان زره دشمنان اسکلت زره پوش کم میشود"},
    {111, "w2", "3 عدد از قدرت انفجار دشمنان انتحاری کم میشود"},
    {111, "w4", "15 عدد از جان زره دشمنان شمشیر زن کم میشود"},
    {111, "w5", "15 عدد از جان زره دشمنان اسکلت نیزه دار کم میشود"},
};

// A text for the world wins over the general one. Bonus 7 in w4 gets the text of 107, while in w1
// no row matches and its general text is used.
std::string_view bonus_description(int bonus, std::string_view world) {
    for (const LocalDescription& local : local_descriptions) {
        if (local.perk == first_bonus_perk + bonus && local.world == world) return local.text;
    }
    return bonuses[bonus].description;
}

}  // namespace

void Perk_Deck::describe(Schema<Perk_Deck>& schema) {
    schema.field("WORLD", &Perk_Deck::WORLD);
    schema.field("perkimg1", &Perk_Deck::perkimg1);
    schema.field("perkimg4", &Perk_Deck::perkimg4);
    schema.fields("Perk{}", &Perk_Deck::pictures, 1);
    schema.fields("head{}", &Perk_Deck::titles, 1);
    schema.fields("discription{}", &Perk_Deck::descriptions, 1);
    schema.lettered_fields(&Perk_Deck::dealt, 'a');
    for (int card = 0; card < card_count; ++card) {
        schema.operation(numbered("OnclickBT{}", card + 1), [card](Perk_Deck& self) { self.pick(card); });
    }
}

void Perk_Deck::start() {
    for (int card = 0; card < bonus_card; ++card) {
        int& drawn = dealt[card];
        // The draw is repeated while an earlier card has the same number. Card 0 has nothing
        // before it, and card 2 has two numbers to avoid out of eleven, so there is always a fresh
        // one to find.
        do {
            // range has to leave out its upper bound, since the result indexes the array directly.
            drawn = random().range(0, std::ssize(trade_offs));
        } while (std::count(dealt.begin(), dealt.begin() + card, drawn) > 0);
        const Perk& perk = trade_offs[drawn];
        const bool respelled = card == 0 && drawn == respelled_perk;
        show(card, entry(perkimg1, drawn), perk.title, respelled ? respelled_description : perk.description);
    }

    // Worlds w1 and w3 draw from 12 - 2 = 10 bonuses, places 0 to 9; the two left out, 110 and
    // 111, have no text for these worlds.
    const int left_out = WORLD == "w1" || WORLD == "w3" ? armour_perk_count : 0;
    const int bonus = dealt[bonus_card] = random().range(0, int(std::size(bonuses)) - left_out);
    show(bonus_card, entry(perkimg4, bonus), bonuses[bonus].title, bonus_description(bonus, WORLD));
}

void Perk_Deck::pick(int card) {
    // Place 4 is saved as 4 from a trade-off card and as 104 from the bonus card.
    save().set(keys::perk, saturating_add(dealt[card], card == bonus_card ? first_bonus_perk : 0));
    // The save comes first, so that START_ALL runs with the new pick in place.
    if (auto* power = scene().find<Perk_power>()) power->START_ALL();
}

void Perk_Deck::show(int card, Sprite picture, std::string_view title, std::string_view description) {
    if (auto* image = pictures[card].component<Image>()) image->sprite = picture;
    show_text(titles[card], title);
    // Without a text for this world, the card keeps the general one that it was made with.
    if (descriptions[card] && !description.empty()) descriptions[card]->set_text(description);
}

}  // namespace razmgah
