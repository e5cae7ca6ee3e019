// The game reads the save in every frame, and writes its play time in every frame.
#include <unistd.h>

#include <filesystem>

#include "measure.hpp"
#include "platform/store/save_file.hpp"
#include "platform/store/save_store.hpp"
#include "shell/keys.hpp"

namespace razmgah {
namespace {

void fill(SaveStore& store, std::int64_t keys) {
    for (int i = 0; i < keys; ++i) store.set(keys::kill_quest_done(i), true);
    store.set(keys::coin, 100);
    store.set(keys::hero_skill(13, 19), true);
}

void read_save_key(benchmark::State& state) {
    SaveStore store;
    fill(store, state.range());
    measure(state, [&] { benchmark::DoNotOptimize(store.get(keys::coin)); });
}
BENCHMARK(read_save_key)->ArgName("keys")->RangeMultiplier(10)->Range(10, 10'000);

void read_numbered_save_key(benchmark::State& state) {
    SaveStore store;
    fill(store, state.range());
    int node = 0;
    measure(state, [&] {
        node = (node + 1) % 20;
        benchmark::DoNotOptimize(store.get(keys::hero_skill(13, node)));
    });
}
BENCHMARK(read_numbered_save_key)->ArgName("keys")->RangeMultiplier(10)->Range(10, 10'000);

// What is written twice a second in play, and what is written at a scene change.
void write_save(benchmark::State& state, bool flush) {
    const auto folder = std::filesystem::temp_directory_path() / ("razmgah-bench-" + std::to_string(getpid()));
    {
        SaveStore store;
        SaveFile file(folder / "save.db", store);
        fill(store, 1000);
        file.flush();
        measure(state, [&] {
            const int second = store.add(keys::coin);
            flush ? file.flush() : file.sync(second);
        });
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(write_save, sync, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(write_save, flush, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace razmgah
