#include "platform/content/content.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include <fmt/core.h>

#include "platform/content/expander.hpp"
#include "platform/core/files.hpp"

namespace razmgah {
namespace {

std::string spelled_out(const Node& node) {
    if (node.is_text()) return node.text();
    std::string text;
    if (node.is_list()) {
        for (const Node& item : node.items()) text += spelled_out(item) + ",";
        return "[" + text + "]";
    }
    for (const auto& [key, value] : node.entries()) text += key.text() + ":" + spelled_out(value) + ",";
    return "{" + text + "}";
}

// A file read on a thread of its own, or the fault that reading it met.
struct Parsed {
    Node node;
    std::exception_ptr fault;

    const Node& get() const {
        if (fault) std::rethrow_exception(fault);
        return node;
    }
};

// Reading them is most of the time that the content takes to start, and each file is read on its own: a few threads
// read them side by side.
std::vector<Parsed> parse_files(const std::vector<std::string>& paths) {
    constexpr unsigned most_threads = 4;
    std::vector<Parsed> parsed(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto read = [&] {
        for (std::size_t i; (i = next++) < paths.size();) {
            try {
                parsed[i].node = Node::parse_file(paths[i]);
            } catch (...) {
                parsed[i].fault = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers(std::clamp(std::thread::hardware_concurrency(), 1U, most_threads) - 1);
        for (std::jthread& helper : helpers) helper = std::jthread(read);
        read();
    }  // each helper has finished its file
    return parsed;
}

}  // namespace

const Blueprint& Template::blueprint() const {
    if (!source_->blueprint) source_->blueprint = Expander(*source_->content).whole_template(*source_);
    return *source_->blueprint;
}

Content::Content(const Registry& registry, std::string directory)
    : registry_(registry), directory_(std::move(directory)) {
    const Node list = Node::parse_file(directory_ + "/scenes.yaml");
    list.allow_keys({"scenes", "aliases"});
    for (const Node& name : list.required("scenes").items()) scene_names_.push_back(name.text());
    for (const auto& [alias, name] : list["aliases"].entries()) {
        if (!resolve_scene(name.text())) name.fail_unknown("scene", scene_names_);
        aliases_[alias.text()] = name.text();
    }
    // In the order of the paths, faults too, as if they had been read one by one.
    for (const Parsed& file : parse_files(files_below(directory_ + "/templates", ".yaml"))) add_templates(file.get());
}

void Content::add_templates(const Node& templates) {
    for (const auto& [name, body] : templates.entries()) {
        // A list in a template file is a table for `repeat`.
        const bool is_new = body.is_list() ? tables_.emplace(name.text(), body).second
                                           : templates_.emplace(name.text(), TemplateSource{this, name, body}).second;
        if (!is_new) name.fail(fmt::format("\"{}\" is defined twice", name.text()));
    }
}

void Content::add_scene(const std::string& name, const Node& scene) {
    scene.allow_keys({"objects"});
    scenes_[name] = Expander(*this).objects(scene.required("objects"));
    if (!resolve_scene(name)) scene_names_.push_back(name);
}

void Content::remove_scene(const std::string& name) {
    scenes_.erase(name);
    std::erase(scene_names_, name);
}

const std::string* Content::resolve_scene(std::string_view name) const {
    if (const auto alias = aliases_.find(name); alias != aliases_.end()) return &alias->second;
    const auto found = std::ranges::find(scene_names_, name);
    return found == scene_names_.end() ? nullptr : &*found;
}

const std::vector<Blueprint>& Content::scene(const std::string& name) {
    if (!scenes_.contains(name)) add_scene(name, Node::parse_file(fmt::format("{}/scenes/{}.yaml", directory_, name)));
    return scenes_.at(name);
}

TemplateSource& Content::source(const Node& name) {
    const auto found = templates_.find(name.text());
    if (found == templates_.end()) name.fail_unknown("template", names_in(templates_));
    return found->second;
}

std::vector<Template> Content::whole_templates() {
    std::vector<Template> whole;
    for (auto& [name, source] : templates_) {
        const bool is_base = source.extended || source.body["params"];
        if (source.handed_out || !is_base) whole.emplace_back(source);
    }
    return whole;
}

TemplateSource& Content::written_in_place(const Node& object) {
    // Filed under its whole text, so that it is worked out once however often it is loaded.
    return templates_.try_emplace(spelled_out(object), this, object.required("use"), object).first->second;
}

Template Content::find_template(const Node& name) {
    TemplateSource& found = name.is_map() ? written_in_place(name) : source(name);
    found.handed_out = true;
    return Template(found);
}

}  // namespace razmgah
