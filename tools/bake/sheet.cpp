/*
 * Parses an SVG sheet and the motif files around it, then turns each named top-level group into
 * markup that can be drawn on its own. read_sheet builds one Sheet, which first parses all
 * documents and indexes their elements by id, and then asks it for a Drawing per group. A drawing
 * wraps the group in the sheet's shared attributes and brings along the definitions it refers to.
 * The index holds plain pointers into the parsed documents, so both live and die with the Sheet.
 */
#include "bake/sheet.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <libxml/parser.h>

#include "platform/content/node.hpp"

namespace razmgah {
namespace {

namespace fs = std::filesystem;

constexpr float default_scale = 1.5F;

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
using Elements = std::map<std::string, xmlNode*>;

std::string text(const xmlChar* characters) {
    return characters ? reinterpret_cast<const char*>(characters) : "";
}

// libxml2 keeps the value in a child node; an attribute written as "" may have none, which counts
// as an empty string here.
std::string value_of(const xmlAttr* attribute) {
    return attribute->children ? text(attribute->children->content) : "";
}

std::optional<std::string> attribute(const xmlNode* element, std::string_view name) {
    for (const xmlAttr* each = element->properties; each; each = each->next) {
        if (text(each->name) == name) return value_of(each);
    }
    return std::nullopt;
}

std::string place_of(const xmlNode* element) {
    return fmt::format("{}:{}", text(element->doc->URL), xmlGetLineNo(element));
}

template <class Visitor>
void visit(xmlNode* element, const Visitor& visitor) {
    visitor(element);
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        visit(child, visitor);
    }
}

Document parse(const std::string& path) {
    // The first error is the cause; those after it are only its echoes.
    std::string problem;
    xmlSetStructuredErrorFunc(&problem, [](void* first, auto* error) {
        std::string& kept = *static_cast<std::string*>(first);
        if (kept.empty()) kept = fmt::format("{}: {}", error->line, split(error->message, '\n').front());
    });
    Document document(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
    // The handler points at the local `problem`, so it must be gone before this function returns
    // or throws.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) throw ContentError(path + ":" + problem);
    return document;
}

std::string markup_of(xmlNode* element) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
    return text(xmlBufferContent(buffer.get()));
}

// The id in href="#id" or url(#id).
std::optional<std::string> reference_in(const xmlAttr* attribute) {
    const std::string value = value_of(attribute);
    if (text(attribute->name) == "href") return value.substr(value.starts_with('#') ? 1 : 0);
    const std::string_view opening = "url(#";
    const std::size_t at = value.find(opening);
    if (at == std::string::npos) return std::nullopt;
    // For "url(#leaf)" `at` is 0 and the bracket is at 9, so 9 - 0 - 5 leaves the 4 characters of
    // the id.
    return value.substr(at + opening.size(), value.find(')', at) - at - opening.size());
}

class Sheet {
public:
    explicit Sheet(const std::string& path) {
        // The sheet must go in first: root() reads the front document, and its ids take precedence
        // over those of the motifs.
        add_file(path);
        for (const std::string& motifs : motif_files(fs::absolute(path).parent_path())) add_file(motifs);
    }

    xmlNode* root() const { return xmlDocGetRootElement(documents_.front().get()); }

    Drawing drawing(xmlNode* group, const std::string& id) const {
        Drawing drawing{id, fmt::format("{}: sprite \"{}\"", place_of(group), id)};
        drawing.markup = fmt::format("<g{}>{}<defs>{}</defs></g>", inherited_attributes(), markup_of(group),
                                     definitions_for(group, id));
        const auto scale = numbers(group, "data-scale", 1, drawing);
        drawing.scale = scale.empty() ? default_scale : scale[0];
        if (const auto box = numbers(group, "data-box", 4, drawing); !box.empty()) {
            // Written as x, y, width and height but kept as two corners: "10 20 30 40" becomes
            // (10, 20) and (40, 60).
            drawing.box = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
            if (box[2] <= 0 || box[3] <= 0) throw ContentError(drawing.place + ": data-box has no extent");
        }
        if (const auto slice = numbers(group, "data-slice", 4, drawing); !slice.empty()) {
            drawing.slice = {{slice[0], slice[1]}, {slice[2], slice[3]}};
        }
        if (drawing.scale <= 0) throw ContentError(drawing.place + ": data-scale must be above 0");
        return drawing;
    }

private:
    // An id that is known already stays, so the nearer file wins.
    void add_file(const std::string& path) {
        // When documents_ grows, only the owners move and the nodes stay where they are, so the
        // pointers in by_id_ remain good.
        visit(xmlDocGetRootElement(documents_.emplace_back(parse(path)).get()), [this](xmlNode* element) {
            if (const auto id = attribute(element, "id")) by_id_.emplace(*id, element);
        });
    }

    std::string inherited_attributes() const {
        // These describe the sheet as a whole; the rest, such as a shared stroke, must reach the
        // group for it to look as it does in the sheet.
        static const std::set<std::string> own{"id", "viewBox", "width", "height"};
        std::string markup;
        for (const xmlAttr* each = root()->properties; each; each = each->next) {
            if (!own.contains(text(each->name))) markup += fmt::format(" {}=\"{}\"", text(each->name), value_of(each));
        }
        return markup;
    }

    // Only what the sprite refers to, directly or not: parsing is most of the cost of drawing a small sprite.
    std::string definitions_for(xmlNode* group, const std::string& sprite) const {
        std::string markup;
        // Queue and record of what was seen in one: the loop runs on while visits append to it. If
        // the group uses a gradient that refers to another, it grows to three entries and the last
        // two become definitions.
        std::vector<xmlNode*> needed{group};
        for (std::size_t i = 0; i < needed.size(); ++i) {
            // Entry 0 is the group itself, which drawing() has already written out.
            if (i > 0) markup += markup_of(needed[i]);
            visit(needed[i], [&](const xmlNode* element) {
                for (const xmlAttr* each = element->properties; each; each = each->next) {
                    const auto id = reference_in(each);
                    if (!id) continue;
                    const auto found = by_id_.find(*id);
                    if (found == by_id_.end()) {
                        throw ContentError(fmt::format("{}: sprite \"{}\": {}", place_of(element), sprite,
                                                       unknown_name("id", *id, names_in(by_id_))));
                    }
                    // Elements that refer to each other are listed once, which also ends the loop.
                    if (std::ranges::find(needed, found->second) == needed.end()) needed.push_back(found->second);
                }
            });
        }
        return markup;
    }

    // From the group, or else from the sheet; none if neither has the attribute.
    std::vector<float> numbers(xmlNode* group, std::string_view name, std::size_t count, const Drawing& drawing) const {
        auto written = attribute(group, name);
        if (!written) written = attribute(root(), name);
        if (!written) return {};
        std::istringstream stream(*written);
        std::vector<float> values;
        for (float value = 0; stream >> value;) values.push_back(value);
        // Reading also stops at something that is no number; without eof() "0 0 8 8 ;" would pass
        // as four.
        if (values.size() != count || !stream.eof()) {
            throw ContentError(
                fmt::format("{}: {} takes {} number(s), not \"{}\"", drawing.place, name, count, *written));
        }
        return values;
    }

    std::vector<Document> documents_;
    Elements by_id_;
};

}  // namespace

bool is_motif_file(const std::string& path) {
    return fs::path(path).filename().string().starts_with('_');
}

Names motif_files(const std::string& folder) {
    Names files;
    // Climbs from the folder to its parents and stops after one named "art", or short of the file
    // system's root if there is none.
    for (fs::path at = fs::weakly_canonical(folder); at.has_relative_path(); at = at.parent_path()) {
        // A directory is listed in no fixed order; the set sorts it, so that the same file wins
        // each time two define one id.
        std::set<std::string> here;
        std::error_code unreadable;
        for (const auto& entry : fs::directory_iterator(at, unreadable)) {
            if (entry.path().extension() == ".svg" && is_motif_file(entry.path())) here.insert(entry.path());
        }
        files.insert(files.end(), here.begin(), here.end());
        if (at.filename() == "art") break;
    }
    return files;
}

std::vector<Drawing> read_sheet(const std::string& path) {
    // Runs once even if several threads arrive together, so that libxml2 is set up before the
    // first parse.
    [[maybe_unused]] static const bool ready_for_threads = (xmlInitParser(), true);
    const Sheet sheet(path);
    std::vector<Drawing> drawings;
    std::set<std::string> ids;
    for (xmlNode* child = xmlFirstElementChild(sheet.root()); child; child = xmlNextElementSibling(child)) {
        const auto id = attribute(child, "id");
        if (!id || text(child->name) != "g") continue;
        drawings.push_back(sheet.drawing(child, *id));
        // Checked after the push, so that the complaint names the place of the second.
        if (!ids.insert(*id).second) throw ContentError(drawings.back().place + ": the sheet has two of that name");
    }
    return drawings;
}

}  // namespace razmgah
