// Save keys: what the player chose on the settings page and before a level.
#pragma once

#include "platform/store/key.hpp"

namespace razmgah::keys {

inline constexpr IntKey control_type{"controll_type"};  // how the hero is steered
inline constexpr int joystick_controls = 0;
inline constexpr int button_controls = 1;

inline constexpr TextKey graphics{"graph"};  // which effects are drawn
inline constexpr std::string_view graphics_full = "-";
inline constexpr std::string_view graphics_no_particles = "--";
inline constexpr std::string_view graphics_no_particles_or_lights = "---";

inline constexpr TextKey music{"MUSIC"};        // whether music plays
inline constexpr TextKey help_shown{"HELPUI"};  // whether the on-screen help shows
inline constexpr std::string_view setting_on = "T";
inline constexpr std::string_view setting_off = "F";

inline constexpr TextKey hud_type{"HUDTYPE"};  // the look of the ability buttons
inline constexpr std::string_view hud_solid = "M";
inline constexpr std::string_view hud_see_through = "S";

inline constexpr TextKey difficulty{"difficulty"};  // of the story levels
inline constexpr std::string_view difficulty_easy = "ez";
inline constexpr std::string_view difficulty_normal = "-";
inline constexpr std::string_view difficulty_hard = "--";
inline constexpr std::string_view difficulty_very_hard = "---";

inline constexpr TextKey preview_character{"chracter"};  // "1" to "5": who stands in the menu

}  // namespace razmgah::keys
