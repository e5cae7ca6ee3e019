/*
 * Runs numbered jobs on a pool of threads and writes, compares and clears away output files. Jobs
 * are handed out through a shared atomic counter, so a slow one doesn't hold up the others. Files
 * are replaced by writing a draft beside them and renaming it.
 */
#include "bake/output.hpp"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "platform/content/node.hpp"

namespace razmgah {

namespace fs = std::filesystem;

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex problems_lock;
    // A set sorts the messages and drops repeats, so the report doesn't depend on which thread
    // failed first.
    std::set<std::string> problems;
    const auto take_work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (const std::exception& error) {
                const std::lock_guard lock(problems_lock);
                problems.insert(error.what());
            }
        }
    };
    {
        // Leaving this block joins the threads, after which the problems can be read without the
        // lock. A count of 0 starts no thread.
        std::vector<std::jthread> workers(
            std::min<std::size_t>(count, std::max(std::thread::hardware_concurrency(), 1U)));
        for (std::jthread& worker : workers) worker = std::jthread(take_work);
    }

    std::string report;
    for (const std::string& problem : problems) report += (report.empty() ? "" : "\n") + problem;
    if (!problems.empty()) throw ContentError(report);
}

std::string fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

void write_whole_file(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    const std::string draft = path + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so the check below also notices a full disk, while the old file
    // is still in place.
    file.close();
    if (!file) throw std::runtime_error(path + ": cannot be written");
    fs::rename(draft, path);
}

void remove_files_except(const std::string& folder, const std::set<std::string>& wanted) {
    // Collected first, because deleting during the walk would change the folders under the
    // iterator.
    std::vector<fs::path> stale;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && !wanted.contains(entry.path())) stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) fs::remove(path);
}

}  // namespace razmgah
