// A piece of a YAML file that remembers where it was written, so that every complaint can name the file and line.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/names.hpp"

namespace razmgah {

// Something is wrong in a content or settings file. The message starts with "file:line: ".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Immutable and cheap to copy. Asking for the wrong shape or type throws ContentError.
class Node {
public:
    struct Entry;

    Node() = default;  // nothing: what a missing key gives
    explicit Node(std::string text);

    static Node parse(const std::string& yaml, const std::string& file_name);
    static Node parse_file(const std::string& path);

    explicit operator bool() const { return data_ != nullptr; }
    bool is_text() const;
    bool is_list() const;
    bool is_map() const;

    const std::string& text() const;
    int integer() const;
    float number() const;
    bool flag() const;    // true or false
    Vec2 vec2() const;    // [x, y], or one number for both
    Color color() const;  // "#RRGGBB" or "#RRGGBBAA"

    // A key written with no value counts as an empty list and as an empty map.
    const std::vector<Node>& items() const;
    const std::vector<Entry>& entries() const;

    const Node& operator[](std::string_view key) const;
    const Node& required(std::string_view key) const;
    float number_or(std::string_view key, float fallback) const;
    // Fails on any other key.
    void allow_keys(std::initializer_list<std::string_view> keys) const;
    // The place of this node's text among `options`.
    std::size_t choice(std::string_view kind, std::initializer_list<std::string_view> options) const;

    // The place of the item whose `name` is this node's text.
    template <class Items>
    std::size_t index_in(const Items& items, std::string_view kind) const {
        for (std::size_t i = 0; i < std::size(items); ++i) {
            if (items[i].name == text()) return i;
        }
        Names known;
        for (const auto& item : items) known.emplace_back(item.name);
        fail_unknown(kind, known);
    }

    // New values that report this node's file and line.
    Node with_text(std::string text) const;
    Node with_items(std::vector<Node> items) const;
    Node with_entries(std::vector<Entry> entries) const;

    [[noreturn]] void fail(std::string_view problem) const;
    // Fails with: unknown KIND "this text"; did you mean ...?
    [[noreturn]] void fail_unknown(std::string_view kind, const Names& known) const;

private:
    struct Data;
    friend class NodeBuilder;

    template <class T>
    Node with(T value) const;

    std::shared_ptr<const Data> data_;
};

struct Node::Entry {
    Node key;
    Node value;
};

// The whole text as a number, or nothing.
std::optional<int> parse_int(std::string_view text);
std::optional<float> parse_float(std::string_view text);

}  // namespace razmgah
