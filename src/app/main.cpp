// The game's own program: reads the command line, opens the window and runs frames until told to stop.
#include <chrono>
#include <future>
#include <random>
#include <span>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "app/game.hpp"
#include "platform/audio/audio.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/core/files.hpp"
#include "platform/core/log.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/drawing/window.hpp"
#include "platform/engine.hpp"
#include "platform/input/window_events.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/store/save_file.hpp"
#include "platform/web/browser.hpp"
#include "shell/settings.hpp"

namespace razmgah {
namespace {

constexpr std::string_view usage = R"(Razmgah, a side-scrolling action game in Persian.

Usage: razmgah [OPTIONS]

  --save FILE       keep the progress in FILE instead of the user's data folder
  --settings FILE   replace some of the defaults of content/settings.yaml
  --fullscreen      fill the screen
  --help            show this text
)";

struct Options {
    std::string save_path;
    std::string settings_path;
    bool fullscreen = false;
    bool help = false;
};

Options parse_options(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        const auto file_name = [&] {
            if (next == arguments.end()) throw std::runtime_error(fmt::format("{} needs a file name", option));
            return *next++;
        };
        if (option == "--save") {
            options.save_path = file_name();
        } else if (option == "--settings") {
            options.settings_path = file_name();
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else {
            throw std::runtime_error(
                unknown_name("option", option, {"--save", "--settings", "--fullscreen", "--help"}));
        }
    }
    return options;
}

// Keeps frames from coming faster than the target where the display does not hold them back.
class FramePacer {
public:
    // Waits for the next frame's time, and returns the seconds since the last.
    double wait(int frame_rate) {
        const auto period =
            std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / frame_rate));
        due_ = std::max(due_ + period, Steady::now() - period);
        std::this_thread::sleep_until(due_);
        const auto before = std::exchange(last_, Steady::now());
        return std::chrono::duration<double>(last_ - before).count();
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point last_ = Steady::now();
    Steady::time_point due_;  // long past, so that the first frame does not wait
};

// False if the save could not be written at the end, so that progress was lost.
bool play(const Options& options) {
    const std::string save_path = options.save_path.empty() ? default_save_path() : options.save_path;
    std::unique_ptr<SaveFile::Lock> save_lock = SaveFile::claim(save_path);  // before any window
    const Registry registry = game_registry();
    // Reading the content and starting the graphics driver take about equally long, so they go side by side.
    auto starting = std::async(std::launch::async, [&] {
        return std::make_unique<Engine>(registry, load_settings(options.settings_path), content_directory());
    });
    Window window({.title = "رزمگاه", .fullscreen = options.fullscreen});
    Renderer renderer;
    const std::unique_ptr<Engine> started = starting.get();
    Engine& engine = *started;
    SaveFile save_file(save_path, engine.save(), std::move(save_lock));

    engine.audio().open_device();
    engine.browser().use_device();
    engine.random() = Random(std::random_device()());
    engine.clock().set_now(device_ticks());
    engine.scenes().load(0);

    FramePacer pacer;
    bool first_frame = true;
    while (!engine.quit_requested) {
        const double elapsed = pacer.wait(engine.target_frame_rate);
        const WindowEvents events = poll_window_events(engine);
        if (events.quit) break;

        const int scenes_before = engine.scenes().loads();
        engine.run_frame(elapsed);
        engine.clock().set_now(device_ticks());
        save_file.after_frame(events.focus_lost || engine.scenes().loads() != scenes_before,
                              engine.clock().real_time());

        Window::keep_screen_awake(engine.keep_screen_awake);
        renderer.draw(engine, window.size());
        window.present();
        if (std::exchange(first_frame, false)) log_debug("first frame shown");
    }
    save_file.flush();
    return !save_file.failing();
}

}  // namespace
}  // namespace razmgah

int main(int argc, char** argv) {
    using namespace razmgah;
    try {
        const Options options = parse_options(std::span(argv, std::size_t(argc)).subspan(1));
        if (options.help) {
            fmt::print("{}", usage);
        } else if (!play(options)) {
            log_warning("the game ended without keeping its progress");
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        log_warning("{}", error.what());
        return 1;
    }
}
