/*
 * Turns the settings into promo codes and social addresses, checking each value as it is read so
 * that an error points at the node at fault. Nothing is kept between calls: each one builds its
 * result anew.
 */
#include "rewards/gift_settings.hpp"

#include "platform/store/save_store.hpp"
#include "platform/web/browser.hpp"

namespace razmgah {
namespace {

constexpr std::size_t longest_flag = 32;

// An amount left out counts as 0, meaning no such gift. A written 0 is refused, so a code without
// coins has to omit the key.
int read_amount(const Node& node) {
    if (!node) return 0;
    if (node.integer() < 1) node.fail("expected a number above 0");
    return node.integer();
}

// The prefix keeps a slip of the pen from overwriting some other part of the save.
IntKey read_flag(const Node& node) {
    // A name of 32 characters passes and one of 33 fails.
    if (!node.text().starts_with("gift") || node.text().size() > longest_flag) {
        node.fail("expected a short name that starts with \"gift\"");
    }
    return IntKey(node.text());
}

}  // namespace

std::vector<PromoCode> promo_codes(const Node& settings) {
    std::vector<PromoCode> codes;
    for (const Node& row : settings["promo_codes"].items()) {
        row.allow_keys({"code", "flag", "coins", "gems", "level", "message"});
        const Node& code = row.required("code");
        if (code.text().empty()) code.fail("a code cannot be empty");
        // Only the rows already read are searched, so the error falls on the second of two equal
        // codes.
        if (std::ranges::count(codes, code.text(), &PromoCode::code) > 0) code.fail("this code is listed twice");
        codes.push_back({code.text(), read_flag(row.required("flag")), read_amount(row["coins"]),
                         read_amount(row["gems"]), read_amount(row["level"]), row.required("message").text()});
    }
    return codes;
}

std::array<std::string, social_networks.size()> social_addresses(const Node& settings) {
    const Node& given = settings["social_addresses"];
    given.allow_keys({social_networks[0], social_networks[1], social_networks[2]});
    std::array<std::string, social_networks.size()> addresses;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        const Node& address = given[social_networks[i]];
        if (!address.is_text() && !address.is_list() && !address.is_map()) continue;
        addresses[i] = address.text();
        // Empty text passes and means the same as no address.
        if (!addresses[i].empty() && !is_web_address(addresses[i])) address.fail("expected an http or https address");
    }
    return addresses;
}

}  // namespace razmgah
