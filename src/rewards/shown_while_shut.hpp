// The waiting look of a claim button.
#pragma once

#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"

namespace razmgah {

// Its object's Image is drawn only while the button above it is not interactable.
class ShownWhileShut : public Component {
public:
    void start() override { late_update(); }
    void late_update() override {
        const auto* button = object().get_in_parents<Button>();
        if (auto* image = object().get<Image>()) image->set_enabled(button && !button->interactable);
    }
};

}  // namespace razmgah
