#include "shell/settings.hpp"

#include "platform/core/files.hpp"

namespace razmgah {

Node settings_with(const Node& changes) {
    const Node defaults = Node::parse_file(content_directory() + "/settings.yaml");
    std::vector<Node::Entry> entries;
    Names known;
    for (const auto& [name, value] : defaults.entries()) {
        known.push_back(name.text());
        entries.push_back({name, changes[name.text()] ? changes[name.text()] : value});
    }
    for (const auto& [name, value] : changes.entries()) {
        if (!defaults[name.text()]) name.fail_unknown("setting", known);
    }
    return defaults.with_entries(std::move(entries));
}

Node load_settings(const std::string& path) {
    return settings_with(path.empty() ? Node() : Node::parse_file(path));
}

}  // namespace razmgah
