/*
 * Turns the text of a wired event into closures when content is read, so that firing only has to
 * run them. read() empties the event and hands its node to add_actions(), which flattens lists and
 * picks a builder by the first word of a line. The builders look up templates, sounds, types and
 * named objects straight away. Targets found then are held through Ref and tested when the action
 * runs, because they may be gone by that time.
 */
#include "platform/scene/wired_event.hpp"

#include "platform/audio/audio.hpp"
#include "platform/content/content.hpp"
#include "platform/engine.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene.hpp"

namespace razmgah {
namespace {

using Action = std::function<void()>;

// The text before and after the first separator. Without a separator the second is nothing.
std::pair<Node, Node> cut(const Node& node, std::string_view separator) {
    const std::string& text = node.text();
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) return {node, {}};
    // Only the first separator counts, so "Coin at Gate" gives "Coin" and "at Gate", and an object
    // path with spaces stays whole.
    return {node.with_text(text.substr(0, at)), node.with_text(text.substr(at + separator.size()))};
}

// Lists and quoted texts in an argument are written as in the rest of the file.
Node argument_value(const Node& text) {
    const bool is_plain = !text || (!text.text().starts_with('[') && !text.text().starts_with('"'));
    if (is_plain) return text;
    try {
        const Node value = Node::parse(text.text(), "argument");
        return value.is_list() ? text.with_items(value.items()) : text.with_text(value.text());
    } catch (const ContentError& error) {
        text.fail(error.what());
    }
}

Action object_action(const Node& verb, const Node& path, const Binding& binding) {
    // The order must match the words given to choice(), whose result is the index here: "hide" is
    // 1 and deactivates.
    constexpr void (*effects[])(SceneObject&) = {
        [](SceneObject& object) { object.activate(); },
        [](SceneObject& object) { object.deactivate(); },
        [](SceneObject& object) { object.set_active(!object.active_self()); },
        [](SceneObject& object) { object.destroy(); },
    };
    const auto effect = effects[verb.choice("action", {"show", "hide", "toggle", "destroy"})];
    return [effect, target = Ref(&binding.find(path))] {
        if (target) effect(*target);
    };
}

Action spawn_action(const Node& words, const Binding& binding) {
    const auto [name, placement] = cut(words, " ");
    const Template source = binding.engine().content().find_template(name);
    Scene* scene = &binding.object.scene();
    if (!placement) return [scene, source] { scene->spawn(source); };

    const auto [preposition, path] = cut(placement, " ");
    // choice() gives the index of the word, so 1 stands for "in": spawn() then gets the object
    // itself instead of its position at the time of firing.
    const bool inside = preposition.choice("placement", {"at", "in"}) == 1;
    if (!path) words.fail("an object is missing");
    return [scene, source, inside, place = Ref(&binding.find(path))] {
        if (!place) return;
        inside ? scene->spawn(source, place) : scene->spawn(source, place->world_position());
    };
}

Action play_action(const Node& name, const Binding& binding) {
    Audio* audio = &binding.engine().audio();
    return [audio, sound = audio->find(name)] { audio->play(sound); };
}

Call member_call(const ComponentType& type, const Node& member, const Node& rest, const Binding& binding) {
    // The space after the sign is part of the test: "= 5" sets a field to 5, while "=5" is passed
    // to an operation as its argument.
    if (!rest || !rest.text().starts_with("= ")) {
        return type.operation(member).bind(argument_value(rest), binding, member);
    }
    const Field* field = &type.field(member);
    const Node value = argument_value(cut(rest, "= ").second);
    // Loading the value into a spare component finds a bad one now, not when the event fires.
    if (field->type) {
        field->load(*type.create(), value, binding);
    } else {
        value.flag();
    }
    // The value is loaded afresh at each firing, bound to the object that the event was wired on,
    // or to the target's own object once that one is gone.
    return [field, value, origin = Ref(&binding.object)](Component& component) {
        field->load(component, value, {origin ? *origin : component.object()});
    };
}

Action component_action(const Node& address, const Node& rest, const Binding& binding) {
    auto [path, name] = cut(address, ":");
    // "Door:Lock.open" has a path, but "Lock.open" lands whole in `path`, so the halves change
    // places and the path is left empty.
    if (!name) std::swap(path, name);
    const auto [type_name, member] = cut(name, ".");
    if (!member) address.fail("expected Type.operation");
    const ComponentType& type = binding.engine().content().registry().type(type_name);
    const Call call = member_call(type, member, rest, binding);

    Component* component = nullptr;
    if (path) {
        const SceneObject& object = binding.find(path);
        component = type.on(object);
        if (!component) fail_missing_component(path, object, type.id);
    }
    // Climbs from this object to the nearest owner of such a component; skipped if the path has
    // already given one.
    for (const SceneObject* object = &binding.object; object && !component; object = object->parent()) {
        component = type.on(*object);
    }
    if (component) {
        return [call, target = Ref(component)] {
            if (target) call(*target);
        };
    }
    // No component was found while reading, so each firing searches the scene by type id, takes
    // the first match and does nothing if there is none.
    return [call, scene = &binding.object.scene(), id = type.id] {
        if (const auto found = scene->find_all(id); !found.empty()) call(*found.front());
    };
}

void add_actions(const Node& node, const Binding& binding, std::vector<Action>& actions) {
    if (!node.is_text()) {
        for (const Node& item : node.items()) add_actions(item, binding, actions);
        return;
    }
    const auto [head, rest] = cut(node, " ");
    if (head.text().find('.') != std::string::npos) {
        actions.push_back(component_action(head, rest, binding));
    } else if (!rest) {
        node.fail("expected an action, such as \"show Panel\" or \"Type.operation\"");
    } else if (head.text() == "play") {
        actions.push_back(play_action(rest, binding));
    } else {
        actions.push_back(head.text() == "spawn" ? spawn_action(rest, binding) : object_action(head, rest, binding));
    }
}

}  // namespace

void WiredEvent::fire() const {
    for (const auto& action : actions_) action();
}

void read(const Node& node, WiredEvent& event, const Binding& binding) {
    event.actions_.clear();
    add_actions(node, binding, event.actions_);
}

}  // namespace razmgah
