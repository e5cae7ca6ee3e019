/*
 * Drains SDL's event queue once per frame and translates it into calls on Input, with the mouse
 * acting as one more finger. Positions become fractions of the window and then points in the UI's
 * design space, so the rest of the engine does not depend on the window's size. Quitting and the
 * loss of focus go back to the caller in the result.
 */
#include "platform/input/window_events.hpp"

#include <SDL.h>

#include "platform/content/node.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/ui.hpp"

namespace razmgah {
namespace {

// Input uses SDL's codes directly as indexes into its bitsets, so the size and the named codes
// must agree with SDL's. Checking it here keeps SDL out of the input header.
static_assert(scancode_count == SDL_NUM_SCANCODES);
static_assert(int(Scancode::enter) == SDL_SCANCODE_RETURN && int(Scancode::escape) == SDL_SCANCODE_ESCAPE &&
              int(Scancode::backspace) == SDL_SCANCODE_BACKSPACE);

// Folds the phone's back key into Escape and the keypad's Enter into the main one. Presses,
// releases and names from settings all have to pass through here; a release that skipped it would
// leave the other code held.
Scancode without_twins(SDL_Scancode code) {
    if (code == SDL_SCANCODE_AC_BACK) return Scancode::escape;
    if (code == SDL_SCANCODE_KP_ENTER) return Scancode::enter;
    return Scancode(code);
}

Vec2 window_fraction(Uint32 window_id, int x, int y) {
    int width = 0;
    int height = 0;
    // The size is in the same window units as mouse positions, which can differ from pixels on
    // dense displays. For example, x = 640 in a window 1280 wide gives 0.5. If the size comes back
    // as zero, the divisor is 1.
    SDL_GetWindowSize(SDL_GetWindowFromID(window_id), &width, &height);
    return {float(x) / float(std::max(width, 1)), float(y) / float(std::max(height, 1))};
}

// A touch is also reported as a mouse event, and on some systems the other way round; the copies are dropped.
void forward_mouse(const SDL_Event& event, Input& input, Vec2 design_size) {
    if (event.type == SDL_MOUSEWHEEL) {
        const auto& wheel = event.wheel;
        // `preciseY` can be a fraction of a notch, as smooth wheels and touchpads report it.
        input.wheel(window_fraction(wheel.windowID, wheel.mouseX, wheel.mouseY) * design_size, wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        const auto& motion = event.motion;
        if (motion.which == SDL_TOUCH_MOUSEID) return;
        // Sent whether or not a button is down, so a move of `mouse_finger` can come without a
        // `finger_down` before it.
        input.finger_move(mouse_finger, window_fraction(motion.windowID, motion.x, motion.y) * design_size);
    } else if (const auto& click = event.button; click.which != SDL_TOUCH_MOUSEID && click.button == SDL_BUTTON_LEFT) {
        const Vec2 point = window_fraction(click.windowID, click.x, click.y) * design_size;
        event.type == SDL_MOUSEBUTTONDOWN ? input.finger_down(mouse_finger, point)
                                          : input.finger_up(mouse_finger, point);
    }
}

void forward_touch(const SDL_TouchFingerEvent& touch, Input& input, Vec2 design_size) {
    // Drops the touches that SDL makes up from the mouse, since `forward_mouse` has passed those
    // on already.
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives touches as fractions from 0 to 1, so the window's size is not needed here.
    const Vec2 point = Vec2{touch.x, touch.y} * design_size;
    if (touch.type == SDL_FINGERDOWN) input.finger_down(touch.fingerId, point);
    if (touch.type == SDL_FINGERMOTION) input.finger_move(touch.fingerId, point);
    if (touch.type == SDL_FINGERUP) input.finger_up(touch.fingerId, point);
}

}  // namespace

std::optional<Scancode> scancode_named(std::string_view name) {
    // The copy supplies the closing zero that SDL needs and a `string_view` need not have.
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(without_twins(code));
}

void read(const Node& node, Scancode& key, const Binding& /*binding*/) {
    if (const auto found = scancode_named(node.text())) {
        key = *found;
        return;
    }
    Names known;
    // Collects all names that SDL knows for the error message. Codes without a name yield empty
    // strings, which are taken out below.
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) known.emplace_back(SDL_GetScancodeName(SDL_Scancode(code)));
    std::erase(known, "");
    node.fail_unknown("key", known);
}

WindowEvents poll_window_events(Engine& engine) {
    Input& input = engine.input();
    const Vec2 design_size = engine.ui().design_size();
    // SDL is called only when the wish and its present state differ. On phones these calls also
    // bring up and put away the on-screen keyboard.
    if (const bool typing = engine.ui().typing(); typing != bool(SDL_IsTextInputActive())) {
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    WindowEvents happened;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: happened.quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: happened.focus_lost = true; break;
            // Uses `|=` because a later window event of another sort in the same batch must not
            // wipe out a loss of focus.
            case SDL_WINDOWEVENT: happened.focus_lost |= event.window.event == SDL_WINDOWEVENT_FOCUS_LOST; break;
            case SDL_KEYDOWN: input.key_down(without_twins(event.key.keysym.scancode)); break;
            case SDL_KEYUP: input.key_up(without_twins(event.key.keysym.scancode)); break;
            case SDL_TEXTINPUT: input.type(event.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEWHEEL: forward_mouse(event, input, design_size); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: forward_touch(event.tfinger, input, design_size); break;
            default: break;
        }
    }
    // Queued after the whole batch, so that presses which were polled together with the loss of
    // focus are let go as well.
    if (happened.focus_lost) input.release_all();
    return happened;
}

}  // namespace razmgah
