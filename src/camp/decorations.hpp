// The camp's decorations and banners: a shop that sells them for coins, and a chooser that sets which decoration
// stands at each of the camp's three places.
#pragma once

#include <array>
#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/scene/binding.hpp"
#include "platform/store/key.hpp"
#include "platform/ui/text.hpp"
#include "shell/shops.hpp"

namespace razmgah {

class campcosmeticshop final : public StoreMain {
public:
    struct Item {
        std::string_view name;  // also the key that it is owned under
        int price;
    };
    static const std::array<Item, 8> items;

    static void describe(Schema<campcosmeticshop>& schema);

    void update() override;
    void buy(const Item& item);

    // <item>buy and <item>bought, by the items' order.
    std::array<Ref<SceneObject>, 8> buttons, marks;
};

class campcosmeticshower final : public Component {
public:
    static constexpr std::string_view selected = "انتخاب شده";
    static constexpr std::string_view select = "انتخاب";

    static void describe(Schema<campcosmeticshower>& schema);

    void start() override { UpdateOnClick(); }

    // Edits place 1, 2 or 3 from now on.
    void choose_place(int place);
    // Shows the select buttons of the decorations owned.
    void onstart();
    // Stores `choice` for the place edited (setTAZIN0 stores 5, the bare place) and shows it.
    void set_choice(int choice);
    // Marks the label of what the place edited now shows.
    void UpdateOnClick();

    Ref<AudioSource> click;
    std::string camp_tazinplace = "CAMP_TAZIN_1";
    std::array<Ref<SceneObject>, 5> bought;  // tazin1bought ...
    std::array<Ref<Text>, 5> labels;         // tazin1text ...: by the value stored, 5 on the first
    Ref<Text> placetext;                     // which place is edited
    Ref<SceneObject> noneowned;              // says so while no decoration is owned

private:
    // 1 to 3, or 0 for a key that names no place.
    int place() const;
};

}  // namespace razmgah
