// One line of text that the player types.
#pragma once

#include "platform/ui/controls.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {

// A tap gives it the focus; Return, the back key or a touch elsewhere ends the editing.
class TextField : public Control {
public:
    static void describe(Schema<TextField>& schema);

    void start() override { show(); }
    void late_update() override { show(); }

    // The UI's side.
    void begin_editing();
    void type(std::string_view typed);
    void erase_last();
    void end_editing();

    std::string text;
    Ref<Text> label;               // shows the text; write to the field, not to this
    Ref<SceneObject> placeholder;  // active while the field is empty and not being edited
    bool password = false;
    int max_length = 64;  // in characters
    WiredEvent on_change, on_end_edit;

private:
    void change_to(std::string changed);
    void show();

    bool editing_ = false;
    double blink_start_ = 0;
};

}  // namespace razmgah
