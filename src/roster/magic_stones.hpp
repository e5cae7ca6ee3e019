// The stone panel. Stones have no object in a level: whatever a stone changes reads its save key.
#pragma once

#include "platform/drawing/sprite.hpp"
#include "platform/scene/binding.hpp"

namespace razmgah {

class AudioSource;
class Text;

inline constexpr int stone_count = 24;
inline constexpr int stone_slot_count = 5;

class magicstone : public Component {
public:
    static void describe(Schema<magicstone>& schema);

    void start() override { UpdateOnBuy(); }

    // Brings the panel up to date. It never locks anything again.
    void UpdateOnBuy();
    // It is the lock cover that keeps a locked stone from being equipped.
    void equip(int stone);
    void take_out(int stone);
    void ClearAll();

    // By stone.
    std::vector<Ref<SceneObject>> mgslock, mgsopen;
    std::array<Ref<SceneObject>, stone_count> remove_buttons;
    std::array<Ref<Text>, stone_count> labels;

    // By slot.
    std::array<Ref<SceneObject>, stone_slot_count> slot_pictures, slot_locks;
    std::array<int, stone_slot_count> held{};  // the slot values at the last refresh

    std::vector<Sprite> Holderpic;  // by slot value
    Ref<SceneObject> FULLORLOCK;    // says that no slot can take the stone
    Ref<AudioSource> errorsnd;

private:
    void set_equipped(int stone, bool equipped);
    void refresh_slot(int slot);
};

}  // namespace razmgah
