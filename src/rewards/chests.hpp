// The chest screen: sells and opens the chests, and shows what they gave.
#pragma once

#include <span>

#include "platform/drawing/sprite.hpp"
#include "quests/claim_clock.hpp"
#include "rewards/drop_tables.hpp"

namespace razmgah {

class AudioSource;
class Image;
struct ChestOffer;

class CHEST_MNG : public ClaimButton {
public:
    static constexpr std::size_t bar_count = std::size(drops::collection);

    CHEST_MNG();
    static void describe(Schema<CHEST_MNG>& schema);

    void start() override;
    void update() override;
    // Pays at once whatever is still on its way.
    void on_disable() override;

    // Reads how many quest chests are held.
    void OnStart();
    // Refreshes the collection bars.
    void SawRew();

    void Daily_Chest();
    void Quest_Chest();
    // Buys any chest: "gold" or "gem" for the currency, followed by the code of its offer.
    void Gold_Chest(std::string_view type);

    // One unpaid opening of each chest that is sold.
    void Gold_Chest_giver();
    void Almas_Chest_giver();
    void MagicChest();
    void HistoryChest();

    // Pays the last opening's coins, once the chest has had time to open.
    void Giver();
    // Refund an empty gold or diamond chest in the currency of `typeres`, a little later.
    void GiverbackGL();
    void GiverbackAL();

    std::array<Ref<Image>, bar_count> bars;
    std::array<Ref<Text>, bar_count> bar_texts;
    Ref<AudioSource> error;
    int a = 0;                   // the row picked last
    int b = 0, c = 0;            // coins and gems, as of the last purchase
    int d = 0;                   // quest chests held
    int max = 0;                 // picks of this opening that fell on something the player has
    int getmoney = 0;            // the refund to start: 0 none, 3 the gold chest's, 2 the diamond chest's
    int e = 0, f = 0;            // magic and history chests left
    Ref<SceneObject> basepanel;  // the reward panel
    Ref<SceneObject> rew;        // its picture
    Ref<SceneObject> lockpanel;  // covers the screen during an opening
    Ref<SceneObject> magiclocker, historylocker;  // cover a chest that is used up
    std::vector<Sprite> rewimg;                   // see picture_of
    Ref<Text> text1, text2, textnickname;         // the reward's count, its message, and a title's name
    Ref<Text> textcount, textquestchest;          // quest chests held, and their button's label
    Ref<Text> magicconttxt, historyconttxt;       // magic and history chests left
    std::string typeres;                          // the currency of the last purchase: "gold" or "gem"

private:
    Prize pick(std::span<const Prize> table);
    // False if every pick fell on something the player has.
    bool open_at_random(std::span<const Prize> table, int most_picks);
    void open_step(const IntKey& counter, int orb_kind, int piece_kind, int first_title);
    void come_up_empty(int refund_code);
    void start_refund();
    void refund(const ChestOffer& offer);

    bool is_open(Prize prize) const;
    void grant(Prize prize);
    void show_reward(int picture, std::string_view count, std::string_view message, std::string_view name = {});
    int show_steps_left(const IntKey& counter, Text* label, const Ref<SceneObject>& locker) const;
    void refuse() const;

    int coins_won_ = 0;  // and not yet handed to Giver
};

struct ChestOffer {
    std::string_view chest;
    std::string_view code;
    int coins;
    int gems;
    void (CHEST_MNG::*open)();
    const IntKey* steps_used;  // of a chest that runs out
};

inline constexpr ChestOffer chest_offers[] = {
    {"gold", "", 250, 25, &CHEST_MNG::Gold_Chest_giver, nullptr},
    {"diamond", "AL", 500, 50, &CHEST_MNG::Almas_Chest_giver, nullptr},
    {"magic", "MG", 1500, 100, &CHEST_MNG::MagicChest, &keys::magic_chest_steps},
    {"history", "H", 1750, 100, &CHEST_MNG::HistoryChest, &keys::history_chest_steps},
};

}  // namespace razmgah
