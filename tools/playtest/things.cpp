/*
 * Turns the names in a script into current values of the running game and tests conditions on
 * them. A Condition takes its words once, when it is built, and reads the game afresh at each
 * holds() or mismatch(). Both go through read_thing(), which picks the scene name, the save, the
 * player's place or a component's field by the form of the name. An absent thing comes back as an
 * empty optional, while a request that makes no sense throws Failure.
 */
#include "things.hpp"

#include <fmt/format.h>

#include "platform/content/content.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/ui.hpp"
#include "shell/tags.hpp"

namespace razmgah::playtest {
namespace {

constexpr double float_tolerance = 0.001;

// Without `like` the stored value keeps its own type, and a missing key reads as the int 0. With
// it, the expected value picks the typed key: comparing with 5 reads an int, with 5.0 a float.
PlainValue read_save(const SaveStore& save, const std::string& key, const PlainValue* like) {
    if (!like) {
        const SaveStore::Value* stored = save.find(key);
        return stored ? std::visit([](const auto& value) { return PlainValue(value); }, *stored) : PlainValue(0);
    }
    if (std::holds_alternative<int>(*like)) return save.get(IntKey(key));
    if (std::holds_alternative<float>(*like)) return save.get(FloatKey(key));
    if (std::holds_alternative<bool>(*like)) return save.get(FlagKey(key));
    return save.get(TextKey(key));
}

// Takes no text: std::get would throw on it, so compare() deals with text first. A flag counts as
// 1 or 0.
double as_number(const PlainValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    return std::get<float>(value);
}

// Below, at or above zero as `a` is less than, equal to or greater than `b`.
int compare(const PlainValue& a, const PlainValue& b) {
    const auto* text_a = std::get_if<std::string>(&a);
    const auto* text_b = std::get_if<std::string>(&b);
    if (text_a && text_b) return text_a->compare(*text_b);
    if (text_a || text_b) throw Failure(fmt::format("cannot compare {} with {}", show(a), show(b)));
    const double difference = as_number(a) - as_number(b);
    // The tolerance makes 2.0005 equal to 2, so <= and >= hold between them but < and > do not.
    return std::abs(difference) <= float_tolerance ? 0 : difference < 0 ? -1 : 1;
}

}  // namespace

Member::Member(Engine& engine, const std::string& full_name) {
    const std::size_t dot = full_name.find('.');
    if (dot == std::string::npos) throw Failure(fmt::format("expected TYPE.NAME, found \"{}\"", full_name));
    type = &engine.content().registry().type(Node(full_name.substr(0, dot)));
    name = Node(full_name.substr(dot + 1));
    // Finding no component is no error yet; component() throws only when one is needed.
    if (const auto all = engine.scene().find_all(type->id); !all.empty()) found = all.front();
}

Component& Member::component() const {
    if (!found) throw Failure(fmt::format("expected an active {}, found none", type->name));
    return *found;
}

std::optional<PlainValue> read_thing(Engine& engine, const std::string& thing, const PlainValue* like) {
    if (thing == "scene") return engine.scene().name();
    if (thing.starts_with("save.")) return read_save(engine.save(), thing.substr(5), like);
    if (thing == "player.x" || thing == "player.y") {
        const SceneObject* player = engine.scene().find_tagged(tags::player);
        // Once no object has the player's tag, the place is read from the one tagged as dead.
        if (!player) player = engine.scene().find_tagged(tags::dead_player);
        if (!player) return std::nullopt;
        return thing == "player.x" ? player->world_position().x : player->world_position().y;
    }
    const Member member(engine, thing);
    const Field& field = member.type->field(member.name);
    if (!member.found) return std::nullopt;
    const auto value = field.plain(*member.found);
    if (!value) throw Failure(thing + " is not a number, flag or text");
    return value;
}

Condition::Condition(Words& words) {
    if (words.accept("shows")) {
        value_ = words.text();
        return;
    }
    thing_ = words.text();
    comparison_ = words.text();
    Node(comparison_).choice("comparison", {"==", "!=", "<", "<=", ">", ">="});
    value_ = words.value();
}

bool Condition::holds(Engine& engine) const {
    if (thing_.empty()) {
        return std::ranges::any_of(engine.ui().visible_texts(), [&](const std::string& text) {
            return text.find(std::get<std::string>(value_)) != std::string::npos;
        });
    }
    const auto found = read_thing(engine, thing_, &value_);
    // An absent thing fulfils no condition, not even !=.
    if (!found) return false;
    const int order = compare(*found, value_);
    // Must come before the next line, where the '=' that ends != would count as equality.
    if (comparison_ == "!=") return order != 0;
    // The operator's last character decides for equal values, its first for others: 3 <= 5 gives
    // order -1 and starts with '<', so it holds; 3 == 5 starts with '=' and does not.
    return order == 0 ? comparison_.ends_with('=') : comparison_.starts_with(order < 0 ? '<' : '>');
}

std::string Condition::mismatch(Engine& engine) const {
    if (thing_.empty()) {
        return fmt::format("expected {} on screen, found: {}", show(value_),
                           fmt::join(engine.ui().visible_texts(), " | "));
    }
    const auto found = read_thing(engine, thing_, &value_);
    return fmt::format("expected {} {} {}, found {}", thing_, comparison_, show(value_),
                       found ? show(*found) : "nothing");
}

}  // namespace razmgah::playtest
