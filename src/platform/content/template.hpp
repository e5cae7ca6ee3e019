// A handle to an object template from content/templates/; Scene::spawn makes copies of it.
#pragma once

namespace razmgah {

struct Blueprint;
struct TemplateSource;

class Template {
public:
    Template() = default;
    explicit Template(TemplateSource& source) : source_(&source) {}

    explicit operator bool() const { return source_ != nullptr; }
    // Worked out from the file at the first use.
    const Blueprint& blueprint() const;

private:
    TemplateSource* source_ = nullptr;
};

}  // namespace razmgah
