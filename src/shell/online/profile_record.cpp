/*
 * Converts the profile between the save, the server's list of fields and the upload form. The
 * order of profile_numbers, followed by profile_text_keys, fixes the index of each value
 * everywhere, so reordering either table changes the wire format. The count in sent marks how far
 * a record can be relied on: in gives a complete one, parse and cut_at may shorten it, and
 * write_to stops there.
 */
#include "shell/online/profile_record.hpp"

#include <algorithm>

#include "platform/content/node.hpp"
#include "platform/store/save_store.hpp"

namespace razmgah {
namespace {

constexpr std::size_t number_count = profile_numbers.size();
constexpr std::string_view hero_flags[] = {"t", "f", keys::hero_not_bought, ""};

// " 7\n" becomes "7". For text that is all blanks, min limits the removal to its length, and npos
// + 1 wraps to 0, so the result is empty.
std::string_view without_blanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// Keys are matched by name and must be among the numbers. Another key gives 19, which is the index
// of the first text.
std::size_t index_of(const IntKey& key) {
    return std::size_t(std::ranges::find(profile_numbers, key.name(), [](auto& number) { return number.key.name(); }) -
                       profile_numbers.begin());
}

}  // namespace

std::string_view ProfileRecord::field_name(std::size_t index) {
    return index < number_count ? profile_numbers[index].key.name() : profile_text_keys[index - number_count].name();
}

ProfileRecord ProfileRecord::in(const SaveStore& save) {
    ProfileRecord record;
    std::ranges::transform(profile_numbers, record.numbers.begin(), [&](auto& number) { return save.get(number.key); });
    std::ranges::transform(profile_text_keys, record.texts.begin(), [&](auto& key) { return save.get(key); });
    return record;
}

ProfileRecord ProfileRecord::parse(std::span<const std::string> fields) {
    ProfileRecord record;
    // sent is both the reading position and the result, so an early return leaves it at the faulty
    // field. "50", "1", "-2" stops at the gems with sent at 2, and only coins and level count.
    record.sent = 0;
    for (; record.sent < number_count && record.sent < fields.size(); ++record.sent) {
        const WireNumber& range = profile_numbers[record.sent];
        const auto value = parse_wire_number(fields[record.sent]);
        if (!value || *value < range.lowest || *value > range.highest) return record;
        record.numbers[record.sent] = *value;
    }
    // A server that ends its reply with a line break would otherwise leave the last hero unbought: "t\n" is not "t".
    for (; record.sent < size && record.sent < fields.size(); ++record.sent) {
        const std::string_view flag = without_blanks(fields[record.sent]);
        if (std::ranges::find(hero_flags, flag) == std::end(hero_flags)) return record;
        record.texts[record.sent - number_count] = flag;
    }
    return record;
}

bool ProfileRecord::has(const IntKey& key) const {
    return has(index_of(key));
}

void ProfileRecord::cut_at(const IntKey& key) {
    sent = std::min(sent, index_of(key));
}

// A field that was not sent gives 0 here, so callers ask has first. A key outside the table makes
// at throw.
int ProfileRecord::number(const IntKey& key) const {
    return numbers.at(index_of(key));
}

// Goes through all fields without looking at sent, so it needs a complete record, such as one from
// in. Otherwise unsent numbers would be uploaded as 0.
WebForm ProfileRecord::form_for(const std::string& user) const {
    WebForm form{{"username", user}};
    for (std::size_t i = 0; i < size; ++i) {
        form.emplace_back(field_name(i), i < number_count ? std::to_string(numbers[i]) : texts[i - number_count]);
    }
    return form;
}

void ProfileRecord::write_to(SaveStore& save, const ProfileRecord& before) const {
    for (std::size_t i = 0; i < number_count && has(i); ++i) {
        const IntKey& key = profile_numbers[i].key;
        const bool only_shown = key.name() == keys::banner.name() || key.name() == keys::title.name();
        // A value is replaced only while the save still holds what before held. With 100 coins in
        // before and 250 from the server, a save at 100 becomes 250, but a save at 130 stays.
        if (!only_shown && save.get(key) == before.numbers[i]) save.set(key, numbers[i]);
    }
    if (sent < size) return;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (save.get(profile_text_keys[i]) == before.texts[i]) save.set(profile_text_keys[i], texts[i]);
    }
}

std::optional<int> parse_wire_number(std::string_view text) {
    text = without_blanks(text);
    // "+5" is read as 5. Taking the plus off "+-5" would turn it into a valid -5, so that text
    // goes to parse_int whole.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return parse_int(text);
}

}  // namespace razmgah
