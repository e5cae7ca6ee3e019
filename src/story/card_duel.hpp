// The card duel: five cards each, numbered 1 to 19 and all different; in each of up to five turns the player lays one
// of theirs against the opponent's next, the higher card scores, and the first to three points wins.
#pragma once

#include <array>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Animator;
class Text;

class cardManager : public Component {
public:
    static constexpr int hand = 5;
    static constexpr int turns = 5;
    static constexpr int winning_score = 3;
    static constexpr float turn_seconds = 5;

    static void describe(Schema<cardManager>& schema);

    // Deals the ten cards.
    void start() override;
    // Draws again a card that another already holds, ends the intro after the fifth card, ends the duel at three
    // points, and shows the cards and the scores.
    void update() override;

    // An event of the intro, once for each card it deals.
    void cardadd() { ++a; }
    // The player lays card `card` (1 to 5) in turn `turn` (1 to 5); it scores a few seconds later.
    void play(int turn, int card);
    void win();
    void lose();

    // The opponent's card for a turn.
    int opponent_card(int turn) const { return cards[std::size_t(hand + turn - 1)]; }
    bool decided() const { return decided_; }

    float timer = 0.3F;
    Ref<Animator> introan, playan;
    Ref<SceneObject> playpanel, endpanel, endpanelwin, endpanellose;
    Ref<SceneObject> PLpoint, AIpoint;
    int a = 0;                          // cards dealt by the intro
    std::array<int, 2 * hand> cards{};  // the player's five, then the opponent's for turns 1 to 5
    int Pscore = 0, Ascore = 0;
    std::array<Ref<Text>, 2 * hand> intro_faces;                    // c1 .. c10
    std::array<std::array<Ref<Text>, hand>, turns - 1> turn_faces;  // c<card>r<turn>, turns 2 to 5
    std::array<Ref<Text>, hand> first_turn_faces;                   // c1ingame .. c5ingame
    Ref<Text> plscore, plscore1, aiscore, aiscore1;

private:
    void keep_cards_apart();
    void settle();
    TimedRoutine score_later(bool player_wins);
    TimedRoutine end_intro();
    void trigger(const Ref<Animator>& animator, const std::string& name) const;

    bool decided_ = false;
};

}  // namespace razmgah
