// The files that ship with the game. Paths are plain strings so that <filesystem> stays out of the headers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace razmgah {

// The hand-written content and the output of tools/bake; both lie beside the running program.
std::string content_directory();
std::string baked_directory();

std::optional<std::string> read_file(const std::string& path);

// The files with that extension (".yaml") at any depth below a folder, sorted; none if the folder is missing.
std::vector<std::string> files_below(const std::string& folder, std::string_view extension);

}  // namespace razmgah
