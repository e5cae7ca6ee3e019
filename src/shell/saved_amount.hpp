// A text that always shows a number from the save, such as the gems held.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class SavedAmount : public Component {
public:
    static void describe(Schema<SavedAmount>& schema);

    void start() override { update(); }
    void update() override;

    std::string key;
};

// An image that shows while an amount in the save is 0 or less, such as the grey face of a button for a thing not held.
class ShownWhileNone : public Component {
public:
    static void describe(Schema<ShownWhileNone>& schema);

    void start() override { update(); }
    void update() override;

    std::string key;
};

}  // namespace razmgah
