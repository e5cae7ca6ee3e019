/*
 * Keeps the signed-in account as a name in the save, where an empty name and the signed-out marker
 * both mean nobody.
 */
#include "shell/online/session.hpp"

#include "platform/store/save_store.hpp"
#include "shell/keys/profile.hpp"

namespace razmgah {

bool is_signed_in(const SaveStore& save) {
    const std::string& user = save.get(keys::user);
    return !user.empty() && user != keys::signed_out;
}

void sign_in(SaveStore& save, std::string_view name) {
    save.set(keys::user, name);
    save.set(keys::profile_awaited, true);
}

}  // namespace razmgah
