// Opens web pages outside the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace razmgah {

// An http or https address with a host, and without spaces or control characters.
bool is_web_address(std::string_view address);

// Opens nothing until it is given a launcher, so tests and tools never start a browser.
class Browser {
public:
    // Anything but a web address is refused, since the device would open files and other programs just as readily.
    void open(const std::string& address) const;
    void use_device();

    std::function<void(const std::string&)> launcher;
};

}  // namespace razmgah
