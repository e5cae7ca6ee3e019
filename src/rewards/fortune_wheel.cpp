/*
 * Runs a spin and pays out the piece it lands on. spin hooks its handlers to the wheel and sets it
 * going; when the wheel stops, grant finds the counter by the piece's label, and pay adds to the
 * save, shows the prize and fires on_won. spin does not start the wait itself.
 */
#include "rewards/fortune_wheel.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/picker_wheel.hpp"
#include "platform/ui/text.hpp"
#include "rewards/catalogue.hpp"
#include "shell/keys/camp.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/rewards.hpp"

namespace razmgah {
namespace {

// Labels are compared exactly, case included, and a piece whose label is neither here nor
// banner_label gives nothing.
constexpr std::pair<std::string_view, IntKey> counters_by_label[] = {
    {"Gold", keys::coin}, {"wood", keys::wood}, {"cloth", keys::cloth}, {"stone", keys::stone}};
constexpr std::string_view banner_label = "banner1";
constexpr int coins_for_spare_piece = 10;

}  // namespace

fortunewheel::fortunewheel() : ClaimButton(keys::last_wheel_spin, 5000, "چرخاندن") {}

void fortunewheel::describe(Schema<fortunewheel>& schema) {
    describe_clock(schema);
    schema.field("wheel", &fortunewheel::wheel);
    schema.field("Gold", &fortunewheel::Gold);
    schema.field("prize_picture", &fortunewheel::prize_picture);
    schema.field("prize_amount", &fortunewheel::prize_amount);
    schema.field("coin_picture", &fortunewheel::coin_picture);
    schema.field("on_won", &fortunewheel::on_won);
    schema.operation("WheelClick", &fortunewheel::WheelClick);
    schema.operation("spin", &fortunewheel::spin);
}

void fortunewheel::spin() {
    if (!wheel) return;
    wheel->on_spin_start = [] { log_debug("spin start"); };
    // The wheel calls this later, when the button may be gone, hence the test of the Ref.
    wheel->on_spin_end = [self = Ref(this)](const WheelPiece& piece) {
        if (self) self->grant(piece);
    };
    wheel->spin();
}

void fortunewheel::grant(const WheelPiece& piece) {
    for (const auto& [label, counter] : counters_by_label) {
        if (piece.label == label) pay(counter, piece.amount, piece.icon);
    }
    if (piece.label != banner_label) return;
    // The piece's own amount is not used for banners: a win adds one piece until the count reaches
    // pieces_per_banner. From then on it pays 10 coins, with the coin picture in place of the
    // piece's icon.
    if (save().get(keys::wheel_banner_pieces) < pieces_per_banner) {
        pay(keys::wheel_banner_pieces, 1, piece.icon);
    } else {
        pay(keys::coin, coins_for_spare_piece, coin_picture);
    }
}

void fortunewheel::pay(const IntKey& counter, int amount, Sprite picture) {
    save().add(counter, amount);
    play(Gold);
    if (prize_picture) prize_picture->sprite = picture;
    show_number(prize_amount, amount);
    on_won.fire();
}

void pieceinventory::describe(Schema<pieceinventory>& schema) {
    schema.field("bannerpiece", &pieceinventory::bannerpiece);
    schema.operation("OnStart", &pieceinventory::OnStart);
}

void pieceinventory::OnStart() {
    show_text(bannerpiece, fmt::format("دارایی : {}", save().get(keys::wheel_banner_pieces)));
}

}  // namespace razmgah
