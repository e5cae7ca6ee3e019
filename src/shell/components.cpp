/*
 * Gives a registry the shell's layer names and component names, so that content can refer to them
 * by text. It goes through the layer table first, and then ties each component class to a string.
 * It keeps no state of its own, and content that uses these names can be matched only once this
 * has run on the registry in use.
 */
#include "shell/components.hpp"

#include "platform/scene/registry.hpp"
#include "shell/currency.hpp"
#include "shell/first_run.hpp"
#include "shell/game_over.hpp"
#include "shell/layers.hpp"
#include "shell/menu_panels.hpp"
#include "shell/options.hpp"
#include "shell/pause.hpp"
#include "shell/save_notices.hpp"
#include "shell/saved_amount.hpp"
#include "shell/scene_change.hpp"
#include "shell/shops.hpp"
#include "shell/sound.hpp"
#include "shell/tickers.hpp"

namespace razmgah {

void register_shell(Registry& registry) {
    for (const auto& [name, layer] : layers::by_name) registry.add_layer(name, layer);

    // The string is what content files hold. A class can be renamed in code while its string stays
    // as it is, but a changed string leaves content that still uses the old one without a match.
    registry.add<firsttime>("firsttime");
    registry.add<SoundManager>("SoundManager");
    registry.add<WalkandRunSND>("WalkandRunSND");
    registry.add<shield_snd>("shield_snd");
    registry.add<playsound>("playsound");
    registry.add<CoinManager>("CoinManager");
    registry.add<materialshower>("materialshower");
    registry.add<Collisionoff>("Collisionoff");
    registry.add<SHOP_FOOD>("SHOP_FOOD");
    registry.add<gamemanager>("gamemanager");
    registry.add<backbtn>("backbtn");
    registry.add<startmng>("startmng");
    registry.add<backbtnmenu>("backbtnmenu");
    registry.add<settingpanel>("settingpanel");
    registry.add<GraphicChng>("GraphicChng");
    registry.add<mimimalhud>("mimimalhud");
    registry.add<control_check>("control_check");
    registry.add<manupanelcode>("manupanelcode");
    registry.add<world_chatFA>("world_chatFA");
    registry.add<PAUSE_MENUCHAT>("PAUSE_MENUCHAT");
    registry.add<bundlepopUp>("bundlepopUp");
    registry.add<ontextchange>("ontextchange");
    registry.add<quest_tracker_onoroff>("quest_tracker_onoroff");
    registry.add<showonactive>("showonactive");
    registry.add<SavedAmount>("SavedAmount");
    registry.add<ShownWhileNone>("ShownWhileNone");
    registry.add<SceneFader>("SceneFader");
    registry.add<LOADING>("LOADING");
    registry.add<SaveNotices>("SaveNotices");
    registry.add<levelloader>("levelloader");
    registry.add<mainmenu>("mainmenu");
}

}  // namespace razmgah
