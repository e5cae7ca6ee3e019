// The small components that show who is selected.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/binding.hpp"

namespace razmgah {

// Hides the selected hero's entry.
class HERO_CMP : public Component {
public:
    static void describe(Schema<HERO_CMP>& schema);

    void start() override;

    std::vector<Ref<SceneObject>> hero;
};

// Puts a model of the selected hero on a stand.
class playershow : public Component {
public:
    static void describe(Schema<playershow>& schema);

    void start() override;

    std::vector<Template> skin;  // by hero
    Ref<SceneObject> newpos;     // the stand
    float rot = 0;               // degrees about the vertical axis: at 180 the model faces left
    int skinshow = 0;            // the hero shown
    Ref<SceneObject> model;
};

// Keeps its object only for one hero.
class UI_HERO : public Component {
public:
    static void describe(Schema<UI_HERO>& schema);

    void start() override;

    int heroid = 0;
};

// Gives its object's image the selected hero's colour.
class color_ON_PLAYER : public Component {
public:
    void start() override;
};

// The four above look only once. This keeps a copy of a template below it, made anew whenever the selection changes.
class FollowSelectedHero : public Component {
public:
    static void describe(Schema<FollowSelectedHero>& schema);

    void start() override { update(); }
    void update() override;

    Template view;

private:
    std::optional<int> shown_;
    Ref<SceneObject> copy_;
};

}  // namespace razmgah
