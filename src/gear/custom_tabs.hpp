// The tab bar of the customisation screens: one panel of choices on show at a time.
#pragma once

#include <array>
#include <string>

#include "platform/scene/component.hpp"

namespace razmgah {

// Shows the chosen tab's panel, hides the others and tints the buttons so that the chosen one stands out. The first
// nine tabs are on every screen that has them; the last three, the fire arms, only where `gunsmith` is "t".
class CH_CUSTOM : public Component {
public:
    enum Tab { beard, hair, ears, nose, eyebrows, eyes, cape, magic_stones, magic_swords, dmp, pistol, sham, count };
    static constexpr int ordinary_count = dmp;

    static void describe(Schema<CH_CUSTOM>& schema);

    void start() override;

    void choose(Tab tab, bool resets_pose);
    void vaznan();  // puts the preview rig back into its idle pose, whatever `PL_AN` holds

    std::string PL_AN = "F";     // "T": the screen's preview rig is put back into its idle pose by the face tabs
    std::string gunsmith = "f";  // "t": the screen has the fire-arm tabs
    Ref<SceneObject> PLAYER;     // the preview rig
    std::array<Ref<SceneObject>, count> buttons, panels;

private:
    void reset_pose();
    void tint(int first, int end, int chosen);
};

}  // namespace razmgah
