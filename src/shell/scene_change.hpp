// The ways from one scene to the next: the fader, the loading screen, and the menu's buttons.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class Canvas;
class Image;
class Slider;
struct SceneLoad;

// One in every scene: it brings the picture up from black, and is the scene's door to the others.
// It also keeps the server's copy of the profile fresh.
class SceneFader : public Component {
public:
    enum class Upload { due, not_made, succeeded, failed };

    static void describe(Schema<SceneFader>& schema);

    void start() override;

    void fadeto(const SceneName& scene_name);
    // Leaves for `scenename`; it draws no fade.
    void fadeout();
    void Exitgame();
    // No perk card is carried from one scene into another.
    void ResetALLS();
    // Uploads the profile again and again, until it finds nobody signed in.
    TimedRoutine ersal();

    std::string splash = "f";              // "f": leave through the loading screen; anything else: at once
    std::string url = "/Setinfohero.php";  // where the profile is uploaded
    Ref<Image> img;                        // covers the screen
    Curve curve;                           // its alpha over the time left, from 1 down to 0
    SceneName scenename;
    Upload first_upload = Upload::due;

private:
    TimedRoutine fade_in();
};

// The loading screen. It survives scene loads, so the scene that holds it is loaded once per run.
class LOADING : public Component {
public:
    static void describe(Schema<LOADING>& schema);

    void start() override;

    void LoadScene(const SceneName& scenename);
    void UPDATEPROGRESSUI(float progress);
    // The scene that it loaded has come in.
    void arrived();

    Ref<Canvas> canvas;
    Ref<Image> slider;  // the progress bar
    std::shared_ptr<const SceneLoad> operation;

private:
    TimedRoutine load(std::string scenename);

    int requests_ = 0;  // a later request takes the place of one that is still waiting
};

// Whether the scene is only running on beneath the loading screen until the next one comes.
bool loading_screen_is_up(const Scene& scene);

// Loads a scene by its index behind a slider, with no wait beforehand.
class levelloader : public Component {
public:
    static void describe(Schema<levelloader>& schema);

    void LoadLevel(int sceneIndex);

    Ref<SceneObject> loadingscreen;
    Ref<Slider> slider;

private:
    TimedRoutine show_progress(std::shared_ptr<const SceneLoad> load);
};

// The menu's buttons that leave it.
class mainmenu : public Component {
public:
    static void describe(Schema<mainmenu>& schema);

    void playgame();
    void quitgame();
    // Back to the menu.
    void mainmenu1();

    SceneName nextlevel = "LVL2";
    int leveltounlocked = 2;
    Ref<SceneFader> SCENEFADER;
};

}  // namespace razmgah
