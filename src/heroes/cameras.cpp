/*
 * Points the virtual camera at the player in each frame and keeps its tag in step with its
 * priority. The framing is adjusted once, at the start, for the selected hero. The second
 * component is independent and works on a plain camera's depth.
 */
#include "heroes/cameras.hpp"

#include "heroes/selection.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/drawing/camera.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/tags.hpp"

namespace razmgah {
namespace {

// By how much of the screen's height a hero is framed higher than the camera is set.
constexpr std::pair<int, float> framing_lifts[] = {
    {heroes::arash, 0.22F},  {heroes::mahan, 0.22F},  {heroes::arsalan, 0.22F},
    {heroes::jamshid, 0.1F}, {heroes::siavash, 0.1F},
};

}  // namespace

void camerascript::describe(Schema<camerascript>& schema) {
    schema.field("lookahead", &camerascript::lookahead);
    schema.operation("zoomINatck", &camerascript::zoomINatck);
    schema.operation("zoomOUTatck", &camerascript::zoomOUTatck);
}

void camerascript::start() {
    cin = object().get_in_children<Framing>();
    for (const auto& [hero, lift] : framing_lifts) {
        // Works on the value set in content: 0.5 with a lift of 0.22 becomes 0.28. Heroes outside
        // the table keep theirs.
        if (cin && hero == selected_hero(save())) cin->screen_y -= lift;
    }
    update();
}

void camerascript::update() {
    auto* camera = object().get<VirtualCamera>();
    if (!camera) return;
    const std::string_view tag = camera->priority == 1 ? tags::live_camera : untagged;
    if (!object().has_tag(tag)) object().set_tag(tag);
    camera->follow = player = scene().find_tagged(tags::player);
    if (cin) cin->lookahead_time = lookahead;
}

// Changes add up, so each zoomINatck needs one zoomOUTatck to bring the angle back.
void camerascript::widen(float angle) {
    if (auto* camera = object().get<VirtualCamera>()) camera->field_of_view += angle;
}

void cam_priority::describe(Schema<cam_priority>& schema) {
    schema.operation("changepriority", &cam_priority::changepriority);
}

void cam_priority::changepriority() {
    auto* camera = object().get<Camera>();
    // 1 - depth turns 0 into 1 and 1 into 0; a camera at another depth is left alone.
    if (camera && (camera->depth == 0 || camera->depth == 1)) camera->depth = 1 - camera->depth;
}

}  // namespace razmgah
