// Gives the fighter other sounds where a level wants them: its blows on props ringing as on metal, and other steps.
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/scene/component.hpp"

namespace razmgah {

class CLIPCHANGE : public Component {
public:
    static void describe(Schema<CLIPCHANGE>& schema);
    void start() override;

    void enablesnd();           // blows on props ring
    void clipchng();            // with `a`
    void clipchngwalkandrun();  // the steps become `walkandrunsnd`, at `volumewalkandrun`

    Ref<SceneObject> player;
    Sound a;
    Sound walkandrunsnd;
    float volumewalkandrun = 0;

private:
    void find_player();
};

}  // namespace razmgah
