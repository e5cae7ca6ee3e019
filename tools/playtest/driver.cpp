/*
 * Plays a script against the engine, one line at a time. The first word of a line picks a command
 * from a table, and the command takes its arguments from the words that remain. Some commands work
 * the controls through the hands, others reach straight into scenes, components and the save. Most
 * then play frames through one common step, which also meters the cost, keeps the save and draws
 * if there is a window. Whatever goes wrong in a line is thrown as a Failure with a text for the
 * script's writer.
 */
#include "driver.hpp"

#include <chrono>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "autoplayer.hpp"
#include "mischief.hpp"
#include "platform/audio/audio.hpp"
#include "platform/clock/clock.hpp"
#include "platform/clock/random.hpp"
#include "platform/content/content.hpp"
#include "platform/core/files.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/drawing/window.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/store/save_file.hpp"
#include "platform/store/save_store.hpp"
#include "platform/web/web.hpp"
#include "shell/tags.hpp"
#include "survey.hpp"

namespace razmgah::playtest {
namespace {

constexpr int frame_rate = 60;
// Of a longer wait only this much is played frame by frame; the rest passes as if the device had slept.
constexpr double longest_played_wait = 900;
// In seconds of play, for the menu to come up.
constexpr double launch_limit = 10;
const std::string close_help_button = "CloseHelp";

// Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1 and 0.005 s gives none.
long frames_in(double duration) {
    return std::lround(duration * frame_rate);
}

}  // namespace

struct Driver::Screen {
    Screen(Vec2 size, bool shown) : window({.title = "playtest", .size = size, .offscreen = !shown}) {}

    // The order matters: members are built from the top and destroyed from the bottom, so the
    // renderer never exists without its window.
    Window window;
    Renderer renderer;
};

Driver::Driver(const Registry& registry, const Options& options)
    : engine_(registry, options.settings, content_directory()), in_window_(options.window) {
    engine_.screen_size = options.size;
    // Without a window there is no screen yet; the first screenshot makes one.
    if (in_window_) {
        screen_ = std::make_unique<Screen>(options.size, true);
        engine_.audio().open_device();
    }
    // Without a path this stays null, and the save lives only in the engine's memory. Code that
    // uses the file has to check for that.
    if (!options.save_path.empty()) save_file_ = std::make_unique<SaveFile>(options.save_path, engine_.save());
}

Driver::~Driver() {
    if (save_file_) save_file_->flush();
}

bool Driver::save_kept() {
    // With no file there is nothing that could fail. Otherwise the flush comes first, so that the
    // answer covers the latest changes too.
    if (!save_file_) return true;
    save_file_->flush();
    return !save_file_->failing();
}

// As the game does it, so that a test that kills the driver finds what the game would have kept.
void Driver::keep_save() {
    const int loads = engine_.scenes().loads();
    // The exchange stores the new count and hands back the old one, so the flag is true just once
    // after each change in the number of loads.
    if (save_file_) save_file_->after_frame(std::exchange(scene_loads_, loads) != loads, engine_.clock().real_time());
}

void Driver::execute(std::string_view line) {
    // A new command needs an entry here and a method that takes its own arguments from the words.
    static const NameMap<void (Driver::*)(Words&)> commands = {
        {"seed", &Driver::seed},         {"clock", &Driver::clock},
        {"launch", &Driver::launch},     {"load", &Driver::load},
        {"open", &Driver::open},         {"spawn", &Driver::spawn},
        {"set", &Driver::set},           {"put", &Driver::put},
        {"call", &Driver::call},         {"tap", &Driver::tap},
        {"hold", &Driver::hold},         {"release", &Driver::release},
        {"stick", &Driver::stick},       {"key", &Driver::key},
        {"type", &Driver::type},         {"wait", &Driver::wait},
        {"expect", &Driver::expect},     {"until", &Driver::until},
        {"monkey", &Driver::monkey},     {"print", &Driver::print},
        {"controls", &Driver::controls}, {"screenshot", &Driver::screenshot},
        {"autoplay", &Driver::autoplay}, {"cost", &Driver::cost},
        {"shake", &Driver::shake},       {"meddle", &Driver::meddle},
    };
    Words words(line);
    if (words.empty()) return;
    const std::string name = words.text();
    const auto command = commands.find(name);
    if (command == commands.end()) throw Failure(unknown_name("command", name, names_in(commands)));
    (this->*command->second)(words);
    // Checked only after the command has run, since only the command knows how many words it
    // takes. Its effects stand even when this throws.
    if (!words.empty()) throw Failure(fmt::format("expected the end of the line, found \"{}\"", words.rest()));
}

// Running

void Driver::run_frame() {
    // Comes before the meter starts, so that waiting here does not count as cost of the frame.
    engine_.web().wait_for_traffic(1.0 / frame_rate);
    meter_.begin_frame();
    engine_.run_frame(1.0 / frame_rate);
    // Follows the engine's frame, so that a load or a change made in it is seen at once.
    keep_save();
    if (in_window_) {
        screen_->renderer.draw(engine_, engine_.screen_size);
        screen_->window.present();
    }
    meter_.end_frame(in_window_ ? screen_->renderer.draw_calls() : 0);
}

void Driver::run_for(double duration, const std::function<void()>& before_frame) {
    for (long frame = 0; frame < frames_in(duration); ++frame) {
        // An empty function is allowed and means that nothing is done between frames.
        if (before_frame) before_frame();
        run_frame();
    }
}

void Driver::run_until(const Condition& condition, double limit, const std::function<void()>& before_frame) {
    // The condition is tested before each frame and once more after the last. One that already
    // holds plays no frame, and a limit of 2 s allows 120 frames before the failure.
    for (long frame = 0; !condition.holds(engine_); ++frame) {
        if (frame >= frames_in(limit)) throw Failure(fmt::format("after {} s: {}", limit, condition.mismatch(engine_)));
        if (before_frame) before_frame();
        run_frame();
    }
}

void Driver::wait(Words& words) {
    const double duration = words.number();
    if (duration > longest_played_wait) {
        // The surplus goes by in a single long frame: a wait of 1000 s is one frame of 100 s, then
        // 900 s in 54000 frames.
        engine_.run_frame(duration - longest_played_wait);
        // That long frame went straight to the engine, past the step that would have kept the
        // save.
        keep_save();
    }
    run_for(std::min(duration, longest_played_wait));
}

void Driver::seed(Words& words) {
    // Remembered as well as used, because the monkey and the mischief derive their own seeds from
    // it.
    seed_ = std::uint64_t(std::llround(words.number()));
    engine_.random() = Random(seed_);
}

void Driver::clock(Words& words) {
    const std::string moment = words.rest();
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int parts =
        std::sscanf(moment.c_str(), "%4u-%2u-%2u %2u:%2u:%2u", &year, &month, &day, &hour, &minute, &second);
    // Knows the length of the months, so 2027-02-30 is refused. Fields that were not read are
    // still 0, which is no valid month or day.
    const auto date = std::chrono::year(int(year)) / int(month) / int(day);
    if (parts != 6 || year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        throw Failure(fmt::format("expected a moment such as 2027-01-01 08:00:00, found \"{}\"", moment));
    }
    engine_.clock().set_now(ticks_at(int(year), int(month), int(day), int(hour), int(minute), int(second)));
}

// Scenes

void Driver::go_to(const std::string& scene) {
    // The name in the script may differ from the one the scene bears once loaded; the loop below
    // compares with the resolved one.
    const std::string* wanted = engine_.content().resolve_scene(scene);
    if (!wanted) throw Failure(unknown_name("scene", scene, engine_.content().scene_names()));
    for (SceneObject* holder : engine_.scene().find_all_tagged(tags::checkpoint_holder)) holder->destroy();
    // Fingers and time scale belong to the scene being left; kept, they would act on the next one.
    hands_.release_all();
    engine_.clock().time_scale = 1;
    // A load that the game has under way may get there first.
    do {
        engine_.scenes().load(scene);
        // Carries out the load without playing a frame, so callers run one themselves when the
        // scene should get going.
        engine_.scenes().finish_frame();
    } while (engine_.scene().name() != *wanted);
}

void Driver::launch(Words& /*words*/) {
    engine_.scene().clear();
    go_to(engine_.content().scene_names().front());
    Words menu_is_up("scene == menu");
    // Tried before each frame, since the help may come up at any time during the launch. While the
    // button cannot be held, nothing happens.
    run_until(Condition(menu_is_up), launch_limit, [&] {
        if (hands_.try_hold(close_help_button)) hands_.release(close_help_button);
    });
    run_frame();
}

void Driver::load(Words& words) {
    go_to(words.text());
    run_frame();
}

void Driver::open(Words& words) {
    const ComponentType& wanted = engine_.content().registry().type(Node(words.text()));
    // Looks at the first component found only. If its object survives scene loads, it is already
    // there and no scene has to be changed.
    const auto outlives_scenes = [&] {
        const auto present = engine_.scene().find_all(wanted.id);
        return !present.empty() && present.front()->object().survives_scene_loads();
    };
    if (outlives_scenes()) return;
    // Gets this driver's own way of changing scenes, so that fingers and time scale are reset
    // there too.
    if (!bring_out(engine_, wanted, [this](const std::string& scene) { go_to(scene); })) {
        throw Failure(fmt::format("expected a scene or panel that holds {}, found none", wanted.name));
    }
    // In every run but the first, the first scene is gone after one frame.
    if (outlives_scenes() || engine_.scene().name() != engine_.content().scene_names().front()) run_frame();
}

void Driver::spawn(Words& words) {
    const Template source = engine_.content().find_template(Node(words.text()));
    // The braces matter: they guarantee that x is read before y, which the arguments of an
    // ordinary call would not.
    const Vec2 position{float(words.number()), float(words.number())};
    engine_.scene().spawn(source, position);
}

// Reaching in

void Driver::set(Words& words) {
    const std::string key = words.text();
    // The type of the value as written decides the type of the key it is stored under.
    std::visit([&]<class T>(const T& value) { engine_.save().set(Key<T>(key), value); }, words.value());
}

void Driver::put(Words& words) {
    const Member member(engine_, words.text());
    const Field& field = member.type->field(member.name);
    std::string value = words.text();
    const auto before = field.plain(member.component());
    // A truth value may be given as a number: 0 becomes false and any other whole number, such as
    // 1, true. Other text goes on unchanged.
    if (before && std::holds_alternative<bool>(*before) && parse_int(value)) value = value == "0" ? "false" : "true";
    field.load(member.component(), Node(value), {member.component().object(), false});
}

void Driver::call(Words& words) {
    std::string name = words.text();
    // The brackets are optional in a script; they go before the name is split into component and
    // operation.
    if (name.ends_with("()")) name.resize(name.size() - 2);
    const Member member(engine_, name);
    const Operation& operation = member.type->operation(member.name);
    // An operation called without an argument gets an empty node.
    const Node argument = words.empty() ? Node() : Node(words.text());
    operation.bind(argument, {member.component().object(), false}, member.name)(member.component());
}

// Playing

void Driver::hold(Words& words) {
    // Takes the whole rest of the line, so names with spaces need no quotes. The finger stays down
    // after this command, until it is released.
    hands_.hold(words.rest());
    run_frame();
}

void Driver::release(Words& words) {
    const std::string target = words.rest();
    if (!hands_.is_holding(target)) throw Failure(fmt::format("expected \"{}\" to be held", target));
    hands_.release(target);
    run_frame();
}

void Driver::tap(Words& words) {
    // Holding uses up the words, and the release needs the same name, so it reads from a copy. The
    // original ends up empty, as the check after each command demands.
    Words again = words;
    hold(words);
    release(again);
}

void Driver::stick(Words& words) {
    if (!hands_.stick(float(words.number()))) throw Failure("expected a joystick, found it hidden or covered");
    run_frame();
}

void Driver::key(Words& words) {
    const std::string name = words.rest();
    const auto code = scancode_named(name);
    if (!code) throw Failure(fmt::format("unknown key \"{}\"", name));
    engine_.input().key_down(*code);
    // The key must be down for a whole frame; pressed and let go between two frames, it might
    // never be seen as held.
    run_frame();
    engine_.input().key_up(*code);
    run_frame();
}

void Driver::type(Words& words) {
    if (!engine_.ui().typing()) throw Failure("expected a text field with the focus, found none");
    engine_.input().type(words.text());
    run_frame();
}

void Driver::monkey(Words& words) {
    // The frame number is added so that two monkeys in one script act differently, while the same
    // script with the same seed repeats itself.
    Random whims(seed_ + engine_.clock().frame());
    run_for(words.number(), [&] {
        if (whims.range(0, 5) == 0) hands_.fidget(whims);
    });
    // Fidgeting may leave fingers down, which would disturb the commands that follow.
    hands_.release_all();
    run_frame();
}

Mischief Driver::mischief() {
    // Frames played by the mischief go through the common step too, so they are metered and saved
    // like the others.
    return {engine_, hands_, seed_ + engine_.clock().frame(), [this] { run_frame(); }};
}

void Driver::shake(Words& words) {
    mischief().shake(frames_in(words.number()));
}

void Driver::meddle(Words& words) {
    // A member's name is needed to look up the component; the field itself is not touched here.
    const Member member(engine_, words.text() + ".enabled");
    mischief().meddle(member.component(), int(words.number()));
}

// Looking

void Driver::expect(Words& words) {
    // Judges the present moment without playing a frame, unlike the commands that wait.
    const Condition condition(words);
    if (!condition.holds(engine_)) throw Failure(condition.mismatch(engine_));
}

void Driver::until(Words& words) {
    const Condition condition(words);
    // The condition has taken its own words by now, so the next must be this one, followed by the
    // limit in seconds.
    words.expect("within");
    run_until(condition, words.number());
}

void Driver::autoplay(Words& words) {
    words.expect("until");
    const Condition condition(words);
    words.expect("within");
    // New for each command, so its report covers this stretch of play alone.
    Autoplayer player(engine_, hands_);
    try {
        run_until(condition, words.number(), [&] { player.act(); });
    } catch (const Failure& failure) {
        // Adds how the player fared, since the unmet condition alone does not tell whether it died
        // or got stuck.
        throw Failure(fmt::format("{} ({})", failure.what(), player.report()));
    }
    fmt::print("autoplay: {}\n", player.report());
    hands_.release_all();
}

void Driver::print(Words& words) {
    const std::string thing = words.text();
    const auto value = read_thing(engine_, thing);
    if (!value) throw Failure(fmt::format("expected {}, found nothing", thing));
    fmt::print("{}\n", show(*value));
    std::fflush(stdout);  // a script that reads the values as they come need not wait for the end
}

void Driver::controls(Words& /*words*/) {
    for (const ControlInfo& control : engine_.ui().controls()) {
        // A control without a touch point cannot be tapped, so it is left out.
        if (!control.touch_point) continue;
        fmt::print("{} \"{}\" {:.0f} {:.0f} {:.0f} {:.0f}\n", control.name, fmt::join(control.labels, " | "),
                   control.rect.min.x, control.rect.min.y, control.rect.size().x, control.rect.size().y);
    }
}

void Driver::cost(Words& words) {
    // The report also resets the meter, so each line covers the frames since the previous one.
    fmt::print("{:<16}{}\n", words.rest(), meter_.report());
}

void Driver::screenshot(Words& words) {
    // Made hidden on first use and kept for later screenshots. Ordinary frames still go undrawn,
    // as they depend on the window option and not on this screen.
    if (!screen_) screen_ = std::make_unique<Screen>(engine_.screen_size, false);
    // Draws the present state afresh, because without a window no frame has been drawn before.
    screen_->renderer.draw(engine_, engine_.screen_size);
    screen_->window.save_screenshot(words.text());
}

}  // namespace razmgah::playtest
