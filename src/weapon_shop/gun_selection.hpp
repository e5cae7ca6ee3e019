// The gun shop's selects: which of the 43 guns the fighter carries. A select notes the gun's number and its group,
// and marks its label as the chosen one; what is owned, and so which selects can be reached, is the page's business.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/binding.hpp"

namespace razmgah {

class Text;

// The group names that "GUNTYPE" holds. The fighter's gun place shows the holder of the same group.
namespace gun_groups {
inline constexpr std::string_view pistol = "PIS";
inline constexpr std::string_view pistol_shotgun = "PISSHOTY";
inline constexpr std::string_view musket = "RIFLE";
inline constexpr std::string_view shotgun = "RIFLESHOTY";
inline constexpr std::string_view double_pistol = "DOUBLEPIS";
inline constexpr std::string_view blunderbuss = "DOMPAR";
}  // namespace gun_groups

// One gun that can be carried.
struct Gun {
    int number;               // under "Gun"; no gun has 10
    std::string_view select;  // its select operation
    std::string_view group;   // under "GUNTYPE"
    std::string_view label;   // the field of its label
};

class gunsmithbuy : public Component {
public:
    // By number. The numbers do not follow the names: `Pistol2` is 2 but `Pistol3` is 1.
    static const std::array<Gun, 43> guns;

    static void describe(Schema<gunsmithbuy>& schema);

    // Notes the gun and marks its label; it tests neither coins nor ownership.
    void choose(const Gun& gun);

    std::array<Ref<Text>, guns.size()> labels;  // by the order of `guns`
};

}  // namespace razmgah
