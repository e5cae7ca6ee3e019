// The story's talk, as the level scenes will wire it: every line fits the panel that shows it, and every answer leads
// somewhere that its conversation has.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "platform/content/node.hpp"
#include "platform/core/files.hpp"
#include "platform/text/fonts.hpp"
#include "platform/text/text_layout.hpp"

namespace razmgah {
namespace {

// Where each text of the story is shown, as content/templates/story/ lays it out: the width its box keeps, its size,
// and the lines that fit.
struct Panel {
    float width, size;
    int lines;
};
// A spoken line, between the answers and the speaker's portrait: 1240 less 500 and 232, five lines high, four kept.
constexpr Panel spoken{508, 28, 4};
// An answer, on a button 460 wide whose label keeps 30 on each side.
constexpr Panel answer{400, 22, 2};
// A way of a choice screen, on a button 720 wide; the reason on its cover, beside the lock.
constexpr Panel way{660, 26, 1};
constexpr Panel reason{614, 24, 1};
// A notice's text and its offer, and a told text.
constexpr Panel notice{768, 28, 4};
constexpr Panel offer{300, 22, 1};
constexpr Panel told{808, 30, 4};

class StoryDialogue : public testing::Test {
protected:
    void fits(const Node& text, const Panel& panel) {
        TextLayout layout;
        layout.set(fonts, text.text(), {.size = panel.size, .wrap_width = panel.width});
        EXPECT_LE(layout.line_count(), panel.lines) << text.text();
    }

    Fonts fonts{content_directory() + "/fonts"};
    Node levels = Node::parse_file(content_directory() + "/story/dialogue.yaml")["levels"];
};

TEST_F(StoryDialogue, EveryLineFitsItsPanel) {
    ASSERT_GE(levels.entries().size(), 14U);
    for (const auto& [level, story] : levels.entries()) {
        for (const Node& conversation : story["conversations"].items()) {
            for (const Node& node : conversation["nodes"].items()) {
                fits(node.required("text"), spoken);
                for (const Node& each : node["answers"].items()) fits(each.required("text"), answer);
            }
        }
        for (const Node& choice : story["choices"].items()) {
            for (const char* button : {"good", "default", "bad"}) fits(choice.required(button).required("text"), way);
            for (const char* cover : {"good", "bad"}) fits(choice.required("locked").required(cover), reason);
        }
        for (const auto& [name, result] : story["results"].entries()) {
            if (result["text"]) fits(result["text"], spoken);
        }
        for (const Node& texts : story["texts"].items()) {
            for (const Node& text : texts.required("textdone").items()) fits(text, told);
        }
        for (const Node& each : story["notices"].items()) {
            fits(each.required("text"), notice);
            if (each["button"]) fits(each["button"].required("text"), offer);
        }
    }
}

TEST_F(StoryDialogue, EveryAnswerLeadsToANodeOfItsConversation) {
    const std::set<std::string> triggers{"answer1", "answer2", "answer3", "answer4", "minigame", "close"};
    for (const auto& [level, story] : levels.entries()) {
        for (const Node& conversation : story["conversations"].items()) {
            const std::string where = level.text() + " " + conversation.required("object").text() + ": ";
            const std::vector<Node>& nodes = conversation.required("nodes").items();
            ASSERT_FALSE(nodes.empty()) << where;
            EXPECT_EQ(nodes.front().required("id").text(), "start") << where;
            std::set<std::string> ids;
            for (const Node& node : nodes) {
                const bool named = bool(node["id"]);
                EXPECT_TRUE(!named || ids.insert(node["id"].text()).second) << where << node["id"].text();
            }
            const auto leads = [&](const Node& to) { return !to || ids.contains(to.text()); };
            for (const Node& node : nodes) {
                EXPECT_TRUE(leads(node["next"])) << where << node["next"].text();
                for (const Node& answer : node["answers"].items()) {
                    const std::string trigger = answer.required("trigger").text();
                    EXPECT_TRUE(triggers.contains(trigger)) << where << trigger;
                    EXPECT_TRUE(leads(answer["to"])) << where << answer["to"].text();
                    // An answer that neither closes the panel nor opens the card table must say where it goes.
                    const bool stays = trigger != "close" && trigger != "minigame";
                    EXPECT_TRUE(!stays || answer["to"]) << where << answer["text"].text();
                }
            }
        }
    }
}

}  // namespace
}  // namespace razmgah
