#include "shell/online/profile_record.hpp"

#include <algorithm>

#include "platform/content/node.hpp"
#include "platform/store/save_store.hpp"

namespace razmgah {
namespace {

constexpr std::size_t number_count = profile_number_keys.size();

std::string_view without_blanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

}  // namespace

std::string_view ProfileRecord::field_name(std::size_t index) {
    return index < number_count ? profile_number_keys[index].name() : profile_text_keys[index - number_count].name();
}

ProfileRecord ProfileRecord::in(const SaveStore& save) {
    ProfileRecord record;
    std::ranges::transform(profile_number_keys, record.numbers.begin(), [&](auto& key) { return save.get(key); });
    std::ranges::transform(profile_text_keys, record.texts.begin(), [&](auto& key) { return save.get(key); });
    return record;
}

std::optional<ProfileRecord> ProfileRecord::parse(std::span<const std::string> fields) {
    if (fields.size() < size) return std::nullopt;
    ProfileRecord record;
    for (std::size_t i = 0; i < number_count; ++i) {
        const auto value = parse_wire_number(fields[i]);
        if (!value) return std::nullopt;
        record.numbers[i] = *value;
    }
    // A server that ends its reply with a line break would otherwise leave the last hero unbought: "t\n" is not "t".
    std::ranges::transform(fields.subspan(number_count, record.texts.size()), record.texts.begin(),
                           [](const std::string& field) { return std::string(without_blanks(field)); });
    return record;
}

int ProfileRecord::number(const IntKey& key) const {
    const auto* const place = std::ranges::find(profile_number_keys, key.name(), &IntKey::name);
    return numbers.at(std::size_t(place - profile_number_keys.begin()));
}

WebForm ProfileRecord::form_for(const std::string& user) const {
    WebForm form{{"username", user}};
    for (std::size_t i = 0; i < size; ++i) {
        form.emplace_back(field_name(i), i < number_count ? std::to_string(numbers[i]) : texts[i - number_count]);
    }
    return form;
}

void ProfileRecord::write_to(SaveStore& save, const ProfileRecord& before) const {
    for (std::size_t i = 0; i < number_count; ++i) {
        const IntKey& key = profile_number_keys[i];
        const bool only_shown = key.name() == keys::banner.name() || key.name() == keys::title.name();
        if (!only_shown && save.get(key) == before.numbers[i]) save.set(key, numbers[i]);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (save.get(profile_text_keys[i]) == before.texts[i]) save.set(profile_text_keys[i], texts[i]);
    }
}

std::optional<int> parse_wire_number(std::string_view text) {
    text = without_blanks(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return parse_int(text);
}

}  // namespace razmgah
