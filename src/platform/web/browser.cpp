/*
 * Checks an address and hands it to the launcher, which use_device() sets to SDL's; without a
 * launcher the call ends after the log line.
 */
#include "platform/web/browser.hpp"

#include <algorithm>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/core/log.hpp"

namespace razmgah {

bool is_web_address(std::string_view address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    const std::string_view rest = address.substr(address.find("//") + 2);
    const bool has_host = !rest.empty() && rest.find_first_of("/?#") != 0;
    // As signed chars, UTF-8 bytes above 127 would be negative and count as control characters.
    return has_host && std::ranges::none_of(rest, [](unsigned char letter) { return letter <= ' ' || letter == 127; });
}

void Browser::open(const std::string& address) const {
    if (!is_web_address(address)) {
        log_warning("refused to open something that is no http or https address");
        return;
    }
    log_debug("opening {}", address);
    if (launcher) launcher(address);
}

void Browser::use_device() {
    // SDL hands the address over as one argument; it is never part of a command line.
    launcher = [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0) log_warning("cannot open {}: {}", address, SDL_GetError());
    };
}

}  // namespace razmgah
