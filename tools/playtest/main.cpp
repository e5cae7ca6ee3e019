// Runs the real game from scripts, without a window and on a simulated clock. See docs/playtest.md.
#include <fstream>
#include <iostream>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/game.hpp"
#include "driver.hpp"
#include "platform/core/files.hpp"
#include "shell/settings.hpp"
#include "survey.hpp"

namespace razmgah::playtest {
namespace {

// A type's name stands alone on its line; its fields follow as Type.field and its operations as
// Type.operation().
void describe(const Registry& registry) {
    for (const auto& [name, type] : registry.types()) {
        fmt::print("{}\n", name);
        for (const Field& field : type.fields) fmt::print("{}.{}\n", name, field.name);
        for (const Operation& operation : type.operations) fmt::print("{}.{}()\n", name, operation.name);
    }
}

Vec2 parse_size(const std::string& size) {
    const auto sides = split(size, 'x');
    const int width = parse_int(sides.front()).value_or(0);
    const int height = parse_int(sides.back()).value_or(0);
    // A side that is no number has become 0 and is refused with the sizes that are too small.
    // "800" alone gives 800 for both front and back, so only the count of sides catches it.
    if (sides.size() != 2 || width <= 0 || height <= 0) throw Failure("--size wants WIDTHxHEIGHT, such as 1280x720");
    return {float(width), float(height)};
}

// Each call builds its own driver, but all scripts share the options, so with --save one script
// goes on from the save that the last one kept.
void run_script(const std::string& path, const Registry& registry, const Options& options) {
    std::ifstream file(path);
    // For "-" the file stream is never read, so its failure to open does not matter.
    if (path != "-" && !file) throw Failure(path + ": cannot be read");
    std::istream& script = path == "-" ? std::cin : file;

    Driver driver(registry, options);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            driver.execute(line);
        } catch (const std::exception& error) {
            // The first line that fails ends the script, and the exception then ends the whole
            // run, so later scripts are not played. The message starts with path and line number,
            // as in "path:3:".
            throw Failure(fmt::format("{}:{}: {}", path, number, error.what()));
        }
    }
    if (!driver.save_kept()) throw Failure(path + ": the save could not be written at the end, so progress was lost");
}

int run(int argc, char** argv) {
    Options options;
    std::string settings_path;
    std::string size = "1280x720";
    bool wants_description = false;
    bool wants_unused = false;
    Names scripts;

    CLI::App app("Plays the game from scripts, without a window and on a simulated clock.");
    app.add_option("--save", options.save_path, "Start from this save file, and keep it up to date");
    app.add_option("--settings", settings_path, "Settings that replace the defaults");
    app.add_option("--size", size, "The size of the screen")->capture_default_str();
    app.add_flag("--window", options.window, "Show every frame in a window, with sound");
    app.add_flag("--describe", wants_description, "List every component type, field and operation");
    app.add_flag("--unused", wants_unused, "List the component types that no scene or template holds");
    app.add_option("SCRIPT", scripts, "Scripts to run, each on a fresh game; '-' reads standard input");
    // A call without any argument is an error instead of a run that does nothing.
    app.require_option();
    // Returns from here with CLI11's own exit code on --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    const Registry registry = game_registry();
    options.settings = load_settings(settings_path);
    // Parsed before anything is printed or played, so a bad size stops even a plain --describe.
    options.size = parse_size(size);
    if (wants_description) describe(registry);
    if (wants_unused) {
        // Gone again at the end of this block, before the first script builds its own engine.
        Engine engine(registry, options.settings, content_directory());
        for (const std::string& name : unused_types(engine)) fmt::print("{}\n", name);
    }
    for (const std::string& script : scripts) run_script(script, registry, options);
    return 0;
}

}  // namespace
}  // namespace razmgah::playtest

int main(int argc, char** argv) {
    try {
        return razmgah::playtest::run(argc, argv);
    } catch (const std::exception& error) {
        // What was printed comes out ahead of the error when both go to the same place.
        std::cout.flush();
        std::cerr << error.what() << '\n';
        return 1;
    }
}
