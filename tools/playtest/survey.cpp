#include "survey.hpp"

#include "platform/content/content.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/terrain/terrain.hpp"
#include "platform/ui/box.hpp"
#include "shell/tags.hpp"

namespace razmgah::playtest {
namespace {

// Where a thing that has no place of its own is put: too far from the player to start a fight.
constexpr Vec2 ahead_of_player{12, 1.5F};

struct Home {
    std::string scene;
    Template thing;  // set if the component comes with this, and not with the scene's own objects
    bool on_map = false;
};

bool holds(const Blueprint& object, std::size_t type_id) {
    return std::ranges::any_of(object.components, [&](const auto& part) { return part.type->id == type_id; }) ||
           std::ranges::any_of(object.children, [&](const Blueprint& child) { return holds(child, type_id); });
}

template <class T>
Node field_of(const Blueprint& object, std::string_view name) {
    Node found;
    for (const ComponentBlueprint& part : object.components) {
        for (const auto& [field, value] : part.fields) {
            if (part.type->id == type_id<T>() && field->name == name) found = value;
        }
    }
    return found;
}

// Of several parts, the last that has the mark counts.
Node look_up(const Node& legend, char mark) {
    if (!legend.is_list()) return legend[std::string(1, mark)];
    Node found;
    for (const Node& part : legend.items()) {
        if (const Node thing = look_up(part, mark)) found = thing;
    }
    return found;
}

// The first of the objects, or of the things marked on their maps, that holds the type.
std::optional<Home> placed_among(Content& content, std::span<const Blueprint> objects, const ComponentType& type,
                                 const Node& legend = {}) {
    for (const Blueprint& object : objects) {
        if (std::ranges::count(object.components, &type, &ComponentBlueprint::type) > 0) return Home{};
        if (const Node map = field_of<TerrainSection>(object, "map"); map && legend) {
            for (const char mark : map.text()) {
                const Node name = look_up(legend, mark);
                const Template thing = name ? content.find_template(name) : Template();
                if (thing && holds(thing.blueprint(), type.id)) return Home{.thing = thing, .on_map = true};
            }
        }
        if (auto home = placed_among(content, object.children, type, field_of<Terrain>(object, "legend"))) return home;
    }
    return std::nullopt;
}

// The templates that a scene's fields and actions refer to, and those that they refer to in turn.
std::vector<Template> spawnable_in(Engine& engine, const std::string& scene) {
    auto& sources = engine.content().templates();
    for (auto& [name, source] : sources) source.handed_out = false;
    engine.scene().check(engine.content().scene(scene));

    std::vector<TemplateSource*> seen;
    std::vector<Template> found;
    for (std::size_t before = 1; before != seen.size();) {
        before = seen.size();
        for (auto& [name, source] : sources) {
            if (!source.handed_out || std::ranges::count(seen, &source) > 0) continue;
            seen.push_back(&source);
            engine.scene().check({&found.emplace_back(source).blueprint(), 1});
        }
    }
    return found;
}

// All that can be worked out with the defaults of their parameters, and last those that serve others as a base.
std::vector<Template> all_templates(Content& content) {
    std::vector<TemplateSource*> sources;
    for (auto& [name, source] : content.templates()) {
        try {
            Template(source).blueprint();
            sources.push_back(&source);
        } catch (const ContentError&) {
            if (!source.body["params"]) throw;
        }
    }
    std::ranges::stable_partition(sources, std::logical_not(), &TemplateSource::extended);
    std::vector<Template> templates;
    for (TemplateSource* source : sources) templates.emplace_back(*source);
    return templates;
}

// The first template that holds the type itself, else the first that holds it somewhere inside: a panel rather than
// a level's whole story that carries it.
Template first_holder(std::span<const Template> templates, const ComponentType& type) {
    const auto own = std::ranges::find_if(templates, [&](Template each) {
        return std::ranges::any_of(each.blueprint().components,
                                   [&](const ComponentBlueprint& part) { return part.type->id == type.id; });
    });
    if (own != templates.end()) return *own;
    const auto found = std::ranges::find_if(templates, [&](Template each) { return holds(each.blueprint(), type.id); });
    return found == templates.end() ? Template() : *found;
}

bool is_panel(Template thing) {
    return std::ranges::any_of(thing.blueprint().components,
                               [](const ComponentBlueprint& part) { return part.type->id == type_id<Canvas>(); });
}

std::optional<Home> find_home(Engine& engine, const ComponentType& type) {
    Content& content = engine.content();
    // The first scene is meant to be loaded once per run, so it is the last resort.
    Names scenes = content.scene_names();
    std::ranges::rotate(scenes, scenes.begin() + 1);
    for (const std::string& scene : scenes) {
        if (const auto home = placed_among(content, content.scene(scene), type)) {
            return Home{scene, home->thing, home->on_map};
        }
        if (const Template thing = first_holder(spawnable_in(engine, scene), type)) return Home{scene, thing};
    }

    // Nothing leads to it yet: a panel is shown over the first of those scenes, anything else in the first level.
    const Template thing = first_holder(all_templates(content), type);
    if (!thing) return std::nullopt;
    const auto level = std::ranges::find_if(scenes, [&](const std::string& scene) {
        return std::ranges::any_of(content.scene(scene), [](auto& top) { return holds(top, type_id<Terrain>()); });
    });
    return Home{is_panel(thing) || level == scenes.end() ? scenes.front() : *level, thing};
}

// Makes the thing at its first mark and rubs that out. The rest of the stretch sleeps on, so that every component
// that a script then names belongs to this one thing.
SceneObject* take_from_map(Terrain& terrain, Template thing) {
    for (const auto& child : terrain.object().children()) {
        auto* section = child->get<TerrainSection>();
        for (int x = 0; section && x < section->map.width(); ++x) {
            for (int y = 0; y < section->map.height(); ++y) {
                char& mark = section->map.rows[std::size_t(y)][std::size_t(x)];
                const auto entry = terrain.legend.things.find(mark);
                if (entry == terrain.legend.things.end() || &entry->second.blueprint() != &thing.blueprint()) continue;
                mark = air_mark;
                return terrain.scene().spawn_shifted(thing, terrain.object(), child->position + Cell{x, y}.foot());
            }
        }
    }
    return nullptr;
}

SceneObject* make_thing(Scene& scene, const Home& home) {
    if (auto* terrain = scene.find<Terrain>(); terrain && home.on_map) {
        if (SceneObject* made = take_from_map(*terrain, home.thing)) return made;
    }
    const SceneObject* player = is_panel(home.thing) ? nullptr : scene.find_tagged(tags::player);
    return scene.spawn_shifted(home.thing, scene.root(), player ? player->world_position() + ahead_of_player : Vec2{});
}

// Active or not, but never a part of what outlives the scene, such as the hidden loading screen.
Component* find_below(SceneObject& root, const ComponentType& type) {
    Component* found = nullptr;
    root.visit([&](SceneObject& object) {
        if (!found && !object.survives_scene_loads()) found = type.on(object);
    });
    return found;
}

}  // namespace

bool bring_out(Engine& engine, const ComponentType& type, const std::function<void(const std::string&)>& load_scene) {
    const auto home = find_home(engine, type);
    if (!home) return false;
    load_scene(home->scene);
    Scene& scene = engine.scene();
    if (!scene.find_all(type.id).empty()) return true;

    // What the scene has spawned by itself is better than a second copy.
    Component* component = home->on_map ? nullptr : find_below(scene.root(), type);
    if (!component && home->thing) component = find_below(*make_thing(scene, *home), type);
    if (!component) return false;
    component->set_enabled(true);
    // From the inside out, so that all of it starts together.
    for (SceneObject* object = &component->object(); object; object = object->parent()) object->activate();
    // What starts with it may put the thing away by the game's own rules (a cape while none is worn); it is the
    // thing that was asked for, so it is brought out again.
    component->object().activate();
    return true;
}

Names unused_types(Engine& engine) {
    Content& content = engine.content();
    std::vector<const Blueprint*> everything;
    for (const std::string& scene : content.scene_names()) {
        for (const Blueprint& object : content.scene(scene)) everything.push_back(&object);
        for (const Template thing : spawnable_in(engine, scene)) everything.push_back(&thing.blueprint());
    }
    for (const Template thing : all_templates(content)) everything.push_back(&thing.blueprint());

    Names unused;
    for (const auto& [name, type] : content.registry().types()) {
        const auto is_holder = [id = type.id](const Blueprint* object) { return holds(*object, id); };
        if (std::ranges::none_of(everything, is_holder)) unused.push_back(name);
    }
    return unused;
}

}  // namespace razmgah::playtest
