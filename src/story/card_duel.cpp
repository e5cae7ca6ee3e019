/*
 * Runs a duel of ten random cards from the deal to the end panel. start() deals, and update() then
 * redraws duplicates, closes the intro, checks for a winner and writes the numbers to the screen
 * in every frame. play() compares two cards at once but leaves the point to a delayed routine,
 * which calls settle() itself. The places 0 to 4 of `cards` are the player's and 5 to 9 the
 * opponent's, and the faces and play() rely on that order.
 */
#include "story/card_duel.hpp"

#include "platform/animation/animator.hpp"
#include "platform/clock/random.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/progress.hpp"

namespace razmgah {
namespace {

constexpr int lowest_card = 1;
constexpr int highest_card = 19;
constexpr int intro_cards = 5;

// "card2r3" and the like.
std::string card_name(std::string_view stem, int number, std::string_view tail = "") {
    // Calls nest to build longer names: card_name("playr", 3, card_name("c", 2)) gives "playr3c2",
    // the operation that lays card 2 in turn 3.
    return std::string(stem) + std::to_string(number) + std::string(tail);
}

}  // namespace

void cardManager::describe(Schema<cardManager>& schema) {
    schema.field("timer", &cardManager::timer);
    schema.field("introan", &cardManager::introan);
    schema.field("playan", &cardManager::playan);
    schema.field("playpanel", &cardManager::playpanel);
    schema.field("endpanel", &cardManager::endpanel);
    schema.field("endpanelwin", &cardManager::endpanelwin);
    schema.field("endpanellose", &cardManager::endpanellose);
    schema.field("PLpoint", &cardManager::PLpoint);
    schema.field("AIpoint", &cardManager::AIpoint);
    schema.field("a", &cardManager::a);
    schema.fields("Card{}", &cardManager::cards, 1);
    schema.field("Pscore", &cardManager::Pscore);
    schema.field("Ascore", &cardManager::Ascore);
    schema.fields("c{}", &cardManager::intro_faces, 1);
    for (int turn = 2; turn <= turns; ++turn) {
        for (int card = 1; card <= hand; ++card) {
            schema.template field_at<Ref<Text>>(
                card_name("c", card, card_name("r", turn)), [turn, card](cardManager& self) {
                    // Turns start at 2 and cards at 1 in the names, so c1r2 is the place [0][0].
                    return &self.turn_faces[std::size_t(turn - 2)][std::size_t(card - 1)];
                });
        }
    }
    schema.fields("c{}ingame", &cardManager::first_turn_faces, 1);
    schema.field("plscore", &cardManager::plscore);
    schema.field("plscore1", &cardManager::plscore1);
    schema.field("aiscore", &cardManager::aiscore);
    schema.field("aiscore1", &cardManager::aiscore1);

    schema.operation("cardadd", &cardManager::cardadd);
    schema.operation("win", &cardManager::win);
    schema.operation("lose", &cardManager::lose);
    // The triggers of the intro and of the cards' play, by the card's name.
    for (int card = 1; card <= 2 * hand; ++card) {
        const std::string name = card_name("card", card);
        schema.operation(name, [name](cardManager& self) { self.trigger(self.introan, name); });
    }
    for (int turn = 1; turn <= turns; ++turn) {
        for (int card = 1; card <= hand; ++card) {
            const std::string name =
                turn == 1 ? card_name("card", card) : card_name("card", card, card_name("r", turn));
            // Turn 1 uses the plain names card1 to card5, which the loop above has already
            // registered.
            if (turn > 1) schema.operation(name, [name](cardManager& self) { self.trigger(self.introan, name); });
            schema.operation(name + "play", [name](cardManager& self) { self.trigger(self.playan, name); });
            schema.operation(card_name("playr", turn, card_name("c", card)),
                             [turn, card](cardManager& self) { self.play(turn, card); });
        }
    }
}

void cardManager::start() {
    // The upper bound is exclusive, hence the + 1 that lets 19 be dealt. Duplicates can occur
    // here; keep_cards_apart() removes them from the first update on.
    for (int& card : cards) card = random().range(lowest_card, highest_card + 1);
}

void cardManager::update() {
    keep_cards_apart();
    if (a == intro_cards) {
        // Moves the count past five before the routine starts, so that the next frame does not
        // start it again.
        a = intro_cards + 1;
        end_intro();
    }
    settle();
    for (const auto& place : {plscore, plscore1}) show_number(place.get(), Pscore);
    for (const auto& place : {aiscore, aiscore1}) show_number(place.get(), Ascore);
    for (std::size_t i = 0; i < intro_faces.size(); ++i) show_number(intro_faces[i].get(), cards[i]);
    for (std::size_t card = 0; card < first_turn_faces.size(); ++card) {
        show_number(first_turn_faces[card].get(), cards[card]);
        for (const auto& faces : turn_faces) show_number(faces[card].get(), cards[card]);
    }
}

void cardManager::settle() {
    // Two turns that score in the same frame can carry a score past three, so the end is at three or more; the side
    // that got there first keeps the duel.
    if (decided_ || (Pscore < winning_score && Ascore < winning_score)) return;
    decided_ = true;
    endpanel.activate();
    (Pscore >= winning_score ? endpanelwin : endpanellose).activate();
    playpanel.deactivate();
}

void cardManager::keep_cards_apart() {
    // The first card stays; a later one that meets its like is drawn again, and the next frames look again.
    for (std::size_t card = 1; card < cards.size(); ++card) {
        for (std::size_t other = 0; other < cards.size(); ++other) {
            // The pair of places 2 and 4 is still compared when `card` is 2, so here it is left
            // out from one side only. Pairs are otherwise met from the lower place first: with a 7
            // at places 1 and 3, place 1 is drawn again. Place 0 is never redrawn, so its partner
            // is.
            if (other == card || (card == 4 && other == 2)) continue;
            if (cards[card] == cards[other]) {
                cards[card] = random().range(lowest_card, highest_card + 1);
                break;
            }
        }
    }
}

void cardManager::play(int turn, int card) {
    if (turn < 1 || turn > turns || card < 1 || card > hand) return;
    // For turn 3 and card 2 this compares cards[7] with cards[1]. The player needs the strictly
    // higher card, as a tie would score for the opponent. The outcome is fixed now, before the
    // wait.
    score_later(opponent_card(turn) < cards[std::size_t(card - 1)]);
}

TimedRoutine cardManager::score_later(bool player_wins) {
    co_await seconds(turn_seconds);
    if (player_wins) {
        ++Pscore;
        PLpoint.activate();
    } else {
        ++Ascore;
        AIpoint.activate();
    }
    // Settles at once and not in the next update, so that the order of two points in one frame
    // counts. At 2 to 2, if the opponent's point comes first, the duel is lost even though the
    // player reaches 3 a moment later. A turn still waiting when the duel ends adds its point, but
    // decided_ keeps the result.
    settle();
}

TimedRoutine cardManager::end_intro() {
    co_await seconds(timer);
    trigger(introan, "end");
}

void cardManager::trigger(const Ref<Animator>& animator, const std::string& name) const {
    if (animator) animator->set_trigger(name);
}

void cardManager::win() {
    // Only the saved count changes here. settle() does not call this, so the count depends on the
    // operation being fired.
    save().add(keys::card_duels_won);
}

void cardManager::lose() {
    save().add(keys::card_duels_lost);
}

}  // namespace razmgah
