// The four people of the survival run, the signs in front of them and what they say when talked to.
#pragma once

#include <span>
#include <string_view>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Text;

// Each person listens to this many talks; after that its sign opens nothing.
inline constexpr int most_npc_talks = 20;

// Opens the panel of its kind while the player stands in front of it, and closes it when the player leaves.
// Kinds: "shop", "travel", "ahangar_talk", "assassin", "doduk", "poetry"; any other does nothing.
class SIGN_NEWMODE final : public Component {
public:
    static void describe(Schema<SIGN_NEWMODE>& schema);

    void start() override { show_progress(); }
    void on_trigger_enter(Collider& other) override;
    // Only the player closes it: a shot, a grenade or an enemy that brushes the sign leaves the panel open.
    void on_trigger_exit(Collider& other) override;

    void musicOFF();  // shows whether the person is done with, and quiets the music
    void musicON();

    std::string npctype;
    Ref<SceneObject> done_quest, notdone_quest;

private:
    void show_progress();  // `done_quest` once the person has heard all its talks, else `notdone_quest`
};

// On a talk object: the two lines that its person says, by how often the player has talked to it.
class dial_newmode_shower final : public Component {
public:
    struct Lines {
        std::string_view first, second;
    };
    // The poet's story, one stage a talk; the first stage also stands for no talk at all.
    static std::span<const Lines> poet_story();
    // What the other three always say, or nothing for another kind.
    static const Lines* lines_of(std::string_view npctype);

    static void describe(Schema<dial_newmode_shower>& schema);

    void update() override;

    Ref<Text> text1, text2;
    std::string npctype;             // "ahangar", "assassin", "doduk" or "poetry"
    int a = 0, b = 0, c = 0, d = 0;  // the talks with the blacksmith, the assassin, the duduk player and the poet

private:
    void say(const Lines& lines) const;
};

}  // namespace razmgah
