// The panel of the daily challenges, which is also the only place where they are drawn.
#pragma once

#include "quests/challenge_goals.hpp"
#include "quests/claim_clock.hpp"

namespace razmgah {

class Image;

class DAILY_CH : public ClaimClock {
public:
    DAILY_CH();
    static void describe(Schema<DAILY_CH>& schema);

    void start() override;
    void update() override;

    // These draw new goals from the first, the second and the third slot on.
    void OnStart() { draw_from(0); }
    void OnStart1() { draw_from(1); }
    void OnStart2() { draw_from(2); }
    void NormalTime() { clock().time_scale = 1; }

    std::array<Ref<Text>, challenge_slots> texts;         // text1 to text3
    std::array<Ref<SceneObject>, challenge_slots> marks;  // done1 to done3: their images show a met goal
    std::array<int, challenge_slots> goals{};             // a, b and c
    Ref<Text> textwait;                                   // the countdown

private:
    void draw_from(std::size_t first_slot);
    void show_slot(std::size_t slot, bool freshly_drawn);
};

// The picture of a slot's goal, and how far the player has come with it.
class ChallengeProgress : public Component {
public:
    static void describe(Schema<ChallengeProgress>& schema);

    void start() override { late_update(); }
    void late_update() override;

    int slot = 0;
    Ref<Image> picture;
    Ref<SceneObject> bar;
};

}  // namespace razmgah
