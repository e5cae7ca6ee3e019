/*
 * Places scenery against the camera, the clock or the player. The two camera layers work out their
 * position afresh from the camera in follow_camera, so no error builds up, while the drifting
 * strip adds to its own position in each update. The props and variants settle once at the start,
 * and the label follows its carrier in every late update.
 */
#include "world/backdrop.hpp"

#include "platform/clock/clock.hpp"
#include "platform/drawing/camera.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "shell/tags.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

// The climb over which a layer uses up three quarters of its give.
constexpr float give_span = 8;

}  // namespace

void PARALLEX::describe(Schema<PARALLEX>& schema) {
    schema.field("lenght", &PARALLEX::lenght);
    schema.field("startpos", &PARALLEX::startpos);
    schema.field("cam", &PARALLEX::cam);
    schema.field("PARALLEXeffect", &PARALLEX::PARALLEXeffect);
}

void PARALLEX::start() {
    startpos = object().world_position().x;
    if (const auto* picture = object().get<SpriteRenderer>()) lenght = picture->bounds().size().x;
    CameraFollower::start();
}

void PARALLEX::follow_camera() {
    if (!cam) return;
    const float camera_x = cam->world_position().x;
    // The camera's x less the layer's offset from its anchor, so passed - startpos is how far the
    // camera is from the layer's centre line.
    const float passed = camera_x * (1 - PARALLEXeffect);
    // As many widths as it takes, so that a start at a far checkpoint shows no gap.
    if (lenght > 0 && std::abs(passed - startpos) > lenght) {
        // With a width of 20, an effect of 0.5 and the camera at 100, passed is 50; from an anchor
        // at 0 that is 2.5 widths, so the anchor moves by 2 to 40 and the layer lands at 90.
        // Truncation makes this work to the left as well.
        startpos += lenght * std::trunc((passed - startpos) / lenght);
    }
    object().set_world_position({startpos + camera_x * PARALLEXeffect, object().world_position().y});
}

void ScreenHeight::describe(Schema<ScreenHeight>& schema) {
    schema.field("cam", &ScreenHeight::cam);
    schema.field("height", &ScreenHeight::height);
    schema.field("give", &ScreenHeight::give);
    schema.field("level", &ScreenHeight::level);
}

void ScreenHeight::follow_camera() {
    if (!cam) return;
    const float camera_y = cam->object().world_position().y;
    // Tanh keeps this between -give and give: a camera 8 above level, with a give of 2, sinks the
    // layer by about 1.52.
    const float sunk = give * std::tanh((camera_y - level) / give_span);
    object().set_world_position({object().world_position().x, camera_y + height * cam->view_height() - sunk});
}

void MoveBackground::describe(Schema<MoveBackground>& schema) {
    schema.field("speed", &MoveBackground::speed);
    schema.field("x", &MoveBackground::x);
    schema.field("PontoDeDestino", &MoveBackground::PontoDeDestino);
    schema.field("PontoOriginal", &MoveBackground::PontoOriginal);
}

void MoveBackground::update() {
    x = object().position.x + speed * clock().delta();
    // A negative speed moves the strip left. PontoOriginal must lie to the right of
    // PontoDeDestino, or the strip jumps in every frame.
    if (x <= PontoDeDestino) x = PontoOriginal;
    object().position.x = x;
}

void randomback::describe(Schema<randomback>& schema) {
    schema.field("variants", &randomback::variants);
}

void randomback::start() {
    show_one_more(variants, random());
}

void ROTTOPL::describe(Schema<ROTTOPL>& schema) {
    schema.field("rot", &ROTTOPL::rot);
    schema.field("player1", &ROTTOPL::player1);
}

void ROTTOPL::start() {
    player1 = scene().find_tagged(tags::player);
    if (!player1) return;
    object().scale = {object().world_position().x <= player1->world_position().x ? -rot : rot, rot};
}

void textrotation::describe(Schema<textrotation>& schema) {
    schema.field("x", &textrotation::x);
    schema.field("y", &textrotation::y);
    schema.field("EN", &textrotation::EN);
}

void textrotation::late_update() {
    // With x at 1, a carrier at scale -1 gives the label 1 and a carrier at 1 gives it -1. At a
    // carrier scale that matches neither, the label keeps its own.
    if (EN && (same(EN->scale, {x, y}) || same(EN->scale, {-x, y}))) object().scale = {-EN->scale.x, y};
}

}  // namespace razmgah
