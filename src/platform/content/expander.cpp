/*
 * Builds Blueprint trees by walking content nodes and writing each object's keys onto a target. An
 * object's `use` template is laid down first and its own keys follow in file order, so later
 * writes replace earlier ones. Children go back through add_objects, which runs an object once per
 * `repeat` row and may lead to further templates. Parameters travel down as a chain of Scope
 * values, and children and edits stay unfilled until the scopes they need exist. One depth count
 * is shared by the whole walk to stop a template that uses itself.
 */
#include "platform/content/expander.hpp"

#include <fmt/core.h>

#include "platform/content/formula.hpp"
#include "platform/scene/registry.hpp"

namespace razmgah {
namespace {

// Templates may nest this deep, through `use` or through their children. The forty-first level
// ends in an error instead of exhausting the stack.
constexpr int deepest_use = 40;

// A direct child wins over a deeper object of the same name; after that the first match going
// depth first is taken. The pointer leads into the vector, so it holds only until that vector
// grows.
Blueprint* find_named(std::vector<Blueprint>& objects, std::string_view name) {
    if (const auto direct = std::ranges::find(objects, name, &Blueprint::name); direct != objects.end())
        return &*direct;
    for (Blueprint& object : objects) {
        if (Blueprint* found = find_named(object.children, name)) return found;
    }
    return nullptr;
}

void collect_names(const std::vector<Blueprint>& objects, Names& names) {
    for (const Blueprint& object : objects) {
        names.push_back(object.name);
        collect_names(object.children, names);
    }
}

// Follows "Name" or "Name/Name" downwards.
Blueprint& descendant(Blueprint& from, const Node& path) {
    // For "Arm/Hand", Arm may sit at any depth below `from`, and Hand at any depth below Arm.
    Blueprint* current = &from;
    for (const std::string_view name : split(path.text(), '/')) {
        Blueprint* next = find_named(current->children, name);
        if (!next) {
            Names known;
            // The search covers the whole subtree, so the suggestions do too.
            collect_names(current->children, known);
            path.fail(unknown_name("object", name, known));
        }
        current = next;
    }
    return *current;
}

}  // namespace

// The parameters in sight: a template's own, or a repeated row's on top of those around it.
struct Expander::Scope {
    // Borrowed from the caller's stack, so an inner scope must not outlive the one around it. Null
    // ends the chain.
    const Scope* outer = nullptr;
    NameMap<Node> values;

    // The nearest scope wins, so a row's column hides a template parameter of the same name.
    // `place` is only where a complaint points.
    const Node& lookup(std::string_view name, const Node& place) const {
        Names known;
        for (const Scope* scope = this; scope; scope = scope->outer) {
            if (const auto found = scope->values.find(name); found != scope->values.end()) return found->second;
        }
        for (const Scope* scope = this; scope; scope = scope->outer) {
            for (const auto& entry : scope->values) known.push_back(entry.first);
        }
        place.fail(unknown_name("parameter", name, known));
    }

    // With n = 3, "a$(n)b" adds "a", hands "(n)b" to take_formula, adds the "3" it returns and
    // ends with the remaining "b". Spliced text goes straight to the result and is not searched
    // for further formulas.
    std::string fill_text(const Node& node) const {
        std::string filled;
        std::string_view rest = node.text();
        for (std::size_t open = 0; (open = rest.find("$(")) != std::string_view::npos;) {
            filled += rest.substr(0, open);
            // Drops the "$" but keeps the bracket, which take_formula expects to come first.
            rest.remove_prefix(open + 1);
            filled += take_formula(rest, node, [&](std::string_view name) { return lookup(name, node); });
        }
        return filled += rest;
    }

    // "$name" stands for a whole value of any shape; "$(formula)" is spliced into a text.
    Node fill(const Node& node) const {
        if (node.is_text()) {
            const std::string& text = node.text();
            // Tested before the "$name" form, since "$(n)" starts with a "$" as well. The result
            // is then always a text, while "$name" hands over the parameter's own node with its
            // shape and its line.
            if (text.find("$(") != std::string::npos) return node.with_text(fill_text(node));
            return text.starts_with('$') ? lookup(std::string_view(text).substr(1), node) : node;
        }
        if (node.is_list()) {
            std::vector<Node> items;
            for (const Node& item : node.items()) items.push_back(fill(item));
            return node.with_items(std::move(items));
        }
        // A key written with no value has nothing to fill in and stays empty.
        if (!node.is_map()) return node;
        std::vector<Node::Entry> entries;
        for (const auto& [key, value] : node.entries()) entries.push_back({fill(key), fill(value)});
        return node.with_entries(std::move(entries));
    }
};

std::vector<Blueprint> Expander::objects(const Node& list) {
    std::vector<Blueprint> result;
    add_objects(list, {}, result);
    return result;
}

Blueprint Expander::whole_template(const TemplateSource& source) {
    Blueprint result{.tag = std::string(untagged)};
    apply_template(source, {}, result);
    return result;
}

// Appends to `siblings` one blueprint for each object, or for each row of a repeated object, whose
// `if` does not say false.
void Expander::add_objects(const Node& list, const Scope& scope, std::vector<Blueprint>& siblings) {
    const auto add = [&](const Node& object, const Scope& visible) {
        // Judged in the row's scope, so a repeat can leave out single rows. A skipped row still
        // uses up its index.
        if (object["if"] && !visible.fill(object["if"]).flag()) return;
        // The reference to the new blueprint stays valid during apply, which adds to the object's
        // own children and never to `siblings`.
        apply(object, visible, siblings.emplace_back(Blueprint{.tag = std::string(untagged)}));
    };
    // A text here is a parameter such as "$parts" that holds the whole list. A written list is not
    // filled in yet, because its objects may use "$item" or a column that exists only inside the
    // repeat below.
    for (const Node& object : (list.is_text() ? scope.fill(list) : list).items()) {
        if (!object["repeat"]) {
            add(object, scope);
            continue;
        }
        int index = 0;
        for (const Node& row : rows(scope.fill(object["repeat"]))) {
            // For the rows [{x: 4}, {x: 9}] the second pass sees index = 1, item = {x: 9} and x =
            // 9. Columns are added last, so one called "index" or "item" replaces the built-in
            // value.
            Scope inner{&scope, {{"index", row.with_text(std::to_string(index++))}, {"item", row}}};
            if (row.is_map()) {
                for (const auto& [column, value] : row.entries()) inner.values[column.text()] = value;
            }
            add(object, inner);
        }
    }
}

std::vector<Node> Expander::rows(const Node& repeat) const {
    // A list supplies its own items as rows, and an empty value gives no rows.
    if (!repeat.is_text()) return repeat.items();

    const std::string& text = repeat.text();
    // Both ends count: "1..3" gives 1, 2 and 3, while "3..1" gives no rows.
    if (const std::size_t dots = text.find(".."); dots != std::string::npos) {
        std::vector<Node> numbers;
        const int last = repeat.with_text(text.substr(dots + 2)).integer();
        for (int n = repeat.with_text(text.substr(0, dots)).integer(); n <= last; ++n) {
            numbers.push_back(repeat.with_text(std::to_string(n)));
        }
        return numbers;
    }

    // Tables from the content files come before those of the registry when both have the name.
    if (const auto table = content_.tables_.find(text); table != content_.tables_.end()) return table->second.items();
    const auto& tables = content_.registry().tables();
    const auto table = tables.find(text);
    if (table == tables.end()) {
        Names known = names_in(tables);
        for (const auto& entry : content_.tables_) known.push_back(entry.first);
        repeat.fail_unknown("table", known);
    }
    std::vector<Node> result;
    // These rows come from code and have no line in a file, so their cells report the line of the
    // `repeat`.
    for (const TableRow& row : table->second()) {
        std::vector<Node::Entry> cells;
        for (const auto& [column, value] : row) cells.push_back({repeat.with_text(column), repeat.with_text(value)});
        result.push_back(repeat.with_entries(std::move(cells)));
    }
    return result;
}

// The template sees only its own parameters: the new scope has no outer one, and the caller has
// already filled in the arguments.
void Expander::apply_template(const TemplateSource& source, const Node& arguments, Blueprint& target) {
    if (++depth_ > deepest_use) source.name.fail(fmt::format("\"{}\" uses itself", source.name.text()));
    Scope scope;
    for (const auto& [name, fallback] : source.body["params"].entries()) {
        const Node& given = arguments[name.text()];
        // Defaults are worked out in the order written, so one may refer to a parameter above it.
        // An argument written with no value counts as given and replaces the default with nothing.
        scope.values[name.text()] = given ? given : scope.fill(fallback);
    }
    for (const auto& [name, value] : arguments.entries()) {
        if (!scope.values.contains(name.text())) name.fail_unknown("parameter", names_in(scope.values));
    }
    apply(source.body, scope, target);
    // Set after the body, so the outermost template wins: if B uses A and neither has a name, the
    // object is called "B". A `name` on the object using B is applied later and replaces that.
    if (!source.body["name"]) target.name = source.name.text();
    --depth_;
}

void Expander::apply(const Node& object, const Scope& scope, Blueprint& target) {
    if (object["use"]) {
        TemplateSource& base = content_.source(scope.fill(object["use"]));
        // Content::whole_templates leaves out a template marked here unless something also spawns
        // it.
        base.extended = true;
        apply_template(base, scope.fill(object["with"]), target);
    } else if (object["with"]) {
        object["with"].fail("\"with\" needs a \"use\"");
    }

    for (const auto& [key, raw] : object.entries()) {
        // Keywords are matched before anything is filled in, so a key such as "$kind" can only
        // stand for a component.
        const std::string& word = key.text();
        if (word == "use" || word == "with" || word == "params" || word == "repeat" || word == "if") continue;
        if (word == "children") {
            // Passed on unfilled, because a `repeat` inside brings parameters that are not in
            // scope here.
            add_objects(raw, scope, target.children);
            continue;
        }
        if (word == "edit") {
            // Finds only children that exist by now: those of the template and those from a
            // `children` key above this one.
            for (const auto& [path, change] : raw.entries()) apply(change, scope, descendant(target, scope.fill(path)));
            continue;
        }
        const Node value = scope.fill(raw);
        if (word == "name") {
            target.name = value.text();
        } else if (word == "tag") {
            target.tag = value.text();
        } else if (word == "layer") {
            target.layer = content_.registry().layer(value);
        } else if (word == "active") {
            target.active = value.flag();
        } else if (word == "at") {
            target.position = value.vec2();
        } else if (word == "rotation") {
            target.rotation = value.number();
        } else if (word == "scale") {
            target.scale = value.vec2();
        } else {
            apply_component(scope.fill(key), value, target);
        }
    }
}

void Expander::apply_component(const Node& type_name, const Node& fields, Blueprint& target) const {
    const ComponentType& type = content_.registry().type(type_name);
    auto component = std::ranges::find(target.components, &type, &ComponentBlueprint::type);
    // A target holds each component type once, so an object's fields merge into the component that
    // its template made.
    if (component == target.components.end()) component = target.components.insert(component, {&type, {}});

    for (const auto& [name, value] : fields.entries()) {
        const Field* field = &type.field(name);
        // The earlier value goes even if the new one is empty: a field that the template set to 5
        // and the object leaves blank falls back to its default, not to 5.
        std::erase_if(component->fields, [&](const auto& earlier) { return earlier.first == field; });
        // A field left empty keeps its default, which lets a template have optional parameters.
        if (value.is_text() || value.is_list() || value.is_map()) component->fields.emplace_back(field, value);
    }
}

}  // namespace razmgah
