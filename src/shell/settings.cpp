/*
 * Lays an installation's changes over the default settings and has their readers try the result.
 */
#include "shell/settings.hpp"

#include "platform/ads/ads.hpp"
#include "platform/core/files.hpp"
#include "platform/web/web.hpp"
#include "rewards/gift_settings.hpp"

namespace razmgah {

Node settings_with(const Node& changes) {
    const Node defaults = Node::parse_file(content_directory() + "/settings.yaml");
    std::vector<Node::Entry> entries;
    Names known;
    for (const auto& [name, value] : defaults.entries()) {
        known.push_back(name.text());
        // A change replaces the whole value, so a nested map has to be given in full; it is not
        // merged with the default one.
        entries.push_back({name, changes[name.text()] ? changes[name.text()] : value});
    }
    for (const auto& [name, value] : changes.entries()) {
        // The loop above goes by the default names and would pass over a misspelt one in silence,
        // so here it fails, with the known names at hand.
        if (!defaults[name.text()]) name.fail_unknown("setting", known);
    }
    Node settings = defaults.with_entries(std::move(entries));
    // Reading them now finds a fault at start-up, and not when a screen first needs one.
    WebServer::from_settings(settings);
    AdAccount::from_settings(settings);
    promo_codes(settings);
    social_addresses(settings);
    return settings;
}

Node load_settings(const std::string& path) {
    return settings_with(path.empty() ? Node() : Node::parse_file(path));
}

}  // namespace razmgah
