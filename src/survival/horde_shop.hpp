// The potion stall of the survival run: heals, speed and ammunition for the fighter, each once a run.
#pragma once

#include <array>

#include "shell/shops.hpp"

namespace razmgah {

class AudioSource;
class playermovement;

class HordeManager final : public StoreMain {
public:
    enum class Effect { heal, speed, ammunition };
    struct Potion {
        std::string_view operation, button;
        int price;
        Effect effect;
        float amount;               // health, or shots added to each raised magazine
        std::string_view size_key;  // the speed potion's own key
    };
    static const std::array<Potion, 9> potions;

    static void describe(Schema<HordeManager>& schema);

    void update() override;

    // Sells it, or shows `error` and changes nothing: too few coins, no fighter to drink it, or an ammunition potion
    // that the carried weapon could not use (a pistol, a musket, no gun, or a magazine already spent).
    void buy(const Potion& potion);
    bool can_use(const Potion& potion) const;

    Ref<AudioSource> exirsnd, ammosnd;
    Ref<SceneObject> player;
    Ref<SceneObject> healS, healM, healL, healXL, speedS, speedM, speedL, ammoM, ammoL, ammoSP;

private:
    Ref<SceneObject>& button_of(const Potion& potion);
    void refuse();
    void apply(const Potion& potion, playermovement& fighter);
};

}  // namespace razmgah
