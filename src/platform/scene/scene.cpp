/*
 * Turns blueprints into a tree of live objects owned below a hidden root, and takes them apart
 * again. Making runs in stages: build the trees, load their fields, switch flags and indexes, then
 * start the components. Destroying is split too: doom only marks and queues, while free_doomed
 * calls the farewells and releases the memory. Serial numbers handed out during building keep the
 * type and tag indexes in order of age.
 */
#include "platform/scene/scene.hpp"

#include <utility>

#include "platform/clock/clock.hpp"
#include "platform/content/blueprint.hpp"
#include "platform/engine.hpp"
#include "platform/scene/schema.hpp"

namespace razmgah {

Scene::Scene(Engine& engine) : engine_(engine), root_(*this, "") {
    // Set by hand, because update_flags reads the parent and the root has none.
    root_.active_ = true;
}

Scene::~Scene() = default;

// Look-ups

std::span<Component* const> Scene::find_all(std::size_t type_id) const {
    if (type_id >= by_type_.size()) return {};
    return by_type_[type_id];
}

std::span<SceneObject* const> Scene::find_all_tagged(std::string_view tag) const {
    const auto found = by_tag_.find(tag);
    if (found == by_tag_.end()) return {};
    return found->second;
}

SceneObject* Scene::find_tagged(std::string_view tag) const {
    const auto found = find_all_tagged(tag);
    return found.empty() ? nullptr : found.front();
}

// Finds the place by serial number, so repeating a call changes nothing. With serials 3, 7 and 9
// listed, adding 5 puts it before 7; removing an absent 5 does nothing.
template <class T>
void Scene::keep_sorted(std::vector<T*>& list, T& item, bool present) {
    const auto slot = std::ranges::lower_bound(list, item.serial_, {}, &T::serial_);
    const bool listed = slot != list.end() && *slot == &item;
    if (present && !listed) list.insert(slot, &item);
    if (!present && listed) list.erase(slot);
}

void Scene::index_tag(SceneObject& object, bool present) {
    if (!object.has_tag(untagged)) keep_sorted(by_tag_[object.tag_], object, present);
}

void Scene::index_component(Component& component, bool present) {
    const std::size_t id = component.type_->id;
    if (id >= by_type_.size()) by_type_.resize(id + 1);
    keep_sorted(by_type_[id], component, present);
}

// Building

SceneObject& Scene::build_tree(const Blueprint& blueprint, SceneObject& parent) {
    SceneObject& object = *parent.children_.emplace_back(std::make_unique<SceneObject>(*this, blueprint.name));
    object.parent_ = &parent;
    // Numbers run through an object, its components and then its children: an object numbered 10
    // with two components takes 10 to 12, and its first child gets 13.
    object.serial_ = next_serial_++;
    object.tag_ = blueprint.tag;
    object.layer = blueprint.layer;
    object.active_self_ = blueprint.active;
    object.position = blueprint.position;
    object.rotation = blueprint.rotation;
    object.scale = blueprint.scale;

    for (const ComponentBlueprint& part : blueprint.components) {
        Component& component = *object.components_.emplace_back(part.type->create());
        component.object_ = &object;
        component.type_ = part.type;
        component.serial_ = next_serial_++;
        if (part.type->has_fixed_update) with_fixed_update_.push_back(&component);
        if (part.type->has_update) with_update_.push_back(&component);
        if (part.type->has_late_update) with_late_update_.push_back(&component);
    }
    for (const Blueprint& child : blueprint.children) build_tree(child, object);
    return object;
}

// Pairs blueprint and object by position, so it must run on a freshly built tree, before any
// component or child is added or removed.
void Scene::load_fields(const Blueprint& blueprint, SceneObject& object) {
    const Binding binding{object};
    for (std::size_t i = 0; i < blueprint.components.size(); ++i) {
        for (const auto& [field, value] : blueprint.components[i].fields) {
            field->load(*object.components_[i], value, binding);
        }
    }
    for (std::size_t i = 0; i < blueprint.children.size(); ++i) {
        load_fields(blueprint.children[i], *object.children_[i]);
    }
}

std::vector<SceneObject*> Scene::build(std::span<const Blueprint> objects, SceneObject& parent) {
    std::vector<SceneObject*> built;
    // All trees of the batch stand before the first field is loaded, so loading never meets a
    // half-built one.
    for (const Blueprint& blueprint : objects) built.push_back(&build_tree(blueprint, parent));
    for (std::size_t i = 0; i < objects.size(); ++i) load_fields(objects[i], *built[i]);
    return built;
}

SceneObject* Scene::spawn(Template source, Vec2 position, float rotation) {
    if (!source) return nullptr;
    SceneObject* object = build({&source.blueprint(), 1}, root_).front();
    // Placed before activation, so that start() already sees the final position.
    object->position = position;
    object->rotation = rotation;
    refresh_activity(*object);
    return object;
}

SceneObject* Scene::spawn(Template source, SceneObject* parent) {
    return spawn_shifted(source, parent ? *parent : root_, {});
}

SceneObject* Scene::spawn_shifted(Template source, SceneObject& parent, Vec2 shift) {
    if (!source) return nullptr;
    SceneObject* object = build({&source.blueprint(), 1}, parent).front();
    object->position += shift;
    refresh_activity(*object);
    return object;
}

void Scene::check(std::span<const Blueprint> objects) {
    // The copies were never activated, so free_doomed releases them without calling on_destroy.
    for (SceneObject* object : build(objects, root_)) doom(*object);
    free_doomed();
}

void Scene::replace(std::string name, std::span<const Blueprint> objects) {
    destroy_top_level(false);
    name_ = std::move(name);
    std::vector<Component*> affected;
    // One list for all objects: the first start() then finds the entire new scene active and
    // indexed.
    for (SceneObject* object : build(objects, root_)) update_flags(*object, affected);
    notify(affected);
}

// Activation. Flags and indexes change first, so that no callback sees a half-switched tree.

void Scene::refresh_activity(SceneObject& object) {
    std::vector<Component*> affected;
    update_flags(object, affected);
    notify(affected);
}

void Scene::update_flags(SceneObject& object, std::vector<Component*>& affected) {
    // A doomed object may stay active until it is freed, but once off it cannot come back on.
    const bool active = object.active_self_ && object.parent_->active_ && (object.active_ || !object.doomed_);
    if (active == object.active_) return;
    object.active_ = active;
    index_tag(object, active);
    for (const auto& component : object.components_) {
        index_component(*component, active);
        if (!active) ++component->routine_epoch_;
        affected.push_back(component.get());
    }
    for (const auto& child : object.children_) update_flags(*child, affected);
}

void Scene::notify(const std::vector<Component*>& affected) {
    for (Component* component : affected) component->refresh_running();
    for (Component* component : affected) {
        // Checked at each turn, since an earlier start() may have deactivated, doomed or already
        // started this one. A disabled component is started all the same.
        if (component->started_ || component->doomed_ || !component->object_->active_) continue;
        // Set first, so that a nested notify from within start() does not start it again.
        component->started_ = true;
        component->start();
    }
}

// Frame work

void Scene::call(const std::vector<Component*>& list, void (Component::*handler)()) {
    // By index, since a handler may spawn; the newcomers have their turn next time.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        // Asked at each turn, because an earlier handler may have stopped or doomed this one. The
        // list shrinks only in free_doomed, which therefore must not run from a handler.
        if (component->running_ && !component->doomed_) (component->*handler)();
    }
}

void Scene::fixed_update() {
    call(with_fixed_update_, &Component::fixed_update);
}

void Scene::update() {
    call(with_update_, &Component::update);
}

void Scene::late_update() {
    call(with_late_update_, &Component::late_update);
}

// Destruction

void Scene::doom(Component& component) {
    // The queue must hold a component only once, or free_doomed would use it again after freeing
    // it.
    if (std::exchange(component.doomed_, true)) return;
    ++component.routine_epoch_;
    doomed_components_.push_back(&component);
}

void Scene::doom(SceneObject& object) {
    // The same object may be queued twice; its Ref is empty once the object is gone.
    doomed_objects_.emplace_back(&object);
    object.visit([this](SceneObject& each) {
        each.doomed_ = true;
        for (const auto& component : each.components_) doom(*component);
    });
}

void Scene::doom_later(SceneObject& object, float delay) {
    doomed_later_.emplace_back(engine_.clock().time() + delay, &object);
}

void Scene::free_doomed() {
    // Keeps an entry while its object lives and its time is still ahead. A delay of 2 set at time
    // 10 is due at the first call with a time of 12 or more.
    std::erase_if(doomed_later_, [this](const auto& entry) {
        if (entry.second && entry.first > engine_.clock().time()) return false;
        if (entry.second) doom(*entry.second);
        return true;
    });
    if (doomed_components_.empty() && doomed_objects_.empty()) return;

    // A farewell may destroy more, or put something new below a doomed object; go on until all is quiet.
    std::size_t told = 0;
    do {
        for (; told < doomed_components_.size(); ++told) {
            Component& component = *doomed_components_[told];
            component.set_enabled(false);
            if (component.started_) component.on_destroy();
        }
        // Dooming each object again puts it back in the queue and adds components that appeared
        // below it meanwhile, which then need another round.
        for (const Ref<SceneObject>& object : std::exchange(doomed_objects_, {})) doom(*object);
    } while (told < doomed_components_.size());

    for (auto* list : {&with_fixed_update_, &with_update_, &with_late_update_}) {
        std::erase_if(*list, [](const Component* component) { return component->doomed_; });
    }
    // The index is cleaned first, since it reads the component's type; erasing from the owner's
    // list then frees the component.
    for (Component* component : std::exchange(doomed_components_, {})) {
        index_component(*component, false);
        std::erase_if(component->object_->components_, [&](const auto& owned) { return owned.get() == component; });
    }
    for (const Ref<SceneObject>& object : std::exchange(doomed_objects_, {})) {
        // Empty if the object was queued twice or went along with an ancestor.
        if (!object) continue;
        object->visit([this](SceneObject& each) { index_tag(each, false); });
        // The returned owner is dropped at once, which frees the whole subtree.
        object->leave_parent();
    }
}

void Scene::destroy_top_level(bool survivors_too) {
    // A farewell may spawn new top-level objects, so this repeats until a pass finds nothing more
    // to doom.
    do {
        free_doomed();
        for (const auto& object : root_.children_) {
            if (survivors_too || !object->survivor_) doom(*object);
        }
    } while (!doomed_objects_.empty());
}

void Scene::clear() {
    destroy_top_level(true);
}

}  // namespace razmgah
