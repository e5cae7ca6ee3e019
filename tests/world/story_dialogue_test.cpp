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

// The conversation panel is the guardian's taunt panel: a line on parchment 692 wide at size 30, the answers on
// buttons 560 wide whose labels keep 34 on each side, at size 28; texts and notices share the parchment.
constexpr float parchment_width = 692;
constexpr float answer_width = 560 - 2 * 34;

class StoryDialogue : public testing::Test {
protected:
    int lines_of(const std::string& text, float size) {
        TextLayout layout;
        layout.set(fonts, text, {.size = size, .wrap_width = parchment_width});
        return layout.line_count();
    }
    float width_of(const std::string& text, float size) {
        TextLayout layout;
        layout.set(fonts, text, {.size = size});
        return layout.size().x;
    }
    void fits_parchment(const Node& text, int most_lines) {
        EXPECT_LE(lines_of(text.text(), 30), most_lines) << text.text();
    }
    void fits_button(const Node& text) { EXPECT_LE(width_of(text.text(), 28), answer_width) << text.text(); }

    Fonts fonts{content_directory() + "/fonts"};
    Node levels = Node::parse_file(content_directory() + "/story/dialogue.yaml")["levels"];
};

TEST_F(StoryDialogue, EveryLineFitsItsPanel) {
    ASSERT_GE(levels.entries().size(), 14U);
    for (const auto& [level, story] : levels.entries()) {
        for (const Node& conversation : story["conversations"].items()) {
            for (const Node& node : conversation["nodes"].items()) {
                fits_parchment(node.required("text"), 2);
                for (const Node& answer : node["answers"].items()) fits_button(answer.required("text"));
            }
        }
        for (const Node& choice : story["choices"].items()) {
            for (const char* button : {"good", "default", "bad"}) fits_button(choice.required(button).required("text"));
            for (const char* cover : {"good", "bad"}) fits_button(choice.required("locked").required(cover));
        }
        for (const auto& [name, result] : story["results"].entries()) {
            if (result["text"]) fits_parchment(result["text"], 2);
        }
        for (const Node& texts : story["texts"].items()) {
            for (const Node& text : texts.required("textdone").items()) fits_parchment(text, 3);
        }
        for (const Node& notice : story["notices"].items()) {
            fits_parchment(notice.required("text"), 3);
            if (notice["button"]) fits_button(notice["button"].required("text"));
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
