// Diagnostic lines. Warnings go to stderr; debug lines only when RAZMGAH_DEBUG is set.
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

namespace razmgah {

enum class LogLevel { debug, warning };

void write_log(LogLevel level, const std::string& line);

template <class... Args>
void log_debug(fmt::format_string<Args...> format, Args&&... args) {
    write_log(LogLevel::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void log_warning(fmt::format_string<Args...> format, Args&&... args) {
    write_log(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

// While one of these lives, it receives the lines of both levels in place of stderr.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(std::string_view text) const;

    std::vector<std::string> lines;

private:
    LogCapture* previous_;
};

}  // namespace razmgah
