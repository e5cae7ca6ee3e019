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

}  // namespace razmgah
