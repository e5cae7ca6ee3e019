/*
 * Gives scripted scenes their operations: moving, hiding and restricting the player, switching
 * cameras, and starting music or the dial. littlemove keeps the player in PLAYER between calls, so
 * that one who is hidden can still be reached. MUSIC_ON holds no targets itself but finds them in
 * the scene at each call, among them the vcamswitcher that does the switching.
 */
#include "world/scripted_scenes.hpp"

#include "fighter/player_movement.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/tags.hpp"
#include "world/level_manager.hpp"
#include "world/taunts.hpp"

namespace razmgah {

void littlemove::describe(Schema<littlemove>& schema) {
    schema.field("PLAYER", &littlemove::PLAYER);
    schema.field("left", &littlemove::left);
    schema.field("right", &littlemove::right);
    schema.operation("teleport", &littlemove::teleport);
    schema.operation("DISPL", &littlemove::DISPL);
    schema.operation("ACTIVEPL", &littlemove::ACTIVEPL);
    schema.operation("TeleportchangeX", &littlemove::TeleportchangeX);
    schema.operation("TeleportchangeY", &littlemove::TeleportchangeY);
    schema.operation("WalkOnly", &littlemove::WalkOnly);
    schema.operation("WalkOnly_OFF", &littlemove::WalkOnly_OFF);
}

void littlemove::start() {
    PLAYER = scene().find_tagged(tags::player);
}

// Despite their names, left is the x and right the y of the destination.
void littlemove::teleport() {
    if (PLAYER) PLAYER->position = {left, right};
}

void littlemove::DISPL() {
    // A player who is hidden already cannot be found, and must not be forgotten.
    if (SceneObject* found = scene().find_tagged(tags::player)) PLAYER = found;
    PLAYER.deactivate();
}

void littlemove::set_walk_only(std::string_view walk_only) {
    // The player found is the one that teleport() and ACTIVEPL() then move and show.
    if (SceneObject* found = scene().find_tagged(tags::player)) PLAYER = found;
    if (auto* fighter = PLAYER.component<playermovement>()) fighter->walkonly = walk_only;
}

void vcamswitcher::describe(Schema<vcamswitcher>& schema) {
    schema.fields("cam{}", &vcamswitcher::cameras, 0);
    for (const int index : {0, 1, 2}) {
        // The index is captured by value because the operation runs after this loop has ended.
        schema.operation(numbered("switchtocam{}", index),
                         [index](vcamswitcher& self) { self.switch_to(std::size_t(index)); });
    }
}

// Hands priority 1 from the camera that has it to the chosen one. With camera 0 live, switch_to(2)
// passes over 1, lowers 0 and raises 2. If no other camera has priority 1, nothing changes, and a
// missing target leaves the present camera live. The index is not checked against the array.
void vcamswitcher::switch_to(std::size_t index) {
    if (!cameras[index]) return;
    for (const std::size_t other : {1U, 0U, 2U}) {
        if (other == index || !cameras[other] || cameras[other]->priority != 1) continue;
        cameras[other]->priority = 0;
        cameras[index]->priority = 1;
        return;
    }
}

void MUSIC_ON::describe(Schema<MUSIC_ON>& schema) {
    // The type of the component to look for is deduced from the method pointer, so one relay
    // serves both newmode_mng and DIAL_MNG. A scene without that component ignores the operation.
    const auto relay = [&schema]<class Target>(std::string_view name, void (Target::*operation)()) {
        schema.operation(name, [operation](MUSIC_ON& self) {
            if (auto* target = self.scene().find<Target>()) (target->*operation)();
        });
    };
    relay("musicON", &newmode_mng::audioupper);
    relay("musicONCALM", &newmode_mng::audioCalmupper);
    relay("musicOFF", &newmode_mng::audiolower);
    relay("musicOFFCALM", &newmode_mng::audioCalmlower);
    relay("Dial", &DIAL_MNG::StartDial);
    schema.operation("Switch_cam0", &MUSIC_ON::Switch_cam0);
    schema.operation("Switch_cam1", &MUSIC_ON::Switch_cam1);
}

void MUSIC_ON::Switch_cam0() {
    switch_camera(0);
    log_debug("awwwwwwwwwwww");
}

void MUSIC_ON::switch_camera(std::size_t index) {
    if (auto* switcher = scene().find<vcamswitcher>()) switcher->switch_to(index);
}

}  // namespace razmgah
