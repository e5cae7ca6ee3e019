// Titles and player banners: the panels that choose them, and what shows the choice.
#pragma once

#include <array>

#include "platform/drawing/sprite.hpp"
#include "platform/scene/component.hpp"
#include "rewards/catalogue.hpp"
#include "shell/keys/profile.hpp"

namespace razmgah {

class AudioSource;
class Image;
class Text;

// Of banners 1 and 2.
inline constexpr std::pair<IntKey, int> banner_prices[sold_banners] = {{keys::coin, 300}, {keys::gem, 50}};

// The entries of a panel from which one thing is chosen. Entry 0 is always there to choose, so it has no looks.
template <std::size_t unlockable>
class ChoicePanel : public Component {
public:
    std::array<Ref<SceneObject>, unlockable> owned_looks, locked_looks;  // from entry 1
    std::array<Ref<Text>, unlockable + 1> labels;
    std::array<Ref<SceneObject>, unlockable + 1> marks;  // only the chosen entry's is shown

protected:
    template <class T>
    static void describe_entries(Schema<T>& schema);
    void show_owned(int entry);
    // A number that is no entry changes nothing.
    void show_chosen(int chosen);
};

// The titles panel. It shows nothing of the save until InitiateOnStart is called.
class nickname : public ChoicePanel<title_count> {
public:
    static void describe(Schema<nickname>& schema);

    void OnStart();
    // It tests nothing: an entry's locked look covers its select button.
    void nickset(int title);
};

// The banner panel, which works like the titles panel and also sells two banners.
class banner : public ChoicePanel<banner_count - 1> {
public:
    static void describe(Schema<banner>& schema);

    void update() override;

    void OnStart();
    void bannerset(int number);

    int coin = 0;  // the counts in the last frame
    int gem = 0;
    Ref<AudioSource> successnd, errorsnd;

private:
    void buy(int number);
};

// Shows the player's own banner.
class Bannershower : public Component {
public:
    static void describe(Schema<Bannershower>& schema);

    void start() override { resetting(); }
    void resetting();

    std::string type;  // "sprite" if BANNERPLACE has a SpriteRenderer; otherwise it has an Image
    Ref<SceneObject> BANNERPLACE;
    std::vector<Sprite> skin;  // by banner
};

// Shows anybody's banner and title.
class PlayerBadge : public Component {
public:
    static void describe(Schema<PlayerBadge>& schema);

    void start() override { late_update(); }
    void late_update() override;

    int banner_number = 0;
    int title_number = 0;
    bool own = false;  // takes both numbers from the save
    Ref<Image> picture;
    Ref<Text> title;

private:
    int pictured_ = -1;
};

}  // namespace razmgah
