/*
 * Parses short YAML texts into a Node and checks the typed values read from it, and that each
 * mistake is reported with its file and line.
 */
#include "platform/content/node.hpp"

#include <gmock/gmock.h>

namespace razmgah {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Node, ReadsTypedValues) {
    const Node node = Node::parse("at: [1, -2.5]\ncolor: \"#FF000080\"\ncount: 3\nnothing:\n", "a.yaml");
    EXPECT_EQ(node["at"].vec2(), (Vec2{1, -2.5F}));
    EXPECT_EQ(node["color"].color(), Color::bytes(255, 0, 0, 128));
    EXPECT_EQ(node["count"].integer(), 3);
    // A key without a value can be read as an empty list, while a key that is not there tests
    // false.
    EXPECT_TRUE(node["nothing"].items().empty());
    EXPECT_FALSE(node["missing"]);
}

TEST(Node, ComplaintsNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"count: 1\ncount: 2", "a.yaml:2: \"count\" is given twice"},
        {"\ncount: 1.5", "a.yaml:2: expected a whole number"},
        {"\n\ncont: 1", "a.yaml:3: unknown key \"cont\"; did you mean \"count\"?"},
        {"count: [1\n", "a.yaml:2:"},
    };
    for (const auto& [yaml, complaint] : cases) {
        // A complaint may come from parsing, from the check of the keys or from the conversion, so
        // all three run inside the one callable.
        const auto read = [yaml = yaml] {
            const Node node = Node::parse(yaml, "a.yaml");
            node.allow_keys({"count", "size"});
            node.required("count").integer();
        };
        EXPECT_THAT(read, ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace razmgah
