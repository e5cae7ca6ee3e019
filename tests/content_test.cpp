// Everything in content/ loads, so that a misspelt name fails here and not in front of a player.
#include "platform/content/content.hpp"

#include "platform/animation/animations.hpp"
#include "platform/core/files.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using ShippedContent = Stage;

TEST_F(ShippedContent, EverySceneTemplateAndAnimationLoads) {
    Content& content = engine.content();
    EXPECT_EQ(files_below(content.directory() + "/scenes", ".yaml").size(), content.scene_names().size());
    engine.animations().check_all();
    for (const std::string& name : content.scene_names()) scene().check(content.scene(name));

    // Working a template out shows which others are only bases; loading one shows which others it spawns.
    for (auto& [name, source] : content.templates()) {
        if (!source.body["params"]) Template(source).blueprint();
    }
    for (std::size_t checked = 0; checked < content.whole_templates().size();) {
        const std::vector<Template> templates = content.whole_templates();
        for (const Template source : templates) scene().check({&source.blueprint(), 1});
        checked = templates.size();
    }
}

TEST_F(ShippedContent, EverySceneRuns) {
    for (const std::string& name : engine.content().scene_names()) {
        SCOPED_TRACE(name);
        scene().clear();
        load(name);
        run(1);
    }
}

}  // namespace
}  // namespace razmgah
