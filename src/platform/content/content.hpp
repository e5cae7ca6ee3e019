// The scenes and templates of a content folder. docs/content.md describes the files.
#pragma once

#include <map>
#include <optional>

#include "platform/content/blueprint.hpp"
#include "platform/content/template.hpp"

namespace razmgah {

class Content;
class Registry;

struct TemplateSource {
    Content* content;
    Node name;
    Node body;
    std::optional<Blueprint> blueprint;
    bool extended = false;    // some object is made from it with `use`
    bool handed_out = false;  // some field or action refers to it, to spawn it
};

class Content {
public:
    // Reads the scene list and the templates. Scene files are read when they are first wanted.
    Content(const Registry& registry, std::string directory);
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    const std::string& directory() const { return directory_; }
    const Registry& registry() const { return registry_; }

    // In the order of their indexes; the game starts with the first.
    const Names& scene_names() const { return scene_names_; }
    // The scene that a name or an alias stands for, if any.
    const std::string* resolve_scene(std::string_view name) const;
    const std::vector<Blueprint>& scene(const std::string& name);

    // By its name, or written in place as an object with `use`.
    Template find_template(const Node& name);
    std::map<std::string, TemplateSource, std::less<>>& templates() { return templates_; }
    // The templates that must work on their own: all but those that so far only served others as a base.
    std::vector<Template> whole_templates();

    // Adds what a file would: `templates` maps names to objects, `scene` has a list of `objects`.
    void add_templates(const Node& templates);
    void add_scene(const std::string& name, const Node& scene);
    // Takes a scene away, as from a game that does not have it yet.
    void remove_scene(const std::string& name);

private:
    friend class Template;
    friend class Expander;

    TemplateSource& source(const Node& name);
    TemplateSource& written_in_place(const Node& object);

    const Registry& registry_;
    std::string directory_;
    Names scene_names_;
    NameMap<std::string> aliases_;
    NameMap<std::vector<Blueprint>> scenes_;
    std::map<std::string, TemplateSource, std::less<>> templates_;
    NameMap<Node> tables_;
};

}  // namespace razmgah
