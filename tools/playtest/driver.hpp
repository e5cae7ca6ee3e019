// One fresh game, and the commands of a script that work it. docs/playtest.md lists them.
#pragma once

#include "cost_meter.hpp"
#include "hands.hpp"
#include "platform/engine.hpp"
#include "things.hpp"

namespace razmgah {
class SaveFile;
}

namespace razmgah::playtest {

class Mischief;

struct Options {
    std::string save_path;
    Node settings;
    Vec2 size{1280, 720};
    bool window = false;  // every frame is drawn, shown and heard
};

class Driver {
public:
    Driver(const Registry& registry, const Options& options);
    ~Driver();

    // Throws Failure or ContentError.
    void execute(std::string_view line);
    // Writes the save, if there is one, and tells whether that worked.
    bool save_kept();

private:
    void run_frame();
    void keep_save();
    void run_for(double duration, const std::function<void()>& before_frame = {});
    void run_until(const Condition& condition, double limit, const std::function<void()>& before_frame = {});
    void go_to(const std::string& scene);
    Mischief mischief();

    void seed(Words& words);
    void clock(Words& words);
    void launch(Words& words);
    void load(Words& words);
    void open(Words& words);
    void spawn(Words& words);
    void set(Words& words);
    void put(Words& words);
    void call(Words& words);
    void tap(Words& words);
    void hold(Words& words);
    void release(Words& words);
    void stick(Words& words);
    void key(Words& words);
    void type(Words& words);
    void wait(Words& words);
    void expect(Words& words);
    void until(Words& words);
    void autoplay(Words& words);
    void monkey(Words& words);
    void shake(Words& words);
    void meddle(Words& words);
    void print(Words& words);
    void controls(Words& words);
    void screenshot(Words& words);
    void cost(Words& words);

    struct Screen;

    std::unique_ptr<Screen>
        screen_;  // without a window, made for the first screenshot; it outlives the engine's textures
    Engine engine_;
    std::unique_ptr<SaveFile> save_file_;
    int scene_loads_ = 0;
    Hands hands_{engine_};
    std::uint64_t seed_ = 1;
    bool in_window_;
    CostMeter meter_;
};

}  // namespace razmgah::playtest
