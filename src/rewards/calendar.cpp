/*
 * Pays the next day's prize on a claim and shows how far the player has come. The saved reward_day
 * counts the days claimed, so it is also the index of the next prize in calendar_days. RewClick
 * works from the copy in a, which Onstart must have read first.
 */
#include "rewards/calendar.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {
namespace {

constexpr int day_count = int(std::size(calendar_days));

}  // namespace

reward_daily::reward_daily() : ClaimButton(keys::last_daily_reward, 5000, "دریافت") {}

void reward_daily::describe(Schema<reward_daily>& schema) {
    describe_clock(schema);
    schema.field("a", &reward_daily::a);
    schema.field("donegreen", &reward_daily::donegreen);
    schema.field("next_marks", &reward_daily::next_marks);
    schema.field("Gold", &reward_daily::Gold);
    schema.operation("RewClick", &reward_daily::RewClick);
    schema.operation("Onstart", &reward_daily::Onstart);
}

void reward_daily::start() {
    start_clock();
    Onstart();
}

void reward_daily::RewClick() {
    claim();
    // With 4 days claimed, a is 4 and pays calendar_days[4], the fifth day's 25 coins. At 30
    // nothing is paid and the counter stays.
    if (a >= 0 && a < day_count) {
        save().add(calendar_days[a].counter, calendar_days[a].amount);
        save().add(keys::reward_day);
    }
    play(Gold);
    // Reads the raised counter back into a; otherwise the next claim would pay the same day again.
    Onstart();
}

void reward_daily::Onstart() {
    a = save().get(keys::reward_day);
    for (std::size_t day = 0; day < next_marks.size(); ++day) next_marks[day].set_active(int(day) == a);
    if (a > day_count) return;
    for (std::size_t day = 0; int(day) < a && day < donegreen.size(); ++day) {
        if (donegreen[day]) donegreen[day]->object().activate();
    }
}

}  // namespace razmgah
