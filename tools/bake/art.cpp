#include "bake/art.hpp"

#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "bake/atlas.hpp"
#include "bake/output.hpp"
#include "bake/sheet.hpp"
#include "platform/content/node.hpp"
#include "platform/core/files.hpp"

namespace razmgah {
namespace {

namespace fs = std::filesystem;

// Change this whenever the same sheets would bake differently.
constexpr std::string_view baker_version = "1";

struct Folder {
    fs::path path;
    fs::path name;  // relative to the art folder
    std::string index;
    Names sheets;
};

struct Cutout {
    std::string name;
    Drawing drawing;
    Picture picture;
};

std::vector<Folder> find_folders(const std::string& art_folder, const std::string& output_folder) {
    std::map<fs::path, Names> sheets;
    for (const std::string& file : files_below(art_folder, ".svg")) {
        if (!is_motif_file(file)) sheets[fs::path(file).parent_path()].push_back(file);
    }
    std::vector<Folder> folders;
    for (const auto& [path, files] : sheets) {
        const fs::path name = path.lexically_relative(art_folder);
        const fs::path index = (output_folder / name / "atlas").lexically_normal().concat(atlas_index_extension);
        folders.push_back({path, name, index, files});
    }
    return folders;
}

// The pages are part of it, so that one that is lost or belongs to another baking is noticed.
std::string stamp(const Folder& folder, const Names& pages) {
    std::string all(baker_version);
    for (const Names& files : {folder.sheets, motif_files(folder.path), pages}) {
        for (const std::string& file : files) {
            all += fs::path(file).filename().string() + fingerprint(read_file(file).value_or(""));
        }
    }
    return fingerprint(all) + "\n";
}

Names pages_on_disk(const Folder& folder) {
    Names pages;
    for (int page = 0; fs::exists(atlas_page_file(folder.index, page)); ++page) {
        pages.push_back(atlas_page_file(folder.index, page));
    }
    return pages;
}

bool up_to_date(const Folder& folder) {
    return read_file(folder.index).value_or("").starts_with(stamp(folder, pages_on_disk(folder)));
}

std::vector<Cutout> cut_out(const Folder& folder) {
    std::vector<Cutout> cutouts;
    for (const std::string& sheet : folder.sheets) {
        const fs::path prefix = (folder.name / fs::path(sheet).stem()).lexically_normal();
        for (const Drawing& drawing : read_sheet(sheet)) cutouts.push_back({prefix / drawing.id, drawing});
    }
    in_parallel(cutouts.size(), [&](std::size_t i) { cutouts[i].picture = rasterize(cutouts[i].drawing); });
    return cutouts;
}

std::string index_record(const Cutout& cutout, AtlasEntry entry) {
    const Rect slice = cutout.drawing.slice.value_or(Rect{});
    const Vec2 middle = cutout.picture.bounds.size() - slice.min - slice.max;
    if (std::min({middle.x, middle.y, slice.min.x, slice.min.y, slice.max.x, slice.max.y}) < 0) {
        throw ContentError(cutout.drawing.place + ": the borders of data-slice don't fit into it");
    }
    entry.bounds = cutout.picture.bounds;
    entry.border_min = slice.min;
    entry.border_max = slice.max;
    return cutout.name + "\n" + std::string(reinterpret_cast<const char*>(&entry), sizeof entry);
}

void bake_folder(const Folder& folder) {
    const std::vector<Cutout> cutouts = cut_out(folder);
    std::vector<const Bitmap*> images;
    for (const Cutout& cutout : cutouts) images.push_back(&cutout.picture.image);
    const Atlas atlas = pack_atlas(images);

    for (const std::string& page : pages_on_disk(folder)) fs::remove(page);
    std::string records;
    for (int page = 0; page < std::ssize(atlas.pages); ++page) {
        write_whole_file(atlas_page_file(folder.index, page), pack_bitmap(atlas.pages[std::size_t(page)]));
        for (std::size_t i = 0; i < cutouts.size(); ++i) {
            if (atlas.entries[i].page == page) records += index_record(cutouts[i], atlas.entries[i]);
        }
    }
    write_whole_file(folder.index, stamp(folder, pages_on_disk(folder)) + records);
    fmt::print("baked art/{}: {} sprites on {} page(s)\n", folder.name.string(), cutouts.size(), atlas.pages.size());
}

}  // namespace

void bake_art(const std::string& art_folder, const std::string& output_folder) {
    const std::vector<Folder> folders = find_folders(art_folder, output_folder);
    in_parallel(folders.size(), [&](std::size_t i) {
        if (!up_to_date(folders[i])) bake_folder(folders[i]);
    });

    std::set<std::string> wanted;
    for (const Folder& folder : folders) {
        wanted.insert(folder.index);
        for (const std::string& page : pages_on_disk(folder)) wanted.insert(page);
    }
    remove_files_except(output_folder, wanted);
}

}  // namespace razmgah
