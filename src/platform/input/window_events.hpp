// Carries the window system's events into the engine's Input.
#pragma once

namespace razmgah {

class Engine;

// What whoever runs the window must act on.
struct WindowEvents {
    bool quit = false;

    bool focus_lost = false;  // every finger and key has been let go
};

// Call once before each frame. It also starts and stops text input as a text field gains and loses the focus.
WindowEvents poll_window_events(Engine& engine);

}  // namespace razmgah
