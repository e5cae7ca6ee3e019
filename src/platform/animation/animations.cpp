/*
 * Collects the entries of the YAML files below one folder as unparsed nodes on three shelves, and
 * turns a node into a skeleton, clip or machine on demand, keeping the result beside its source.
 * Lookups by name pass through find(), which first makes sure that the files are read. A clip
 * pulls in the skeleton that its file names, and a machine is merged with the machines it extends
 * before it is parsed.
 */
#include "platform/animation/animations.hpp"

#include <utility>

#include <fmt/core.h>

#include "platform/core/files.hpp"

namespace razmgah {
namespace {

constexpr int deepest_extension = 10;

// Lays `change` over `base`. Lists are joined and maps merged down to `depth` levels; anything else is replaced.
Node merged(const Node& base, const Node& change, int depth) {
    // With the three levels that with_base() gives, a machine's own lists, such as its triggers,
    // are joined with the base's items first: [a, b] and [c] give [a, b, c]. A list under a
    // state's key is reached at depth 0 and replaced.
    if (depth > 0 && base.is_list() && change.is_list()) {
        std::vector<Node> items = base.items();
        items.insert(items.end(), change.items().begin(), change.items().end());
        return change.with_items(std::move(items));
    }
    if (depth == 0 || !base.is_map() || !change.is_map()) return change;
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : base.entries()) {
        const Node& changed = change[key.text()];
        entries.push_back({key, changed ? merged(value, changed, depth - 1) : value});
    }
    for (const Node::Entry& entry : change.entries()) {
        if (!base[entry.key.text()]) entries.push_back(entry);
    }
    return change.with_entries(std::move(entries));
}

}  // namespace

void Animations::read_files() {
    if (std::exchange(files_read_, true)) return;
    for (const std::string& path : files_below(folder_, ".yaml")) add_file(Node::parse_file(path));
}

void Animations::add_file(const Node& file) {
    // `shared` is only a place for YAML anchors, such as poses that several clips use.
    file.allow_keys({"skeletons", "skeleton", "shared", "clips", "machines"});
    const auto shelve = [&](auto& shelf, const Node& entries) {
        for (const auto& [name, source] : entries.entries()) {
            // A shelf spans all files, so a name must be unique for its kind across the whole
            // folder.
            if (shelf.contains(name.text())) name.fail(fmt::format("\"{}\" is defined twice", name.text()));
            shelf[name.text()] = {source, file["skeleton"], nullptr};
        }
    };
    shelve(skeletons_, file["skeletons"]);
    shelve(clips_, file["clips"]);
    shelve(machines_, file["machines"]);
}

// The reference stays valid while other entries are looked up, because a std::map does not move
// its elements.
template <class T>
Animations::Entry<T>& Animations::find(Shelf<T>& shelf, const Node& name, std::string_view kind) {
    read_files();
    const auto found = shelf.find(name.text());
    if (found == shelf.end()) name.fail_unknown(kind, names_in(shelf));
    return found->second;
}

const Skeleton& Animations::skeleton(const Node& name) {
    auto& entry = find(skeletons_, name, "skeleton");
    if (!entry.value) entry.value = std::make_shared<Skeleton>(Skeleton::parse(name.text(), entry.source));
    return *entry.value;
}

std::shared_ptr<const Clip> Animations::clip(const Node& name_or_clip) {
    // A clip written in place is parsed anew at each call and gets no skeleton, so it cannot have
    // poses.
    if (name_or_clip.is_map()) return std::make_shared<Clip>(Clip::parse(name_or_clip, nullptr));
    auto& entry = find(clips_, name_or_clip, "clip");
    if (!entry.value) {
        entry.value =
            std::make_shared<Clip>(Clip::parse(entry.source, entry.skeleton ? &skeleton(entry.skeleton) : nullptr));
    }
    return entry.value;
}

Node Animations::with_base(const Node& machine, int depth) {
    const Node& base = machine["extends"];
    if (!base) return machine;
    // A loop shows only by its length: the call at depth 11 fails if its machine still extends
    // another, so a chain may have at most eleven bases.
    if (depth > deepest_extension) base.fail("this machine extends itself");
    // Three levels: the machine's keys, its states, and each state's keys.
    return merged(with_base(find(machines_, base, "machine").source, depth + 1), machine, 3);
}

std::shared_ptr<const Machine> Animations::machine(const Node& name_or_machine) {
    const auto parse = [&](const Node& node) {
        return std::make_shared<Machine>(Machine::parse(with_base(node, 0), *this));
    };
    if (name_or_machine.is_map()) return parse(name_or_machine);
    auto& entry = find(machines_, name_or_machine, "machine");
    if (!entry.value) entry.value = parse(entry.source);
    return entry.value;
}

Names Animations::triggers() {
    read_files();
    Names names;
    for (const auto& [name, entry] : machines_) {
        // Unmerged sources are enough, since a base is itself a named machine and lists its own
        // triggers. A name that two machines share appears twice.
        for (const Node& trigger : entry.source["triggers"].items()) names.push_back(trigger.text());
    }
    return names;
}

void Animations::check_all() {
    read_files();
    for (const auto& entry : skeletons_) skeleton(Node(entry.first));
    for (const auto& entry : clips_) clip(Node(entry.first));
    for (const auto& entry : machines_) machine(Node(entry.first));
}

}  // namespace razmgah
