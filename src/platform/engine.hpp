// Owns the platform's services and runs them in order, one frame at a time. It needs no window and no devices.
#pragma once

#include <memory>
#include <string>

#include "platform/core/math.hpp"

namespace razmgah {

class Ads;
class Animations;
class Art;
class Audio;
class Browser;
class Clock;
class Content;
class Fonts;
class Input;
class Node;
class Physics;
class Random;
class Registry;
class RoutineScheduler;
class SaveStore;
class Scene;
class SceneLoader;
class Ui;
class Web;

class Engine {
public:
    // Nothing is loaded yet: ask `scenes()` for the first scene and run a frame.
    Engine(const Registry& registry, const Node& settings, const std::string& content_folder);
    ~Engine();

    void run_frame(double real_seconds);

    Scene& scene() const;
    SceneLoader& scenes() const;
    Content& content() const;
    RoutineScheduler& routines() const;
    Animations& animations() const;
    Art& art() const;
    Fonts& fonts() const;
    Physics& physics() const;
    Audio& audio() const;
    Input& input() const;
    Ui& ui() const;
    Web& web() const;
    Ads& ads() const;
    Browser& browser() const;
    Clock& clock() const;
    Random& random() const;
    SaveStore& save() const;
    const Node& settings() const;

    // In pixels; whoever runs the window keeps it up to date.
    Vec2 screen_size{1280, 720};

    // Wishes for whoever runs the window.
    int target_frame_rate = 60;
    bool keep_screen_awake = false;
    bool quit_requested = false;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace razmgah
