/*
 * Writes a key and value set in content to the save, as text or as a number.
 */
#include "shell/key_writer.hpp"

#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"

namespace razmgah {

void PREFS_SAVER::describe(Schema<PREFS_SAVER>& schema) {
    schema.field("prefsname", &PREFS_SAVER::prefsname);
    schema.field("prefsvalue", &PREFS_SAVER::prefsvalue);
    schema.field("prefsint", &PREFS_SAVER::prefsint);
    schema.operation("prefsave", &PREFS_SAVER::prefsave);
    schema.operation("prefsaveInt", &PREFS_SAVER::prefsaveInt);
}

// Both operations use the same prefsname, so on one component the later call writes to the same
// key as the earlier one.
void PREFS_SAVER::prefsave() {
    save().write(prefsname, prefsvalue);
}

void PREFS_SAVER::prefsaveInt() {
    save().write(prefsname, prefsint);
}

}  // namespace razmgah
