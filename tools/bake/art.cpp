/*
 * Bakes a tree of SVG sheets into an index file and a file of pictures per folder, leaving alone
 * the folders whose stamp still matches. Control runs from bake_art through find_folders to
 * bake_folder, which cuts the sheets into sprites, rasterizes them in parallel and then joins the
 * results in order. The index begins with the stamp, so the next run can compare it by reading
 * that one file. Output that belongs to no current folder is deleted at the end, after the baking
 * has succeeded.
 */
#include "bake/art.hpp"

#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "bake/output.hpp"
#include "bake/patches.hpp"
#include "bake/sheet.hpp"
#include "platform/content/node.hpp"
#include "platform/core/files.hpp"
#include "platform/drawing/sprite_index.hpp"

namespace razmgah {
namespace {

namespace fs = std::filesystem;

// Change this whenever the same sheets would bake differently.
constexpr std::string_view baker_version = "2";

struct Folder {
    fs::path path;
    fs::path name;  // relative to the art folder
    std::string index;
    Names sheets;
};

// cut_out sets the name and the drawing; bake_picture fills in the rest later, on a worker thread.
struct Cutout {
    std::string name;
    Drawing drawing;
    Rect bounds;
    StoredPicture stored;
    std::string bytes;  // its share of the file of pictures
};

std::vector<Folder> find_folders(const std::string& art_folder, const std::string& output_folder) {
    std::map<fs::path, Names> sheets;
    for (const std::string& file : files_below(art_folder, ".svg")) {
        if (!is_motif_file(file)) sheets[fs::path(file).parent_path()].push_back(file);
    }
    std::vector<Folder> folders;
    for (const auto& [path, files] : sheets) {
        // Sheets directly in the art folder give the name ".", which lexically_normal drops from
        // the index path; those in ui give OUTPUT/ui/all plus the extension.
        const fs::path name = path.lexically_relative(art_folder);
        const fs::path index = (output_folder / name / "all").lexically_normal().concat(sprite_index_extension);
        folders.push_back({path, name, index, files});
    }
    return folders;
}

// The pictures are part of it, so that it is noticed if they are lost or belong to another baking.
std::string stamp(const Folder& folder) {
    std::string all(baker_version);
    for (const Names& files : {folder.sheets, motif_files(folder.path), Names{pictures_file(folder.index)}}) {
        for (const std::string& file : files) {
            // The file name counts as well as the bytes, since sprite names contain the sheet's
            // stem. A missing file counts as an empty one instead of stopping the run.
            all += fs::path(file).filename().string() + fingerprint(read_file(file).value_or(""));
        }
    }
    return fingerprint(all) + "\n";
}

bool up_to_date(const Folder& folder) {
    return read_file(folder.index).value_or("").starts_with(stamp(folder));
}

void bake_picture(Cutout& cutout) {
    const auto [image, bounds] = rasterize(cutout.drawing);
    const std::vector<Patch> patches = find_patches(image, float(image.width) / bounds.size().x);
    const std::string packed = pack_bitmap(image);
    cutout.bounds = bounds;
    cutout.stored = {image.width, image.height, 0, int(patches.size()), int(packed.size())};
    cutout.bytes = std::string(reinterpret_cast<const char*>(patches.data()), patches.size() * sizeof(Patch)) + packed;
}

std::vector<Cutout> cut_out(const Folder& folder) {
    std::vector<Cutout> cutouts;
    for (const std::string& sheet : folder.sheets) {
        const fs::path prefix = (folder.name / fs::path(sheet).stem()).lexically_normal();
        for (const Drawing& drawing : read_sheet(sheet)) cutouts.push_back({prefix / drawing.id, drawing});
    }
    // The vector has its final size by now, so each call can fill its own element without a lock.
    in_parallel(cutouts.size(), [&](std::size_t i) { bake_picture(cutouts[i]); });
    return cutouts;
}

std::string index_record(const Cutout& cutout, std::size_t offset) {
    const Rect slice = cutout.drawing.slice.value_or(Rect{});
    const Vec2 middle = cutout.bounds.size() - slice.min - slice.max;
    // The middle is what the borders leave over: a sprite 10 wide with borders of 4 and 7 leaves
    // -1 and is refused.
    if (std::min({middle.x, middle.y, slice.min.x, slice.min.y, slice.max.x, slice.max.y}) < 0) {
        throw ContentError(cutout.drawing.place + ": the borders of data-slice don't fit into it");
    }
    SpriteEntry entry{cutout.stored, cutout.bounds, slice.min, slice.max};
    // Offsets count bytes in the file of pictures: after sprites of 300 and 200 bytes, the third
    // gets 500.
    entry.picture.offset = int(offset);
    return cutout.name + "\n" + std::string(reinterpret_cast<const char*>(&entry), sizeof entry);
}

void bake_folder(const Folder& folder) {
    const std::vector<Cutout> cutouts = cut_out(folder);
    std::string records;
    std::string pictures;
    for (const Cutout& cutout : cutouts) {
        records += index_record(cutout, pictures.size());
        pictures += cutout.bytes;
    }
    // The pictures must be written before the index, because stamp reads them back from the disk.
    write_whole_file(pictures_file(folder.index), pictures);
    write_whole_file(folder.index, stamp(folder) + records);
    fmt::print("baked art/{}: {} sprites\n", folder.name.string(), cutouts.size());
}

}  // namespace

void bake_art(const std::string& art_folder, const std::string& output_folder) {
    const std::vector<Folder> folders = find_folders(art_folder, output_folder);
    in_parallel(folders.size(), [&](std::size_t i) {
        if (!up_to_date(folders[i])) bake_folder(folders[i]);
    });

    // If a folder failed, in_parallel has thrown already and nothing is removed. Unchanged folders
    // are listed too, or their files would be deleted.
    std::set<std::string> wanted;
    for (const Folder& folder : folders) {
        wanted.insert(folder.index);
        wanted.insert(pictures_file(folder.index));
    }
    remove_files_except(output_folder, wanted);
}

}  // namespace razmgah
