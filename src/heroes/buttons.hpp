// The HUD's buttons that work the hero directly.
#pragma once

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/wired_event.hpp"

namespace razmgah {

class AudioSource;
class Image;
class Text;

// A button that walks while it is held, or fires after a long press.
class HoldClick : public Component {
public:
    static void describe(Schema<HoldClick>& schema);

    void on_pointer_down() override;
    void on_pointer_up() override;
    void update() override;

    void Reset();

    std::string Control = "f";  // "t" makes it a walking button
    std::string right, left;    // "t" marks its direction
    bool pointerDown = false;
    float pointerDownTimer = 0;
    float requiredHoldTime = 0;
    WiredEvent onLongClick;
};

// The two dash buttons.
class dash : public Component {
public:
    static void describe(Schema<dash>& schema);

    void DashL();
    void DashR();

    Ref<SceneObject> Playerdash;
};

// Keeps the player's shield up for as long as it is held, or until its blocks are used up.
class shield : public Component {
public:
    static void describe(Schema<shield>& schema);

    void start() override;
    void on_pointer_down() override;
    void on_pointer_up() override { Reset(); }

    void Startagain();  // back to all blocks
    void Shield_DMG();  // one blocked hit
    void shield_end();  // it breaks
    void Reset();       // lowers it

    int a = 0;  // blocks left
    Ref<SceneObject> player;
    bool pointerDown = false;
    float pointerDownTimer = 0, requiredHoldTime = 0;  // no time limits the hold
    Ref<Text> SHIELDDMG;                               // shows the blocks left
    Ref<AudioSource> shieldbroke;
};

// The badge on a button that holds its count: its picture shows only while the count has something to say.
class CountBadge : public Component {
public:
    static void describe(Schema<CountBadge>& schema);

    void late_update() override;

    Ref<Text> count;
};

}  // namespace razmgah
