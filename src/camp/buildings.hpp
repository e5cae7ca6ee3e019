// The camp's five buildings. Each is raised a level at a time with wood, cloth and stone, and each step gives coins
// or unlocks something in the shops. The main hall paces the others: a workshop's step needs the hall at a level, and
// the hall rises only once the workshops stand where its table says.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/audio/audio_source.hpp"
#include "platform/scene/binding.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/key.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace razmgah {

class Scene;

enum class CampSite { hall, blacksmith, tailor, hunter, magic };

// The level of that building; the magic building's is kept apart from the count of sorcerers killed.
IntKey camp_level_key(CampSite site);

// True while the scene holds a living fighter: nothing is sold or built while none is found.
bool fighter_present(const Scene& scene);

// One step, from one level to the next.
struct CampStep {
    int wood, cloth, stone;
    int hall;                      // the main hall's level that it needs; 0 for none
    int coins;                     // given, or else
    std::string_view reward = {};  // the key written `owned`
};

// The part that every building's panel shares: its cached counts, its upgrade buttons, its panels of what the next
// step costs and its marks of the rewards earned.
class CampBuilding : public Component {
public:
    static constexpr int top_level = 8;

    template <class T>
    static void describe_building(Schema<T>& schema, int first_level);

    void start() override;
    void update() override;

    // Shows the level and what the next step costs.
    virtual void materialneed();
    // Marks every reward earned so far.
    void rewardshower();
    // The step from level `from` to the next. Refused unless the building stands at `from`.
    void step(int from);

    int level() const;

    int woodcounter = 0, clotcounter = 0, stonecounter = 0, hallcounter = 0;  // as of this frame
    Ref<Text> SATH;                                                           // the level
    Ref<Text> wood, cloth, stone, mainhall;
    Ref<AudioSource> DONE, NOTDONE;
    // By the level that each step starts from: its button, the mark of its reward and the panel of its costs
    // (matneedTO<from + 1>).
    std::array<Ref<SceneObject>, top_level> CAMPUPBTN, rew, matneed;

protected:
    virtual CampSite site() const = 0;
    virtual int first_level() const { return 0; }
    // The steps from first_level() on.
    virtual std::span<const CampStep> steps() const = 0;
    // Whether the step from that level is offered now.
    virtual bool offered(int from) const { return from >= first_level() && from < top_level; }
    virtual void after_step(int from);
    // Writes on the panel of a step's costs whatever else that step asks for.
    virtual void write_asks(const SceneObject& /*panel*/, int /*from*/) const {}
    void show_counts();

private:
    bool affordable(const CampStep& step) const;
    void write_costs();
};

class blacksmith_camp final : public CampBuilding {
public:
    static const std::array<CampStep, 8> table;
    static void describe(Schema<blacksmith_camp>& schema) { describe_building(schema, 0); }

protected:
    CampSite site() const override { return CampSite::blacksmith; }
    std::span<const CampStep> steps() const override { return table; }
};

class tailor_camp final : public CampBuilding {
public:
    static const std::array<CampStep, 8> table;
    static void describe(Schema<tailor_camp>& schema) { describe_building(schema, 0); }

protected:
    CampSite site() const override { return CampSite::tailor; }
    std::span<const CampStep> steps() const override { return table; }
};

// The hall: its bar fills as the other buildings reach the levels that its present level asks of them.
class mainhall_camp final : public CampBuilding {
public:
    static const std::array<CampStep, 7> table;
    // For hall levels 1 to 7: the blacksmith, tailor, hunter and magic building levels asked for (-1: not asked) and
    // what each adds to the bar, the magic building's apart.
    struct Gate {
        std::array<int, 4> levels;
        float each, magic;
    };
    static const std::array<Gate, 7> gates;

    static void describe(Schema<mainhall_camp>& schema);

    void start() override;
    void on_enable() override;
    void update() override;

    // Works out the bar; the panel calls it when it opens.
    void ONSTART();

    float adds = 0;
    Ref<Image> mainhall_LEVEL;  // the bar

protected:
    CampSite site() const override { return CampSite::hall; }
    int first_level() const override { return 1; }
    std::span<const CampStep> steps() const override { return table; }
    bool offered(int from) const override;
    void after_step(int from) override;
    // The levels that the other buildings must stand at.
    void write_asks(const SceneObject& panel, int from) const override;
};

// The hunter and the magic building also ask, at each level from 1 to 7, for so many kills of a kind.
struct KillChallenge {
    int target;
    std::string_view text;
};

class KillCampBuilding : public CampBuilding {
public:
    static constexpr std::string_view last_level_text = "سطح به آخر رسیده است";

    template <class T>
    static void describe_kill_building(Schema<T>& schema);

    void start() override;
    void materialneed() override;

    std::array<int, 7> ch{};   // the kills of levels 1 to 7, as read when the panel opened
    Ref<Image> CH1_LEVEL;      // the kill bar
    Ref<Text> CH1_COUNT;       // "kills/target" beside it
    Ref<Text> pictxt;          // what the challenge asks for
    Ref<SceneObject> killbar;  // the whole bar, shown at levels 1 to 7
    float fill = 0;            // the bar's, kept within 0 to 1

protected:
    virtual std::span<const KillChallenge> challenges() const = 0;
    virtual IntKey kills_key(int building_level) const = 0;
    virtual TextKey shown_key(int building_level) const = 0;
    bool offered(int from) const override;
    void after_step(int from) override;

private:
    void set_fill(float value);
};

class hunter_camp final : public KillCampBuilding {
public:
    static const std::array<CampStep, 8> table;
    static const std::array<KillChallenge, 7> kills;
    static void describe(Schema<hunter_camp>& schema) { describe_kill_building(schema); }

protected:
    CampSite site() const override { return CampSite::hunter; }
    std::span<const CampStep> steps() const override { return table; }
    std::span<const KillChallenge> challenges() const override { return kills; }
    IntKey kills_key(int building_level) const override;
    TextKey shown_key(int building_level) const override;
};

// Also grants the fighter's skills by its level, whenever its panel opens.
class magic_camp final : public KillCampBuilding {
public:
    static const std::array<CampStep, 8> table;
    static const std::array<KillChallenge, 7> kills;
    static void describe(Schema<magic_camp>& schema) { describe_kill_building(schema); }

    void start() override;

protected:
    CampSite site() const override { return CampSite::magic; }
    std::span<const CampStep> steps() const override { return table; }
    std::span<const KillChallenge> challenges() const override { return kills; }
    IntKey kills_key(int building_level) const override;
    TextKey shown_key(int building_level) const override;
};

template <class T>
void CampBuilding::describe_building(Schema<T>& schema, int first_level) {
    schema.field("SATH", &CampBuilding::SATH);
    schema.field("DONE", &CampBuilding::DONE);
    schema.field("NOTDONE", &CampBuilding::NOTDONE);
    schema.field("woodcounter", &CampBuilding::woodcounter);
    schema.field("clotcounter", &CampBuilding::clotcounter);
    schema.field("stonecounter", &CampBuilding::stonecounter);
    schema.field("hallcounter", &CampBuilding::hallcounter);
    schema.field("wood", &CampBuilding::wood);
    schema.field("cloth", &CampBuilding::cloth);
    schema.field("stone", &CampBuilding::stone);
    schema.field("mainhall", &CampBuilding::mainhall);
    for (int from = first_level; from < top_level; ++from) {
        const auto at = std::size_t(from);
        schema.template field_at<Ref<SceneObject>>(numbered("CAMPUPBTN{}", from),
                                                   [at](T& self) { return &self.CAMPUPBTN[at]; });
        schema.template field_at<Ref<SceneObject>>(numbered("rew{}", from), [at](T& self) { return &self.rew[at]; });
        schema.template field_at<Ref<SceneObject>>(numbered("matneedTO{}", from + 1),
                                                   [at](T& self) { return &self.matneed[at]; });
        schema.operation(numbered("LVL{}TO", from) + std::to_string(from + 1), [from](T& self) { self.step(from); });
    }
    schema.operation("materialneed", [](T& self) { self.materialneed(); });
    schema.operation("rewardshower", [](T& self) { self.rewardshower(); });
}

template <class T>
void KillCampBuilding::describe_kill_building(Schema<T>& schema) {
    describe_building(schema, 0);
    schema.fields("ch{}k", &KillCampBuilding::ch, 1);
    schema.field("CH1_LEVEL", &KillCampBuilding::CH1_LEVEL);
    schema.field("CH1_COUNT", &KillCampBuilding::CH1_COUNT);
    schema.field("pictxt", &KillCampBuilding::pictxt);
    schema.field("killbar", &KillCampBuilding::killbar);
    schema.field("fill", &KillCampBuilding::fill);
}

}  // namespace razmgah
