// The tags by which components find each other. They are compared exactly, case included.
#pragma once

#include <string_view>

namespace razmgah::tags {

using Tag = std::string_view;

// Characters
inline constexpr Tag player = "Player";
inline constexpr Tag dead_player = "dead";
inline constexpr Tag player_head = "PLAYERHEAD";        // what enemies aim at
inline constexpr Tag player_head_other = "Playerhead";  // a second such point, which some enemies use instead
inline constexpr Tag enemy = "Enemy";                   // while it lives
inline constexpr Tag arrow = "arrow";                   // an enemy's arrow, which sticks in the fighter's shield
inline constexpr Tag watcher = "watcher";               // a stealth guard, which the fighter's mine stops

// The level
inline constexpr Tag ground = "GR";
inline constexpr Tag one_way_ground = "GR2";
inline constexpr Tag mud = "mud";
inline constexpr Tag hover = "hover";  // a rising draught that carries the fighter
inline constexpr Tag trap = "trap";
inline constexpr Tag coin = "coin";
inline constexpr Tag weight = "grhold";  // presses a plate down
inline constexpr Tag scenery = "ENV";    // switched off once the player has passed a divider
inline constexpr Tag elevator = "elev";  // the one whose sign the player stands at
inline constexpr Tag checkpoint_holder = "GM";
inline constexpr Tag chunk_marker = "create_point";  // where the endless run goes on
inline constexpr Tag live_camera = "cam";
inline constexpr Tag waves = "WAVE";
inline constexpr Tag particles = "particle";  // these two follow the graphics level
inline constexpr Tag light = "light";

// The HUD
inline constexpr Tag pause_canvas = "uicanvas";
inline constexpr Tag point_counter = "star";
inline constexpr Tag hud_canvas = "Base";
inline constexpr Tag health_bar = "healthbar";
inline constexpr Tag opponent_health_bar = "healthbaren";  // the fight club's, shared by its opponents
inline constexpr Tag health_text = "hptxt";
inline constexpr Tag blood_overlay = "bloodui";
inline constexpr Tag rage_meter = "rage";
inline constexpr Tag joystick = "Joystick";
inline constexpr Tag hud_button = "uibtn";
inline constexpr Tag jump_button = "Jump";
inline constexpr Tag jump_cover = "Jumpdis";
inline constexpr Tag drop_button = "Jumpdwn";

// The fighter's HUD, whose tags are written in lower case
inline constexpr Tag blood_effect = "bloodeffect";  // carries the blood splashes of a low health
inline constexpr Tag sword_hud = "swordbase";
inline constexpr Tag gun_hud = "gunbase";
inline constexpr Tag hold_hud = "holdbase";  // the buttons to climb, crawl and drag
inline constexpr Tag climb_hud = "climbcanvas";
inline constexpr Tag fighter_jump_cover = "jumpdis";
inline constexpr Tag sword_cover = "swandshdis";
inline constexpr Tag gun_cover = "gundis";
inline constexpr Tag fighter_joystick = "joystick";
inline constexpr Tag fighter_jump_button = "jump";
inline constexpr Tag magazine_bar = "bulletbar";
inline constexpr Tag shield_display = "shieldUI";

// The fighter's gun: the holder that shows a model, and the model shown while aiming
inline constexpr Tag gun_holder = "Gunplace";
inline constexpr Tag gun_model = "Gun";

}  // namespace razmgah::tags
