#include "rewards/components.hpp"

#include "platform/scene/registry.hpp"
#include "rewards/honours.hpp"

namespace razmgah {
namespace {

// Titles come in runs of five.
constexpr std::string_view title_sources[] = {"طلایی", "الماس", "ماموریت", "ماموریت", "ماموریت", "جادویی", "تاریخی"};

std::vector<TableRow> title_rows() {
    std::vector<TableRow> rows;
    for (int title = 1; title <= title_count; ++title) {
        rows.push_back({{"number", std::to_string(title)},
                        {"title", std::string(title_name(title))},
                        {"chest", std::string(title_sources[(title - 1) / 5])}});
    }
    return rows;
}

std::vector<TableRow> pieced_banner_rows() {
    std::vector<TableRow> rows;
    for (int number = sold_banners + 1; number < banner_count; ++number) {
        rows.push_back({{"number", std::to_string(number)}, {"title", std::string(banner_names[number])}});
    }
    return rows;
}

}  // namespace

void register_rewards(Registry& registry) {
    registry.add<nickname>("nickname");
    registry.add<banner>("banner");
    registry.add<Bannershower>("Bannershower");
    registry.add<PlayerBadge>("PlayerBadge");

    registry.add_table("titles", title_rows);
    registry.add_table("pieced_banners", pieced_banner_rows);
}

}  // namespace razmgah
