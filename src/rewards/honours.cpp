/*
 * Shows which titles and banners the player owns, stores the chosen ones and draws them. The save
 * is the only link between the parts: the panels write a choice there and then run OnStart, which
 * reads everything back and redraws the entries. A Bannershower reads the save only when it starts
 * or is told to, so the banner panel has to call it after a change. A PlayerBadge with own set
 * reads it every frame and needs no call.
 */
#include "rewards/honours.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/drawing/art.hpp"
#include "platform/drawing/sprite_renderer.hpp"
#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/keys/rewards.hpp"
#include "shell/widgets.hpp"

namespace razmgah {
namespace {

// Sold banners are owned by a bought flag, the others by a full count of pieces. Pieces are
// numbered from 1 after the sold banners, so with two sold, banner 5 looks at the pieces of number
// 3.
bool owns_banner(const SaveStore& save, int number) {
    if (number <= sold_banners) return save.get(keys::banner_bought(number));
    return save.get(keys::banner_pieces(number - sold_banners)) >= pieces_per_banner;
}

}  // namespace

template <std::size_t unlockable>
template <class T>
void ChoicePanel<unlockable>::describe_entries(Schema<T>& schema) {
    schema.field("owned_looks", &ChoicePanel::owned_looks);
    schema.field("locked_looks", &ChoicePanel::locked_looks);
    schema.field("labels", &ChoicePanel::labels);
    schema.field("marks", &ChoicePanel::marks);
    // Both names run the derived panel's OnStart, which is why T is needed here.
    schema.operation("InitiateOnStart", &T::OnStart);
    schema.operation("OnStart", &T::OnStart);
}

template <std::size_t unlockable>
void ChoicePanel<unlockable>::show_owned(int entry) {
    // Entry 0 has no looks, so entry 1 is at index 0. Passing 0 would index out of range.
    owned_looks[std::size_t(entry - 1)].activate();
    locked_looks[std::size_t(entry - 1)].deactivate();
}

template <std::size_t unlockable>
void ChoicePanel<unlockable>::show_chosen(int chosen) {
    if (chosen < 0 || chosen > int(unlockable)) return;
    // Goes through every entry, 0 included, so that the mark of the earlier choice is taken off.
    for (std::size_t entry = 0; entry <= unlockable; ++entry) {
        const bool is_chosen = int(entry) == chosen;
        label_choice(labels[entry], is_chosen);
        marks[entry].set_active(is_chosen);
    }
}

void nickname::describe(Schema<nickname>& schema) {
    describe_entries(schema);
    // The last argument is the first number in the names: nick_rew1 is the look of entry 1, while
    // nick0txt is the label of entry 0.
    schema.fields("nick_rew{}", &nickname::owned_looks, 1);
    schema.fields("nick{}lock", &nickname::locked_looks, 1);
    schema.fields("nick{}txt", &nickname::labels, 0);
    schema.operation("nickset", &nickname::nickset);
}

void nickname::OnStart() {
    for (int title = 1; title <= title_count; ++title) {
        if (save().get(keys::title_unlocked(title))) show_owned(title);
    }
    show_chosen(save().get(keys::title));
}

void nickname::nickset(int title) {
    // Must come before OnStart, which takes the choice from the save.
    save().set(keys::title, title);
    OnStart();
}

void banner::describe(Schema<banner>& schema) {
    describe_entries(schema);
    schema.field("coin", &banner::coin);
    schema.field("gem", &banner::gem);
    // banner_count includes banner 0, which has no looks. With two sold banners, banner 2 is
    // bannerp2 and banner 3 is banner_rew1.
    for (int number = 1; number < banner_count; ++number) {
        const bool sold = number <= sold_banners;
        schema.field_at<Ref<SceneObject>>(
            sold ? numbered("bannerp{}", number) : numbered("banner_rew{}", number - sold_banners),
            [number](banner& self) { return &self.owned_looks[std::size_t(number - 1)]; });
        // Only sold banners get a buying operation, which keeps the number passed to buy within
        // banner_prices.
        if (sold) schema.operation(numbered("banner{}buying", number), [number](banner& self) { self.buy(number); });
    }
    schema.fields("banner{}lock", &banner::locked_looks, 1);
    schema.fields("banner{}txt", &banner::labels, 0);
    schema.field("successnd", &banner::successnd);
    schema.field("errorsnd", &banner::errorsnd);
    schema.operation("bannerset", &banner::bannerset);
}

void banner::update() {
    coin = save().get(keys::coin);
    gem = save().get(keys::gem);
}

void banner::OnStart() {
    for (int number = 1; number < banner_count; ++number) {
        if (owns_banner(save(), number)) show_owned(number);
    }
    show_chosen(save().get(keys::banner));
}

void banner::bannerset(int number) {
    save().set(keys::banner, number);
    OnStart();
    for (Bannershower* shower : scene().find_all<Bannershower>()) shower->resetting();
}

void banner::buy(int number) {
    const auto& [currency, price] = banner_prices[number - 1];
    // A balance equal to the price is enough: 300 coins buy banner 1.
    if (save().get(currency) < price) {
        play(errorsnd);
        return;
    }
    save().add(currency, -price);
    save().set(keys::banner_bought(number), true);
    play(successnd);
    // Redraws the banner as owned. Buying does not choose it, as keys::banner is left alone.
    OnStart();
}

void Bannershower::describe(Schema<Bannershower>& schema) {
    schema.field("type", &Bannershower::type);
    schema.field("BANNERPLACE", &Bannershower::BANNERPLACE);
    schema.field("skin", &Bannershower::skin);
    schema.operation("resetting", &Bannershower::resetting);
}

void Bannershower::resetting() {
    const auto chosen = std::size_t(save().get(keys::banner));
    // A negative choice becomes a huge index and is caught here too. The place then stays as it
    // was.
    if (!BANNERPLACE || chosen >= skin.size()) return;
    if (type == "sprite") {
        if (auto* renderer = BANNERPLACE->get<SpriteRenderer>()) renderer->sprite = skin[chosen];
    } else if (auto* image = BANNERPLACE->get<Image>()) {
        image->sprite = skin[chosen];
    }
    // Comes last, so the place appears with its new picture already set.
    BANNERPLACE.activate();
}

void PlayerBadge::describe(Schema<PlayerBadge>& schema) {
    schema.field("banner_number", &PlayerBadge::banner_number);
    schema.field("title_number", &PlayerBadge::title_number);
    schema.field("own", &PlayerBadge::own);
    schema.field("picture", &PlayerBadge::picture);
    schema.field("title", &PlayerBadge::title);
}

void PlayerBadge::late_update() {
    if (own) {
        banner_number = save().get(keys::banner);
        title_number = save().get(keys::title);
    }
    show_text(title, title_name(title_number));
    // The art is looked up only when the number changes, or again on each call while the picture
    // has no sprite.
    if (picture && (!picture->sprite || pictured_ != banner_number)) {
        picture->sprite = engine().art().find(banner_sprite(banner_number));
        pictured_ = banner_number;
    }
}

}  // namespace razmgah
