// Many labels are set in every frame; only those that changed may be shaped.
#include "measure.hpp"
#include "platform/core/files.hpp"
#include "platform/text/fonts.hpp"

namespace razmgah {
namespace {

// Sets the two texts in turn.
void set_text(benchmark::State& state, std::string_view first, std::string_view second) {
    Fonts fonts(content_directory() + "/fonts");
    TextLayout layout;
    layout.set(fonts, first, {});
    const long before = fonts.shapings();
    measure(state, [&] {
        std::swap(first, second);
        layout.set(fonts, first, {});
    });
    state.counters["shapings"] = {double(fonts.shapings() - before), benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(set_text, unchanged, "سکه‌های شما: 1250", "سکه‌های شما: 1250");
BENCHMARK_CAPTURE(set_text, changed, "سکه‌های شما: 1250", "سکه‌های شما: 1251");

}  // namespace
}  // namespace razmgah
