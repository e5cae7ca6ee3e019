/*
 * Parses YAML into immutable nodes and reads typed values out of them. NodeBuilder receives the
 * parser's events, keeps unfinished lists and maps on a stack and moves each into its parent once
 * it closes. The accessors check shape and format, and their complaints end in Node::fail, which
 * puts the file and line in front. Nodes made from another one with with_text and its siblings
 * inherit that place, so values worked out later still point to where they were written.
 */
#include "platform/content/node.hpp"

#include <charconv>
#include <map>
#include <sstream>
#include <variant>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "platform/core/files.hpp"

namespace razmgah {
namespace {

// Succeeds only if the number uses up the whole text: "12" passes, while "12px", an empty text and
// a value too large for T give nothing.
template <class T, class... Base>
std::optional<T> parse_whole(std::string_view text, Base... base) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, base...);
    return error == std::errc{} && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<int> parse_int(std::string_view text) {
    return parse_whole<int>(text);
}

std::optional<float> parse_float(std::string_view text) {
    const auto value = parse_whole<float>(text);
    // from_chars also accepts "inf" and "nan", which content may not use as numbers.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

struct Node::Data {
    // Shared by the nodes of one file. Null for a node made from a bare string, which has no place
    // to report.
    std::shared_ptr<const std::string> file;
    int line = 0;
    // monostate marks a key written with no value. Such a node has a place and converts to true,
    // unlike a default Node, which has no Data at all.
    std::variant<std::monostate, std::string, std::vector<Node>, std::vector<Entry>> value;
};

// Builds nodes straight from the parser's events.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

    Node empty_on_line(int line) const {
        Node node;
        node.data_ = std::make_shared<const Node::Data>(Node::Data{file_, line, {}});
        return node;
    }
    // The parser counts lines from 0, people from 1.
    Node empty_at(const YAML::Mark& mark) const { return empty_on_line(mark.line + 1); }

    void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(empty_at(mark), anchor); }
    // An alias reuses the anchor's node, so complaints about it name the line of the anchor. The 0
    // keeps it from being registered again.
    void OnAlias(const YAML::Mark& /*mark*/, YAML::anchor_t anchor) override { add(anchors_[anchor], 0); }
    void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  const std::string& text) override {
        add(empty_at(mark).with_text(text), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value /*style*/) override {
        // Holds the opening line until the end event, when the gathered items are turned into the
        // finished node.
        open_.push_back({empty_at(mark), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value style) override {
        // A map is gathered like a list, with keys and values taking turns; OnMapEnd pairs them
        // up.
        OnSequenceStart(mark, tag, anchor, style);
    }
    void OnSequenceEnd() override {
        Open list = close();
        add(list.start.with_items(std::move(list.items)), list.anchor);
    }
    void OnMapEnd() override {
        const Open map = close();
        std::vector<Node::Entry> entries;
        for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Node& key = map.items[i];
            // Lookup returns the first match, so a second entry with the same key would be
            // silently ignored if it were let through.
            for (const Node::Entry& earlier : entries) {
                if (earlier.key.text() == key.text()) key.fail(fmt::format("\"{}\" is given twice", key.text()));
            }
            // The parser places a missing value on the line of whatever comes next.
            const Node& value = map.items[i + 1];
            const bool missing = !value.is_text() && !value.is_list() && !value.is_map();
            entries.push_back({key, missing ? empty_on_line(key.data_->line) : value});
        }
        add(map.start.with_entries(std::move(entries)), map.anchor);
    }

    Node document;

private:
    struct Open {
        Node start;
        YAML::anchor_t anchor;
        std::vector<Node> items;
    };

    // Must come before add: with the finished collection off the stack, the innermost open one is
    // its parent.
    Open close() {
        Open last = std::move(open_.back());
        open_.pop_back();
        return last;
    }

    void add(Node node, YAML::anchor_t anchor) {
        // Copied before the node is moved away below. The copy shares the same data.
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        (open_.empty() ? document : open_.back().items.emplace_back()) = std::move(node);
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Node> anchors_;
};

// There is no file here, so complaints about such a node carry only the problem itself.
Node::Node(std::string text) : Node(Node().with_text(std::move(text))) {}

Node Node::parse(const std::string& yaml, const std::string& file_name) {
    NodeBuilder builder(file_name);
    builder.document = builder.empty_at({});
    try {
        std::istringstream stream(yaml);
        // Reads the first document of the text and no further ones.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // Syntax errors leave as ContentError too, so callers have one type to catch.
        builder.empty_at(error.mark).fail(error.msg);
    }
    return builder.document;
}

Node Node::parse_file(const std::string& path) {
    const auto yaml = read_file(path);
    if (!yaml) throw ContentError(path + ": cannot be read");
    return parse(*yaml, path);
}

bool Node::is_text() const {
    return data_ && std::holds_alternative<std::string>(data_->value);
}

bool Node::is_list() const {
    return data_ && std::holds_alternative<std::vector<Node>>(data_->value);
}

bool Node::is_map() const {
    return data_ && std::holds_alternative<std::vector<Entry>>(data_->value);
}

// Unlike items and entries, this also fails on a missing or empty value.
const std::string& Node::text() const {
    if (!is_text()) fail("expected a single value");
    return std::get<std::string>(data_->value);
}

int Node::integer() const {
    const auto value = parse_int(text());
    if (!value) fail(fmt::format("expected a whole number, found \"{}\"", text()));
    return *value;
}

float Node::number() const {
    const auto value = parse_float(text());
    if (!value) fail(fmt::format("expected a number, found \"{}\"", text()));
    return *value;
}

bool Node::flag() const {
    // The position in the list is the answer, so "true" must stay second. Other spellings such as
    // "yes" fail.
    return choice("flag", {"false", "true"}) == 1;
}

Vec2 Node::vec2() const {
    if (is_text()) return {number(), number()};
    if (items().size() != 2) fail("expected [x, y]");
    return {items()[0].number(), items()[1].number()};
}

Color Node::color() const {
    const std::string_view code = text();
    // Six or eight digits after the "#"; eight just fit into 32 bits.
    const bool shaped = code.starts_with('#') && (code.size() == 7 || code.size() == 9);
    const auto value = shaped ? parse_whole<std::uint32_t>(code.substr(1), 16) : std::nullopt;
    if (!value) fail(fmt::format("expected \"#RRGGBB\" or \"#RRGGBBAA\", found \"{}\"", code));
    // "#FF000080" reads as 0xFF000080: the upper 24 bits give the colour 0xFF0000, and the low
    // byte 128 gives an alpha of about 0.5.
    return code.size() == 7 ? Color::hex(*value) : Color::hex(*value >> 8).with_alpha(float(*value & 255) / 255);
}

const std::vector<Node>& Node::items() const {
    // Lets an empty node return a reference as well. Otherwise the reference points into the
    // node's data and lasts as long as some node shares it.
    static const std::vector<Node> none;
    if (is_text() || is_map()) fail("expected a list");
    return is_list() ? std::get<std::vector<Node>>(data_->value) : none;
}

const std::vector<Node::Entry>& Node::entries() const {
    static const std::vector<Entry> none;
    if (is_text() || is_list()) fail("expected names with values");
    return is_map() ? std::get<std::vector<Entry>>(data_->value) : none;
}

// Gives a reference to an empty node when the key is absent, so lookups can be chained and tested
// as a bool. On a text or a list it fails, through entries.
const Node& Node::operator[](std::string_view key) const {
    static const Node nothing;
    for (const Entry& entry : entries()) {
        if (entry.key.text() == key) return entry.value;
    }
    return nothing;
}

const Node& Node::required(std::string_view key) const {
    const Node& value = (*this)[key];
    // The missing key has no line, so the complaint points to the map that lacks it. A key written
    // with no value passes.
    if (!value) fail(fmt::format("\"{}\" is missing", key));
    return value;
}

float Node::number_or(std::string_view key, float fallback) const {
    const Node& value = (*this)[key];
    // The fallback covers only an absent key. One written with no value fails in number.
    return value ? value.number() : fallback;
}

void Node::allow_keys(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : entries()) entry.key.choice("key", keys);
}

std::size_t Node::choice(std::string_view kind, std::initializer_list<std::string_view> options) const {
    const auto* found = std::ranges::find(options, text());
    if (found == options.end()) fail_unknown(kind, Names(options.begin(), options.end()));
    return std::size_t(found - options.begin());
}

// Makes new data instead of changing the old, which other nodes may share. Only the file and line
// are carried over.
template <class T>
Node Node::with(T value) const {
    auto data = std::make_shared<Data>();
    if (data_) {
        data->file = data_->file;
        data->line = data_->line;
    }
    data->value = std::move(value);
    Node node;
    node.data_ = std::move(data);
    return node;
}

Node Node::with_text(std::string text) const {
    return with(std::move(text));
}

Node Node::with_items(std::vector<Node> items) const {
    return with(std::move(items));
}

Node Node::with_entries(std::vector<Entry> entries) const {
    return with(std::move(entries));
}

void Node::fail(std::string_view problem) const {
    if (!data_ || !data_->file) throw ContentError(std::string(problem));
    throw ContentError(fmt::format("{}:{}: {}", *data_->file, data_->line, problem));
}

void Node::fail_unknown(std::string_view kind, const Names& known) const {
    fail(unknown_name(kind, text(), known));
}

}  // namespace razmgah
