// Turns the hand-written content into what the game loads. Every build runs it.
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "bake/art.hpp"
#include "bake/sound_baker.hpp"
#include "platform/core/files.hpp"

namespace razmgah {
namespace {

constexpr std::string_view usage =
    R"(usage: bake                              bake what has changed in the game's content
       bake CONTENT_FOLDER OUTPUT_FOLDER the same for other folders
       bake --preview SHEET.svg OUT.png  draw a labelled contact sheet
)";

void bake(const std::string& content, const std::string& output) {
    // bake_art deletes output that no sheet accounts for, so a mistyped folder has to stop the run
    // here.
    if (!std::filesystem::is_directory(content)) throw std::runtime_error(content + ": no such folder");
    // An error in the art ends the run before the sounds are reached.
    bake_art(content + "/art", output + "/art");
    bake_sounds(content + "/sounds", output + "/sounds");
}

int run(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        bake(content_directory(), baked_directory());
    } else if (arguments.size() == 3 && arguments[0] == "--preview") {
        preview_sheet(arguments[1], arguments[2]);
    } else if (arguments.size() == 2 && !arguments[0].starts_with('-')) {
        // weakly_canonical accepts a path whose last parts don't exist yet, so the output folder
        // may be new.
        bake(std::filesystem::weakly_canonical(arguments[0]), std::filesystem::weakly_canonical(arguments[1]));
    } else {
        fmt::print("{}", usage);
        // The first case has dealt with an empty list, so there is an arguments[0] to look at.
        // Asking for help succeeds, while a wrong call gives 2, distinct from the 1 for a failed
        // run.
        return arguments[0] == "--help" ? 0 : 2;
    }
    return 0;
}

}  // namespace
}  // namespace razmgah

int main(int count, char** words) {
    try {
        return razmgah::run({words + 1, words + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
