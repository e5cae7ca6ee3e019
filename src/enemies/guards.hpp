// The sight of a stealth guard. A guard that walks a round carries `waypointwith_wait` on the same object, which is
// tagged "watcher": the fighter's mine stops the one and blinds the other.
#pragma once

#include "platform/scene/binding.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class Animator;
class Collider;
class SpriteRenderer;

// Looks ahead along two straight lines. When they fall on the fighter the cone turns orange; if the fighter is still
// in sight `secdanger` seconds later it turns red, and `sec` seconds after that the alarm goes. Every frame of sight
// starts such a count of its own, so the scene makes the alarm act once.
class enemywatcher : public Component {
public:
    static void describe(Schema<enemywatcher>& schema);

    void start() override;
    void update() override;
    void late_update() override;

    bool CanseePlayer(float distance);
    void minechange1();     // a mine has gone off under it: blind for a while, and it reels
    void changetonormal();  // from its clips: back on the layer of guards

    std::string walk = "t";                  // "t": the lines run level; "f": along each cast point's own turn
    std::string stilldanger = "f";           // "t" while it sees the fighter
    float angerrange = 6;                    // how far it sees
    float secdanger = 1.1F;                  // from a sight to the danger check; the difficulty sets it
    float sec = 1;                           // from the danger colour to the alarm
    float mine = 0;                          // 0 awake, 1 blind, anything else idle
    Ref<SceneObject> castpoint, castpoint1;  // where the two lines start
    WiredEvent thishappend;                  // the alarm
    bool isfaceleft = false;
    Ref<SpriteRenderer> radiossprite;  // the cone, coloured by what it sees and as long as it sees
    Vec2 endPos, endPos1;              // where the lines end

    // For the eye and the ear: the two lines drawn along the cone and a veil over it, which stay easy to see on a dark
    // street in the cone's colours, and what the guard does as it changes its state.
    std::vector<Ref<SpriteRenderer>> sightlines;
    Ref<SpriteRenderer> veil;
    WiredEvent onwarning, ondanger, oncalm, onblind;

    // Whether its lines, at their full length and through whatever stands in them, cross that collider.
    bool looks_across(Collider& body) const;

private:
    enum class Look { calm, warning, danger, blind };

    void show(Look look);
    TimedRoutine LateCallDanger();
    TimedRoutine LateCall();
    TimedRoutine wake(int stop);
    Vec2 line_end(const SceneObject& from, float length) const;

    Look look_ = Look::calm;
    Look shown_ = Look::calm;  // as the last frame ended
    int stops_ = 0;            // mines so far; only the latest one's wake counts
    bool waking_ = false;
    float seen_reach_ = 0;  // how far the lines reached in the last look, up to whatever stood in them first
};

// Shows its mark over the fighter while an awake guard looks across it and does not see it: the player can tell that
// the bush or the one in front of it hides it.
class UnseenMark : public Component {
public:
    static void describe(Schema<UnseenMark>& schema);

    void late_update() override;

    Ref<SceneObject> mark;
};

}  // namespace razmgah
