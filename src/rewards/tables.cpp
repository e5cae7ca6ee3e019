/*
 * Turns the reward lists into rows of text that content can read by table name. add_reward_tables
 * hands the registry one builder for each table, and every builder makes its rows from the same
 * constants the game code uses, so a changed price or cap shows up in both. Numbers and true or
 * false are written as strings as well.
 */
#include "rewards/tables.hpp"

#include "heroes/hero_profiles.hpp"
#include "platform/scene/registry.hpp"
#include "rewards/calendar.hpp"
#include "rewards/chests.hpp"
#include "rewards/honours.hpp"

namespace razmgah {
namespace {

std::vector<TableRow> collection_rows() {
    std::vector<TableRow> rows;
    for (const Prize prize : drops::collection) {
        const bool orb = prize.kind == Prize::Kind::orb;
        // The 0 for a banner piece is never used, since its row takes the banner's picture
        // instead. Piece 1 unlocks the first banner after the sold ones.
        const int hero = orb ? orb_kinds[prize.number - 1].hero : 0;
        rows.push_back(
            {{"title", (orb ? "گوی " : "بنر ") + std::string(name_of(prize))},
             {"picture", orb ? orb_sprite(prize.number) : numbered("rewards/banners/piece_{}", prize.number)},
             {"unlocks", orb ? hero_portrait(hero) : banner_sprite(prize.number + sold_banners)},
             {"cap", std::to_string(cap_of(prize))}});
    }
    return rows;
}

TableRow offer_row(const ChestOffer& offer) {
    return {{"code", std::string(offer.code)},
            {"coins", std::to_string(offer.coins)},
            {"gems", std::to_string(offer.gems)}};
}

std::vector<TableRow> calendar_rows() {
    std::vector<TableRow> rows;
    for (const auto& [counter, amount] : calendar_days) {
        // Quest chests have a picture of their own. Any other counter uses the icon named after
        // its save key, so renaming a key also changes the picture path. Everything but coins is
        // marked special.
        const bool chest = counter.name() == keys::quest_chests.name();
        rows.push_back({{"picture", chest ? "rewards/chests/quest" : "ui/icons/" + std::string(counter.name())},
                        {"amount", std::to_string(amount)},
                        {"special", counter.name() == keys::coin.name() ? "false" : "true"}});
    }
    return rows;
}

// Titles come in runs of five.
constexpr std::string_view title_sources[] = {"طلایی", "الماس", "مأموریت", "مأموریت", "مأموریت", "جادویی", "کهن"};

std::vector<TableRow> title_rows() {
    std::vector<TableRow> rows;
    for (int title = 1; title <= title_count; ++title) {
        // Titles 1 to 5 give index 0 and title 6 gives (6 - 1) / 5 = 1. The index is not checked,
        // so title_sources needs an entry for every five titles up to title_count.
        rows.push_back({{"number", std::to_string(title)},
                        {"title", std::string(title_name(title))},
                        {"chest", std::string(title_sources[(title - 1) / 5])}});
    }
    return rows;
}

std::vector<TableRow> sold_banner_rows() {
    std::vector<TableRow> rows;
    for (int number = 1; number <= sold_banners; ++number) {
        // Prices start at banner 1, names at banner 0, hence the two different indexes.
        const auto& [currency, price] = banner_prices[number - 1];
        rows.push_back({{"number", std::to_string(number)},
                        {"title", std::string(banner_names[number])},
                        {"price", std::to_string(price)},
                        {"currency", std::string(currency.name())}});
    }
    return rows;
}

std::vector<TableRow> pieced_banner_rows() {
    std::vector<TableRow> rows;
    // The number in a row is the banner's own, not that of its pieces, so the first row follows
    // the last sold banner.
    for (int number = sold_banners + 1; number < banner_count; ++number) {
        rows.push_back({{"number", std::to_string(number)},
                        {"title", std::string(banner_names[number])},
                        {"pieces", std::to_string(pieces_per_banner)}});
    }
    return rows;
}

}  // namespace

void add_reward_tables(Registry& registry) {
    // The builder keeps a reference to the offer, so the loop must run over chest_offers by
    // reference. A copy made by the loop would be gone once the builder ran later.
    for (const ChestOffer& offer : chest_offers) {
        registry.add_table(std::string(offer.chest) + "_chest_offer",
                           [&offer] { return std::vector<TableRow>{offer_row(offer)}; });
    }
    registry.add_table("collection", collection_rows);
    registry.add_table("calendar_days", calendar_rows);
    registry.add_table("titles", title_rows);
    registry.add_table("sold_banners", sold_banner_rows);
    registry.add_table("pieced_banners", pieced_banner_rows);
}

}  // namespace razmgah
