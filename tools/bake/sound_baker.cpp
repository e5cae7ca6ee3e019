#include "bake/sound_baker.hpp"

#include <filesystem>

#include <fmt/core.h>

#include "bake/output.hpp"
#include "bake/sound_recipe.hpp"
#include "platform/core/files.hpp"

namespace razmgah {
namespace {

namespace fs = std::filesystem;

// Raise it when the synthesis changes, so that every sound is made anew.
constexpr int synthesis_version = 1;

struct Job {
    Node recipe;
    std::string stem;  // the output's path without its extension
    std::string stamp;
};

std::string flattened(const Node& node) {
    if (!node) return "";
    if (node.is_text()) return node.text() + '\n';
    std::string text = "(";
    if (node.is_list()) {
        for (const Node& item : node.items()) text += flattened(item);
    } else {
        for (const auto& [key, value] : node.entries()) text += flattened(key) + flattened(value);
    }
    return text + ')';
}

std::string wav_file(const Samples& samples) {
    std::string bytes;
    const auto put = [&](std::size_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
    };
    const std::size_t data_size = samples.size() * 2;
    bytes += "RIFF";
    put(wav_header_size - 8 + data_size, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // the size of this chunk
    put(1, 2);   // plain samples
    put(1, 2);   // channels
    put(sample_rate, 4);
    put(sample_rate * 2, 4);  // bytes a second
    put(2, 2);                // bytes a sample
    put(16, 2);               // bits a sample
    bytes += "data";
    put(data_size, 4);
    for (const float sample : samples) put(std::size_t(std::lround(sample * 32767)), 2);
    return bytes;
}

// The stamp comes last, so that an interrupted bake is taken up again.
void bake(const Job& job) {
    fs::remove(job.stem + ".stamp");
    write_whole_file(job.stem + ".wav", wav_file(render_recipe(job.recipe)));
    write_whole_file(job.stem + ".stamp", job.stamp);
}

}  // namespace

void bake_sounds(const std::string& recipe_folder, const std::string& output_folder) {
    std::vector<Job> jobs;
    std::set<std::string> wanted;
    for (const fs::path path : files_below(recipe_folder, ".yaml")) {
        const Node file = Node::parse_file(path);
        for (const auto& [name, written] : file.entries()) {
            const Node recipe = complete_recipe(written, file);
            const std::string stamp = fingerprint(std::to_string(synthesis_version) + flattened(recipe));
            const std::string stem = output_folder / path.stem() / name.text();
            wanted.insert({stem + ".wav", stem + ".stamp"});
            const bool current = read_file(stem + ".stamp") == stamp && fs::exists(stem + ".wav");
            if (!current) jobs.push_back({recipe, stem, stamp});
        }
    }
    remove_files_except(output_folder, wanted);
    in_parallel(jobs.size(), [&](std::size_t i) { bake(jobs[i]); });
    if (!jobs.empty()) fmt::print("baked {} sounds\n", jobs.size());
}

}  // namespace razmgah
