// Turns the objects of a content file into blueprints: fills in parameters, applies `use`, unrolls `repeat`.
#pragma once

#include "platform/content/content.hpp"

namespace razmgah {

class Expander {
public:
    explicit Expander(Content& content) : content_(content) {}

    std::vector<Blueprint> objects(const Node& list);
    // A template on its own, with its parameters at their defaults.
    Blueprint whole_template(const TemplateSource& source);

private:
    struct Scope;

    void add_objects(const Node& list, const Scope& scope, std::vector<Blueprint>& siblings);
    std::vector<Node> rows(const Node& repeat) const;
    void apply(const Node& object, const Scope& scope, Blueprint& target);
    void apply_template(const TemplateSource& source, const Node& arguments, Blueprint& target);
    void apply_component(const Node& type, const Node& fields, Blueprint& target) const;

    Content& content_;
    int depth_ = 0;
};

}  // namespace razmgah
