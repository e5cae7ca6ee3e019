/*
 * Finds the folders beside the program and reads what lies in them; a missing path gives nullopt
 * or an empty list, not an exception.
 */
#include "platform/core/files.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>

namespace razmgah {
namespace {

std::string beside_program(const char* name) {
    // SDL passes on ownership of this string and gives null on failure, hence the free after the
    // copy and the fallback to the working directory.
    char* base = SDL_GetBasePath();
    const std::filesystem::path folder = base ? base : ".";
    SDL_free(base);
    return std::filesystem::weakly_canonical(folder / name);
}

}  // namespace

std::string content_directory() {
    return beside_program("content");
}

std::string baked_directory() {
    return beside_program("baked");
}

std::optional<std::string> read_file(const std::string& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // On some platforms a directory opens as a stream without complaint. An empty file still gives
    // an empty string, not nullopt.
    if (!file || std::filesystem::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> files_below(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) paths.push_back(entry.path());
    }
    // The iterator's order is unspecified; sorting makes it repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace razmgah
