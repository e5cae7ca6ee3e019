// What all kinds of baking share: spreading the work over the cores, and keeping the output folder true.
#pragma once

#include <functional>
#include <set>
#include <string>

namespace razmgah {

// Calls `work` with every number below `count`. If any of the calls throw, one ContentError names all the problems.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work);

// Tells whether sources have changed; file times would not, as they don't survive a checkout.
std::string fingerprint(std::string_view bytes);

// A reader sees the old file or the new one, never a part.
void write_whole_file(const std::string& path, std::string_view bytes);
void remove_files_except(const std::string& folder, const std::set<std::string>& wanted);

}  // namespace razmgah
