/*
 * Stages small scenes written as YAML text and checks what becomes of them: start and destroy
 * order, routines, pauses, scene changes, parenting, templates, name lookup, wired actions and
 * load errors. Content fills a Probe through the names it describes, and the tests read its fields
 * back. Probes also write to one shared diary as they start. Tests step the frames themselves, so
 * a change put off to the end of a frame can be seen before and after it happens.
 */
#include "platform/content/content.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/wired_event.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Object names in the order in which start() ran. It outlives the fixtures, so their constructor
// has to empty it for the next test.
std::vector<std::string> diary;

class Probe : public Component {
public:
    static void describe(Schema<Probe>& schema) {
        schema.field("count", &Probe::count);
        schema.field("label", &Probe::label);
        schema.field("other", &Probe::other);
        schema.field("others", &Probe::others);
        schema.field("next", &Probe::next);
        schema.field("on_start", &Probe::on_start);
        schema.field("on_end", &Probe::on_end);
        schema.operation("add", &Probe::add);
    }

    // The name is written before the event fires, so an object started by one of these actions is
    // listed after this one.
    void start() override {
        diary.push_back(object().name());
        on_start.fire();
    }
    void update() override { ++frames; }
    void on_destroy() override { on_end.fire(); }
    void add(int amount) { count += amount; }

    // Counts after a first wait, calls back, and counts again after a second wait of the same
    // length. The callback is taken by value because the coroutine then keeps its own copy while
    // suspended; a reference to the caller's temporary lambda would dangle after the first wait.
    TimedRoutine count_twice(
        TimedRoutine::Wait wait, std::function<void()> between = [] {}) {
        co_await wait;
        ++count;
        between();
        co_await wait;
        ++count;
    }

    int count = 0;
    int frames = 0;
    std::string label;
    Ref<Probe> other;
    std::vector<Ref<Probe>> others;
    SceneName next;
    WiredEvent on_start, on_end;
};

class SceneTest : public Stage {
protected:
    SceneTest() {
        diary.clear();
        registry.add<Probe>("Probe");
    }
};

TEST_F(SceneTest, StartRunsInFileOrderAndWaitsForActivation) {
    stage(R"(
- {name: A, Probe: {}, children: [{name: Child, Probe: {enabled: false}}]}
- {name: Late, active: false, tag: late, Probe: {}}
- {name: B, Probe: {}})");
    run_frames(2);
    EXPECT_THAT(diary, ElementsAre("A", "Child", "B"));
    EXPECT_EQ(get<Probe>("Child").frames, 0);
    EXPECT_EQ(scene().find_tagged("late"), nullptr);

    // Switched on, off and on again, Late is still listed once: a later activation does not run
    // start() again.
    for (const bool active : {true, false, true}) object("Late").set_active(active);
    // With A inactive its Child drops out of searches too, so the first Probe found in file order
    // is Late's, ahead of B's.
    object("A").deactivate();
    EXPECT_THAT(diary, ElementsAre("A", "Child", "B", "Late"));
    EXPECT_EQ(scene().find<Probe>(), scene().find_tagged<Probe>("late"));
}

TEST_F(SceneTest, DestroyingWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    add_templates("ghost: {Probe: {}}");
    stage(R"(
- {name: A, tag: a, Probe: {on_end: [destroy B, spawn ghost in .]}}
- {name: B, Probe: {}}
- {name: Watcher, Probe: {other: B}})");
    // The object stays findable until the frame ends. Its on_end then takes B along, and the ghost
    // spawned inside A goes down with it, which leaves the Watcher's Probe as the single one.
    object("A").destroy();
    EXPECT_NE(scene().find_tagged("a"), nullptr);
    run_frames(1);
    EXPECT_EQ(scene().find_tagged("a"), nullptr);
    EXPECT_FALSE(get<Probe>("Watcher").other);
    EXPECT_EQ(scene().find_all<Probe>().size(), 1);
}

TEST_F(SceneTest, RoutinesOutliveDisablingButNotTheirObject) {
    // Disabling the component lets the second count come, so 2. Deactivating the object ends the
    // routine for good, even when it is activated again at once, so 1.
    const std::pair<std::function<void(Probe&)>, int> cases[] = {
        {[](Probe& probe) { probe.set_enabled(false); }, 2},
        {[](Probe& probe) { probe.object().deactivate(), probe.object().activate(); }, 1},
    };
    for (const auto& [interrupt, expected] : cases) {
        stage("- {name: A, Probe: {}}");
        Probe& probe = the<Probe>();
        probe.count_twice(seconds(0.4F), [&, interrupt = interrupt] { interrupt(probe); });
        // The wait of 0.4 s ends on the 24th frame, as 24 steps of 1/60 s make 0.4 s; after 23
        // frames nothing may be counted yet.
        run_frames(23);
        EXPECT_EQ(probe.count, 0);
        run_frames(1);
        EXPECT_EQ(probe.count, 1);
        run(1);
        EXPECT_EQ(probe.count, expected);
    }
    the<Probe>().count_twice(seconds(100));
    stage("[]");
    EXPECT_EQ(engine.routines().waiting(), 0);
}

TEST_F(SceneTest, APauseHoldsGameTimeOnlyAndAStallIsNotCaughtUp) {
    stage("[{name: Game, Probe: {}}, {name: Real, Probe: {}}]");
    get<Probe>("Game").count_twice(seconds(1));
    get<Probe>("Real").count_twice(real_seconds(1));
    clock().time_scale = 0;
    run(2);
    EXPECT_EQ(get<Probe>("Real").count, 2);
    clock().time_scale = 1;
    // One frame that claims 60 s adds less than a second of game time, or Game's first wait would
    // have ended here.
    engine.run_frame(60);
    EXPECT_EQ(get<Probe>("Game").count, 0);
}

TEST_F(SceneTest, LoadingKeepsSurvivorsAndIgnoresUnknownNames) {
    stage("[{name: Other}]", "other");
    stage("[{name: Keeper, Probe: {}}, {name: Plain, Probe: {}}]");
    object("Keeper").survive_scene_loads();

    const LogCapture log;
    engine.scenes().load("othr");
    run_frames(1);
    EXPECT_EQ(scene().name(), "stage");
    EXPECT_TRUE(log.contains("did you mean \"other\""));

    const auto load = engine.scenes().load_async("other");
    run_frames(2);
    EXPECT_FLOAT_EQ(load->progress, 0.9F);
    run_frames(1);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(scene().name(), "other");
    EXPECT_THAT(scene().find_all<Probe>(), ElementsAre(&get<Probe>("Keeper")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    stage("[{name: Deck, at: [3, 1], scale: [-2, 2]}, {name: Rider, at: [5, 5], scale: [-1, 1]}]");
    object("Rider").set_parent(&object("Deck"));
    // Seen from the Deck, Rider lies at ((5 - 3) / -2, (5 - 1) / 2) = (-1, 2); its scale is
    // divided by the Deck's in the same way and multiplied back on leaving.
    EXPECT_EQ(object("Rider").position, (Vec2{-1, 2}));
    object("Rider").set_parent(nullptr);
    EXPECT_EQ(object("Rider").position, (Vec2{5, 5}));
    EXPECT_TRUE(same(object("Rider").scale, {-1, 1}));
}

TEST_F(SceneTest, TemplatesExtendTakeParametersAndRepeat) {
    registry.add_table("fruit", [] { return std::vector<TableRow>{{{"kind", "fig"}}, {{"kind", "date"}}}; });
    add_templates(R"(
test_row:
  params: {title: none, number: 0}
  Probe: {label: a $(title), count: $number, other: Cell}
  children: [{name: Cell, Probe: {count: 1}}]
test_big_row:
  params: {title: , place: 0}
  use: test_row
  with: {title: $title, number: $((place + 1) * 10)}
  edit: {Cell: {Probe: {count: $place}}})");
    // For the second table row $index is 1 and $kind is date, so number becomes (1 + 1) * 10 = 20,
    // and the title passes through both templates to give "a date".
    stage(R"(
- name: Board
  Probe: {others: {all: Row/Cell}}
  children: [{name: Row, repeat: fruit, use: test_big_row, with: {title: $kind, place: $index}}])");

    const auto& cells = get<Probe>("Board").others;
    ASSERT_EQ(cells.size(), 2);
    const Probe& second = *cells[1]->object().parent()->get<Probe>();
    EXPECT_EQ(second.label, "a date");
    EXPECT_EQ(second.count, 20);
    EXPECT_EQ(second.other, cells[1]);
    EXPECT_EQ(cells[1]->count, 1);
}

// A name is looked for below the object, then below each object above it in turn, nearest first.
TEST_F(SceneTest, ANameFindsTheNearestObjectOfThatName) {
    stage(R"(
- name: Far
  Probe: {label: far}
  children: [{name: Cell, Probe: {label: far cell}}]
- name: Near
  children:
    - name: Deep
      Probe: {label: deep}
      children:
        - {name: Asker, Probe: {other: Deep, others: {all: Cell}}}
        - {name: Lister, Probe: {others: [Cell, Far/Cell, Deep]}}
    - {name: Cell, Probe: {label: near cell}}
    - {name: Side, children: [{name: Cell, Probe: {label: side cell}}]})");

    const auto labels = [](const std::vector<Ref<Probe>>& probes) {
        std::vector<std::string> found;
        for (const auto& probe : probes) found.push_back(probe->label);
        return found;
    };
    EXPECT_EQ(get<Probe>("Asker").other->label, "deep");
    // The search climbs from Asker and ends at Near, the first level with a Cell below it. It
    // takes both of Near's cells and never gets as far as Far's.
    EXPECT_THAT(labels(get<Probe>("Asker").others), ElementsAre("near cell", "side cell"));
    EXPECT_THAT(labels(get<Probe>("Lister").others), ElementsAre("near cell", "far cell", "deep"));
}

TEST_F(SceneTest, WiredActionsRunInOrder) {
    // B gets 5 and then 2 more, while the add without an object name goes to A's own Probe. Both
    // changes reach B while it is still inactive; the last action starts it.
    stage(R"(
- {name: A, Probe: {on_start: [B:Probe.count = 5, [B:Probe.add 2, Probe.add 1], show B]}}
- {name: B, active: false, Probe: {}})");
    EXPECT_EQ(get<Probe>("A").count, 1);
    EXPECT_EQ(get<Probe>("B").count, 7);
    EXPECT_THAT(diary, ElementsAre("A", "B"));
}

TEST_F(SceneTest, FaultyContentNamesTheLineAndTheNearestName) {
    add_templates("test_loop: {use: test_loop}");
    // A case is pasted in as the second line of the scene, hence stage.yaml:2. The loop is
    // reported where its template stands instead.
    const std::pair<std::string, const char*> cases[] = {
        {"Prob: {}", R"(stage.yaml:2: unknown component "Prob"; did you mean "Probe"?)"},
        {"Probe: {cont: 1}", R"(stage.yaml:2: unknown Probe field "cont"; did you mean "count"?)"},
        {"Probe: {other: Thin}", R"(stage.yaml:2: unknown object "Thin"; did you mean "Thing"?)"},
        {"Probe: {on_end: Probe.ad 1}", R"(stage.yaml:2: unknown Probe operation "ad"; did you mean "add"?)"},
        {"Probe: {on_end: Probe.add}", "stage.yaml:2: add needs an argument"},
        {"Probe: {on_end: Probe.count = x}", "stage.yaml:2: expected a whole number"},
        {"Probe: {next: stag}", R"(stage.yaml:2: unknown scene "stag"; did you mean "stage"?)"},
        {"use: test_loop", "templates.yaml:1: \"test_loop\" uses itself"},
    };
    for (const auto& [line, complaint] : cases) {
        const auto load = [this, line = line] { stage("- name: Thing\n  " + line); };
        EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace razmgah
