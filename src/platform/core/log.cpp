/*
 * Sends each line to the innermost live LogCapture, or else to stderr if its level calls for it.
 * Captures form a chain through previous_, so they must end in the reverse order of their
 * creation.
 */
#include "platform/core/log.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace razmgah {
namespace {

LogCapture* capture = nullptr;

}  // namespace

void write_log(LogLevel level, const std::string& line) {
    // Read once, at the first line written; setting the variable later changes nothing.
    static const bool show_debug = std::getenv("RAZMGAH_DEBUG") != nullptr;
    if (capture) {
        capture->lines.push_back(line);
    } else if (level == LogLevel::warning || show_debug) {
        std::fprintf(stderr, "razmgah: %s\n", line.c_str());
    }
}

LogCapture::LogCapture() : previous_(std::exchange(capture, this)) {}

LogCapture::~LogCapture() {
    capture = previous_;
}

bool LogCapture::contains(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace razmgah
