// Who is signed in on this device.
#pragma once

#include <string_view>

namespace razmgah {

class SaveStore;

bool is_signed_in(const SaveStore& save);

// From here until that account's profile has come down, the device's own may not go up: it would wipe the account.
void sign_in(SaveStore& save, std::string_view name);

}  // namespace razmgah
