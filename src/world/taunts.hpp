// The words that are spoken before a world's last fight.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class Text;

class DIAL_MNG : public Component {
public:
    static void describe(Schema<DIAL_MNG>& schema);

    // In the end world the words are meant for the chosen hero.
    void start() override;

    // Opens the panel; in the other worlds, with one of that world's lines.
    void StartDial();

    std::string scenename;
    Ref<SceneObject> basepnl;  // the panel
    Ref<Text> dialog;
};

}  // namespace razmgah
