/*
 * Puts controls on a canvas from YAML, feeds in fingers, keys, wheel turns and typed text, and
 * checks rectangles, events, visible texts and painted area. Input is handed over between frames
 * and reaches the controls when the next frame runs, which is why the helper that reads a Witness
 * runs a frame first. Rectangles are in design units, with y growing downwards, and can be asked
 * for straight after a change. Painters that draw nothing stand in for the screen and add up what
 * they are given.
 */
#include "platform/ui/ui.hpp"

#include "platform/text/fonts.hpp"
#include "platform/ui/box.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text_field.hpp"
#include "support/stage.hpp"

namespace razmgah {
namespace {

using testing::ElementsAre;

// Writes down what happens to its control.
class Witness : public Component {
public:
    static void describe(Schema<Witness>& schema) { schema.operation("note", &Witness::note); }

    void on_pointer_down() override { note("down"); }
    void on_pointer_up() override { note("up"); }
    void note(std::string_view what) { seen.append(what).append(" "); }

    std::string seen;
};

// Adds up the area that is painted, and where its centre lies.
struct InkMeter : Painter {
    // Half the determinant of two edges is a triangle's area, and the tint's alpha weighs it. The
    // placement is left out, so sizes and centres are in the control's own coordinates, with the
    // origin where the control has it.
    void triangles(Texture* /*texture*/, std::span<const TexturedPoint> points, const Affine& /*place*/,
                   const Paint& paint) override {
        for (std::size_t i = 0; i < points.size(); i += 3) {
            const Vec2 a = points[i].position, b = points[i + 1].position, c = points[i + 2].position;
            const float ink = std::abs(Affine{b - a, c - a}.determinant()) / 2 * paint.tint.a;
            area += ink;
            // The middle of a triangle times its ink; the sum divided by the area gives the centre
            // of all that was painted.
            moment += (a + b + c) / 3 * ink;
        }
    }
    void push_clip(const Rect& /*area*/) override {}
    void pop_clip() override {}
    Rect visible() const override { return {{}, {1280, 720}}; }
    float pixel_scale() const override { return 1; }

    float area = 0;
    Vec2 moment;
};

class UiTest : public Stage {
protected:
    UiTest() {
        registry.add<Witness>("Witness");
        add_templates(
            "test_button: {Box: {size: 100}, Image: {}, Button: {on_click: Witness.note click}, Witness: {}}");
        // Game time stands still in these tests, so pressing, gliding and typing have to work
        // while a game is paused.
        clock().time_scale = 0;
    }

    // The text goes directly behind "children:", so it has to begin with a line break and indented
    // items, or with a space and a list in brackets.
    void screen(const std::string& children) { stage("- name: Screen\n  Canvas: {}\n  children:" + children); }
    Rect rect(std::string_view name) const { return engine.ui().rect_of(object(name)).value(); }
    // Runs a frame, and gives what that control has seen since the last call.
    std::string seen(std::string_view name) {
        run_frames(1);
        return std::exchange(get<Witness>(name).seen, "");
    }
    // Both halves of the tap arrive before a frame runs, so a control must not miss a press this
    // short.
    void tap(Vec2 point) {
        input.finger_down(1, point);
        input.finger_up(1, point);
    }
    void strike(Scancode key) {
        input.key_down(key);
        input.key_up(key);
    }
    // A stick in the lower left corner, a button in the middle that also answers to the space key,
    // and a clear cover that starts inactive. The cover comes last in the file and so lies on top
    // once it is activated.
    void hud() {
        screen(R"(
  - {name: Stick, Box: {anchor: bottom_left, size: 200}, Joystick: {left_keys: [A], travel: 50}}
  - name: Jump
    use: test_button
    Button: {keys: [Space], input_name: Jump}
    children: [{name: Icon, Image: {}}]
  - {name: Cover, active: false, Image: {color: "#00000000"}})");
    }

    Input& input = engine.input();
    const Scancode space = scancode_named("Space").value();
    const Vec2 middle{640, 360};
};

TEST_F(UiTest, AnchorsFollowTheShapeOfTheScreen) {
    screen(R"(
  - {name: Corner, Box: {anchor: bottom_right, size: [100, 50], margin: [10, 20]}}
  - {name: Band, at: [0, 5], Box: {anchor: fill_top, size: [0, 60], margin: [30, 0, 10, 0]}}
  - {name: Grown, scale: 2, Box: {size: 100}, children: [{name: Whole, Canvas: {}}, {name: Same}]})");
    // The window keeps its shape and gets a design size at least 720 high and 1024 wide. At 2048
    // by 1536 a height of 720 would give a width of 960, so the width decides and the height
    // becomes 768; a square window becomes 1024 by 1024 for the same reason.
    const std::pair<Vec2, Vec2> cases[] = {{{1920, 1080}, {1280, 720}},
                                           {{2048, 1536}, {1024, 768}},
                                           {{2520, 1080}, {1680, 720}},
                                           {{800, 800}, {1024, 1024}}};
    for (const auto& [window, design] : cases) {
        engine.screen_size = window;
        // A canvas inside a control still covers the whole screen, untouched by the scale of 2
        // above it, while Same fills its parent's 100 units and is doubled to 200.
        EXPECT_EQ(rect("Whole"), (Rect{{}, design}));
        EXPECT_EQ(rect("Corner"), (Rect{design - Vec2{110, 70}, design - Vec2{10, 20}}));
        EXPECT_EQ(rect("Band"), (Rect{{30, 5}, {design.x - 10, 65}}));
        EXPECT_EQ(rect("Same"), Rect::around(design / 2, {200, 200}));
        EXPECT_LT(distance(engine.ui().to_screen(design), window), 0.01F);
    }
}

// On a screen too narrow for it, a panel keeps its shape and shrinks as a whole: what is on it stays in sight and in
// reach. Elsewhere the layout takes the shape that holds for the screen's width.
TEST_F(UiTest, ANarrowScreenShrinksWhatHasNoRoomAndReflowsTheRest) {
    screen(R"(
  - name: Panel
    Box: {size: [1200, 500], least: [1200, 500], margin: [12, 0]}
    children: [{name: Inside, use: test_button, Box: {anchor: bottom_left}}]
  - {name: Page, Box: {anchor: fill, margin: [32, 100, 32, 20], least: [1216, 0]}, children: [{name: Row, Box: {anchor: fill_top, size: [0, 50]}}]}
  - name: Aside
    Box: {anchor: top, size: [400, 60]}
    ReflowBox: {shapes: [{below: 1200, anchor: top_right, margin: 20}, {from: 1600, size: [600, 60]}]})");
    engine.screen_size = {1024, 768};
    run_frames(1);
    // The margins of 12 leave 1000 of 1024 units for a panel that needs 1200, so the whole panel
    // is drawn at 5/6 of its size.
    const float shrink = 1000.0F / 1200;
    EXPECT_LT(distance(rect("Panel").size(), Vec2{1200, 500} * shrink), 0.01F);
    EXPECT_LT(distance(rect("Panel").center(), Vec2{512, 384}), 0.01F);
    // Inside the panel the button's top edge lies at 500 - 100 = 400, a distance that shrinks
    // along with everything else.
    EXPECT_LT(distance(rect("Inside").min, rect("Panel").min + Vec2{0, 400} * shrink), 0.01F);
    tap(rect("Inside").center());
    EXPECT_EQ(seen("Inside"), "down up click ");
    // Here 1024 - 64 = 960 units must hold a page of at least 1216. The row is laid out 1216 wide
    // and then shrunk, height included.
    EXPECT_LT(distance(rect("Row").size(), Vec2{960, 50 * 960.0F / 1216}), 0.01F);
    // A width of 1024 is below 1200, so the first shape holds: right edge at 1024 - 20 = 1004 and
    // top at 20.
    EXPECT_EQ(rect("Aside"), (Rect{{604, 20}, {1004, 80}}));

    // At 1280 neither shape applies and the box keeps its own 400 units, centred at the top; from
    // 1600 on it is 600 wide. For the page 1280 - 64 = 1216 is just enough room, so nothing
    // shrinks.
    const std::pair<Vec2, Rect> wider[] = {{{1280, 720}, {{440, 0}, {840, 60}}}, {{1680, 720}, {{540, 0}, {1140, 60}}}};
    for (const auto& [window, aside] : wider) {
        engine.screen_size = window;
        run_frames(1);
        EXPECT_EQ(rect("Panel").size(), (Vec2{1200, 500}));
        EXPECT_EQ(rect("Row").size(), (Vec2{window.x - 64, 50}));
        EXPECT_EQ(rect("Aside"), aside);
    }
}

TEST_F(UiTest, StacksRunFromTheRightAndTakeTheSizeOfTheirActiveChildren) {
    screen(R"(
  - name: Stack
    Box: {anchor: top_left}
    Stack: {direction: row, spacing: 10, padding: 5}
    children:
      - {name: A, Box: {size: [100, 40]}}
      - {name: Hidden, active: false, Box: {size: 500}}
      - {name: B, Box: {size: [60, 20], anchor: bottom}}
      - {name: C, Box: {size: [100, 40]}})");
    // Three active children make 100 + 60 + 100, two gaps add 20 and the padding 10, so 290. The
    // inactive child takes neither width nor a gap.
    EXPECT_EQ(rect("Stack").size(), (Vec2{290, 50}));
    // The first child stands at the right end, 290 - 5 = 285, and the next one ends a gap further
    // left at 175. Being anchored to the bottom, B sits at the lower edge of the row.
    EXPECT_EQ(rect("A"), (Rect{{185, 5}, {285, 45}}));
    EXPECT_EQ(rect("B"), (Rect{{115, 25}, {175, 45}}));

    stage(R"([{name: Grid, Canvas: {}, Stack: {columns: 2}, children: [
        {repeat: 1..3, name: Cell$(item), Box: {anchor: fill_x, size: [0, 50]}}]}])");
    // The second cell fills the left half of the first row, because the first cell has the right
    // half; the third starts a new row on the right again.
    EXPECT_EQ(rect("Cell2"), (Rect{{0, 0}, {640, 50}}));
    EXPECT_EQ(rect("Cell3"), (Rect{{640, 50}, {1280, 100}}));
}

TEST_F(UiTest, WhateverStopsAFingerStopsAKeyAndLetsAHeldButtonUp) {
    // The objects are looked up when an obstacle runs, so these can be made before any screen
    // exists. Every round stages a new one, so no obstacle carries over into the next.
    const std::function<void()> obstacles[] = {
        [&] { object("Cover").activate(); },
        [&] { object("Jump").deactivate(); },
        [&] { get<Image>("Jump").blocks_touches = false; },
        [&] { get<Button>("Jump").interactable = false; },
    };
    for (const auto& obstruct : obstacles) {
        hud();
        strike(space);
        EXPECT_EQ(seen("Jump"), "down up click ");
        // The key is up again already, but the press came within this frame and still counts as
        // one for the game.
        EXPECT_TRUE(input.button_down("Jump"));

        input.finger_down(2, middle);
        EXPECT_EQ(seen("Jump"), "down ");
        obstruct();
        // The button under the finger is let go without a click, since nobody has lifted the
        // finger over it.
        EXPECT_EQ(seen("Jump"), "up ");

        input.finger_up(2, middle);
        strike(space);
        tap(middle);
        EXPECT_EQ(seen("Jump"), "");
        EXPECT_FALSE(input.button_down("Jump"));
    }
}

TEST_F(UiTest, FingersAndKeysWorkSideBySideUntilTheFocusIsLost) {
    hud();
    // The stick's box spans 0 to 200 across and 520 to 720 down, so its centre is (100, 620). A
    // touch 25 to the right is half of its travel of 50.
    input.finger_down(1, {125, 620});
    input.finger_down(2, middle);
    input.key_down(space);
    EXPECT_EQ(seen("Jump"), "down ");
    EXPECT_FLOAT_EQ(input.horizontal(), 0.5F);

    // The finger has left the stick's box but still steers it, and a pull far beyond the travel is
    // held at 1.
    input.finger_move(1, {900, 100});
    input.key_up(space);
    // Finger and key press the button together, which gave a single down. With the key let go the
    // finger still holds it, so there is no up yet.
    EXPECT_EQ(seen("Jump"), "");
    EXPECT_EQ(input.horizontal(), 1);
    EXPECT_FALSE(input.button_down("Jump"));

    input.release_all();
    EXPECT_EQ(seen("Jump"), "up ");
    EXPECT_EQ(input.horizontal(), 0);

    input.key_down(scancode_named("A").value());
    // The A key stays down throughout. The cover silences it, and it works again without a new
    // press once the cover is gone.
    for (const bool covered : {false, true, false}) {
        object("Cover").set_active(covered);
        run_frames(1);
        EXPECT_EQ(input.horizontal(), covered ? 0 : -1);
    }
}

TEST_F(UiTest, SlidingOffAButtonDoesNotClickAndAQuickBackKeyIsNotMissed) {
    hud();
    input.finger_down(1, middle);
    // The button reaches 50 to each side of the middle, so a release 80 away lies off it.
    input.finger_up(1, middle + Vec2{80, 0});
    strike(Scancode::escape);
    EXPECT_EQ(seen("Jump"), "down up ");
    // Pressed and released before the frame ran, the key still reads as pressed and held for that
    // one frame.
    EXPECT_TRUE(input.back_pressed() && input.back_held());
    run_frames(1);
    EXPECT_FALSE(input.back_pressed() || input.back_held());
}

TEST_F(UiTest, AListClipsGlidesAndCallsOffThePressThatDragsIt) {
    screen(R"(
  - name: List
    Box: {size: 300}
    Stack: {}
    ScrollView: {}
    children: [{repeat: 1..224, name: Row$(item), use: test_button, Text: {text: row $(item)}}])");
    // The list shows 210 to 510, three rows of 100. The fourth row would lie under this tap, but
    // it is clipped away and must not answer.
    tap({640, 550});
    EXPECT_EQ(seen("Row4"), "");
    input.finger_down(1, middle);
    // A shift of 6 still counts as a tap, while the 40 further down turn the press into a drag
    // that ends without a click.
    input.finger_up(1, middle + Vec2{0, -6});
    EXPECT_EQ(seen("Row2"), "down up click ");

    input.finger_down(1, middle);
    input.finger_move(1, middle + Vec2{0, -40});
    run_frames(1);
    input.finger_up(1, middle + Vec2{0, -40});
    EXPECT_EQ(seen("Row2"), "down up ");
    run(3);
    // The finger moved the list by 40; the rest of the way is glided after its release.
    EXPECT_GT(the<ScrollView>().offset().y, 100);

    input.wheel(middle, 1000);
    run_frames(1);
    EXPECT_THAT(engine.ui().visible_texts(), ElementsAre("row 1", "row 2", "row 3"));
    // The last control in the list is still reported while out of sight, but offers no point to
    // touch.
    EXPECT_FALSE(engine.ui().controls().back().touch_point);

    engine.ui().scroll_into_view(object("Row224"));
    const ControlInfo last = engine.ui().controls().back();
    EXPECT_THAT(last.labels, ElementsAre("row 224"));
    EXPECT_EQ(last.rect.max.y, rect("List").max.y);
    tap(last.touch_point.value());
    EXPECT_EQ(seen("Row224"), "down up click ");
}

TEST_F(UiTest, AFieldTakesWholeCharactersAndKeepsTheKeysToItself) {
    screen(R"(
  - {name: Jump, use: test_button, at: [300, 0], Button: {keys: [Space]}}
  - name: Field
    Box: {size: 100}
    Witness: {}
    Text: {}
    TextField: {label: ., placeholder: Hint, max_length: 4, on_change: Witness.note change, on_end_edit: Witness.note end}
    children: [{name: Hint, Text: {text: hint}}])");
    // No field has the focus yet, so this text goes nowhere; the tap after it gives the focus.
    input.type("lost");
    tap(middle);
    // The line break and the bad byte do not count towards the length, so the first four letters
    // fit and the fifth is cut. Backspace removes one whole letter, not one byte, and three
    // remain. The typed text and the backspace each report a change.
    input.type("سه\n\xFFراب");
    // The space key also belongs to the Jump button, which must not hear it while the field is
    // being edited.
    strike(space);
    strike(Scancode::backspace);
    EXPECT_EQ(seen("Jump"), "");
    EXPECT_THAT(engine.ui().visible_texts(), ElementsAre("سهر"));

    the<TextField>().password = true;
    tap({0, 0});
    EXPECT_EQ(seen("Field"), "down up change change end ");
    EXPECT_THAT(engine.ui().visible_texts(), ElementsAre("***"));
    EXPECT_FALSE(engine.ui().typing());
}

TEST_F(UiTest, ALongTextGrowsItsBoxOrShrinksIntoIt) {
    add_templates("test_text: {Text: {text: این نوشته بلندتر از آن است که در یک خط جا شود}}");
    screen(R"(
  - {name: Free, use: test_text, Box: {}}
  - {name: Narrow, use: test_text, Box: {size: [200, 0]}}
  - {name: Tight, use: test_text, Box: {size: [200, 50]}}
  - name: Note
    Box: {anchor: top_left}
    Stack: {padding: [20, 10]}
    children: [{name: Capped, use: test_text, Box: {max_size: [200, 0]}}]
  - {name: Short, use: test_text, Box: {max_size: [200, 0]}, Text: {text: کوتاه}}
  - {name: Uneven, use: test_text, Box: {}}
  - {name: Even, use: test_text, Box: {}, Text: {balance: true}})");
    // More than two and a half times the height of a single line means that the text was broken
    // into three lines or more.
    EXPECT_GT(rect("Narrow").size().y, 2.5F * rect("Free").size().y);
    // Capped, a text wraps as in a box of that width, but takes only the width of its longest line.
    EXPECT_FLOAT_EQ(rect("Capped").size().y, rect("Narrow").size().y);
    EXPECT_LE(rect("Capped").size().x, 200);
    EXPECT_GT(rect("Capped").size().x, 150);
    // The padding of 20 across and 10 down is added on both sides.
    EXPECT_EQ(rect("Note").size(), rect("Capped").size() + (Vec2{40, 20}));
    EXPECT_LT(rect("Short").size().x, 100);
    // Balanced, it takes as many lines, but the last one is no longer left with a word or two.
    for (const char* name : {"Uneven", "Even"}) get<Box>(name).max_size = {0.9F * rect("Free").size().x, 0};
    EXPECT_NEAR(rect("Even").size().y, 2 * rect("Free").size().y, 0.01);
    EXPECT_FLOAT_EQ(rect("Uneven").size().y, rect("Even").size().y);
    EXPECT_LT(rect("Even").size().x, 0.7F * rect("Uneven").size().x);
    // Measured at its cap and drawn at its own width, a capped text is broken into lines once.
    const auto lay_out_and_draw = [&] {
        run_frames(1);
        InkMeter ink;
        engine.ui().draw(ink);
    };
    // The first round may shape text; the count is taken after it, and two more rounds must not
    // raise it.
    lay_out_and_draw();
    const long shaped = engine.fonts().shapings();
    lay_out_and_draw();
    lay_out_and_draw();
    EXPECT_EQ(engine.fonts().shapings(), shaped);

    const auto ink_of = [&](std::string_view name) {
        InkMeter ink;
        get<Text>(name).draw(ink, {.origin = middle});
        return ink.area;
    };
    EXPECT_GT(ink_of("Tight"), 0);
    EXPECT_LT(ink_of("Tight"), 0.7F * ink_of("Narrow"));

    // One word with no place to break is the hardest text to fit. Its ink must stay below the
    // whole area of the box.
    get<Text>("Tight").text = std::string(3000, 'W');
    EXPECT_LT(ink_of("Tight"), 200 * 50);
}

TEST_F(UiTest, AModalShutsOutThePageBeneathUntilItIsClosed) {
    stage("[{name: Modal, use: modal, active: false}, {name: Page, use: page}]");
    // Taken while the page is still open to touches, because the button has no rectangle to ask
    // for once the modal covers it.
    const Rect back = rect("Back");
    object("Modal").set_active(true);
    run_frames(1);
    EXPECT_FALSE(engine.ui().rect_of(object("Back")));  // the modal's button is the only way back
    // Both taps fall into one frame. The first aims at the page's button through the modal and
    // must do nothing, the second closes the modal.
    for (const Vec2 point : {back.center(), rect("Close").center()}) tap(point);
    run_frames(1);
    EXPECT_FALSE(object("Modal").active());
    ASSERT_TRUE(object("Page").active());
    tap(rect("Back").center());
    run_frames(1);
    EXPECT_FALSE(object("Page").active());
}

TEST_F(UiTest, FillsCoverTheirShareOnTheirSide) {
    struct Case {
        std::string fields;
        float area;
        Vec2 centre;
    };
    // The square has 14400 units and its origin in the middle. A quarter filled from the right is
    // a strip from 30 to 60, centred at 45. Clockwise from the top the first quarter is the upper
    // right one; counter clockwise three quarters leave just that one out, which moves the centre
    // to (-10, 10). An amount above 1 fills the square and no more.
    const Case cases[] = {
        {"fill_amount: 0.25", 3600, {45, 0}},
        {"fill_amount: 0.5, fill: from_bottom", 7200, {0, 30}},
        {"fill_amount: 0.25, fill: clockwise", 3600, {30, -30}},
        {"fill_amount: 0.75, fill: counter_clockwise", 10800, {-10, 10}},
        {"fill_amount: 7", 14400, {}},
    };
    for (const auto& [fields, area, centre] : cases) {
        screen(" [{Group: {alpha: 0.5}, children: [{Box: {size: 120}, Image: {" + fields + "}}]}]");
        InkMeter ink;
        engine.ui().draw(ink);
        // The group's alpha of 0.5 halves the ink but not the place of its centre.
        EXPECT_NEAR(ink.area, area / 2, 1) << fields;
        EXPECT_LT(distance(ink.moment / ink.area, centre), 0.1F) << fields;
    }
}

TEST_F(UiTest, ACanvasOrAGroupCanHideUnderTheBackdropOfOneAbove) {
    struct Case {
        std::string panel;
        bool hint_seen;
    };
    // The hint lies on a canvas of order 1. It gives way to an active canvas above it whose own
    // image is visible and stops touches, even a half clear one. An image on a smaller child is no
    // backdrop.
    const Case cases[] = {
        {"Canvas: {order: 6}, Image: {color: \"#0A0E28A0\"}", false},
        {"Canvas: {order: 6}, Image: {sprite: ui/kit/wall}", false},
        {"Canvas: {order: 6}, Image: {color: \"#00000000\"}", true},                       // an idle fade
        {"Canvas: {order: 6}, Image: {color: \"#FFF0C0\", blocks_touches: false}", true},  // a flash over the fight
        {"Canvas: {order: 6}, Image: {color: \"#0A0E28A0\"}, active: false", true},
        {"Canvas: {order: 0}, Image: {color: \"#0A0E28A0\"}", true},
        {"Canvas: {order: 6}, children: [{Box: {size: 100}, Image: {}}]", true},
    };
    // The whole canvas steps aside, or only what lies below a Group of it, while the rest of the canvas stays.
    const std::string hints[] = {
        "{Canvas: {order: 1, hides_under_backdrop: true}, Text: {text: hint}}",
        "{Canvas: {order: 1}, Text: {text: page}, children: [{Group: {hides_under_backdrop: true}, Text: {text: "
        "hint}}]}",
    };
    for (const std::string& hint : hints) {
        for (const auto& [panel, hint_seen] : cases) {
            stage("[" + hint + ", {" + panel + ", Text: {text: panel}}]");
            const auto texts = engine.ui().visible_texts();
            EXPECT_EQ(std::ranges::count(texts, "hint"), hint_seen ? 1 : 0) << hint << " under " << panel;
            // The word page occurs in the second kind of hint alone, where it lies outside the
            // group and has to stay visible under any panel.
            EXPECT_EQ(std::ranges::count(texts, "page"), hint.find("page") != std::string::npos ? 1 : 0)
                << hint << " under " << panel;
        }
    }
}

}  // namespace
}  // namespace razmgah

namespace razmgah {
namespace {

// Notes the recolourings that the UI paints with.
struct MaterialMeter : InkMeter {
    // Measures the ink as its base does and also keeps the material strength of each call, in
    // painting order.
    void triangles(Texture* texture, std::span<const TexturedPoint> points, const Affine& place,
                   const Paint& paint) override {
        InkMeter::triangles(texture, points, place, paint);
        strengths.push_back(paint.material.strength);
    }
    std::vector<float> strengths;
};

TEST_F(UiTest, AControlThatCannotBeUsedIsDrawnInGreys) {
    for (const bool usable : {true, false}) {
        screen("\n  - {name: Jump, use: test_button, Button: {interactable: " + std::string(usable ? "true" : "false") +
               "}, children: [{Text: {text: jump}}]}");
        MaterialMeter painter;
        engine.ui().draw(painter);
        // Each() holds for an empty list as well, so this makes sure that something was painted,
        // the label on the button included.
        ASSERT_GE(painter.strengths.size(), 2U);
        EXPECT_THAT(painter.strengths, testing::Each(usable ? 0.0F : 1.0F));
    }
}

// Where black is painted, above or below a line across the screen, and whether anything half clear is: the test's
// rows are opaque.
struct ShadeMeter : InkMeter {
    void triangles(Texture* /*texture*/, std::span<const TexturedPoint> points, const Affine& place,
                   const Paint& paint) override {
        // Tells the colours of the list apart: black is shade, red at full strength but half clear
        // is the bar. Fully clear paint is skipped, as it cannot be seen.
        if (paint.tint.a == 0) return;
        if (paint.tint.r == 1 && paint.tint.a < 0.9F) ++bars;
        if (paint.tint.r != 0) return;
        // The placement is needed here to bring the point onto the screen, where the line at 360
        // cuts the list in half.
        const float y = place.point(points[0].position).y;
        (y < line ? above : below) += 1;
    }
    float line = 360;
    int above = 0, below = 0, bars = 0;
};

TEST_F(UiTest, AListShowsThatItScrollsAndOnWhichSideThereIsMore) {
    struct Case {
        int rows;
        float scrolled;
        bool bar, shade_above, shade_below;
    };
    // Two rows of 100 fit into 300, so nothing scrolls. Fifty rows leave 4700 to scroll: at 400
    // there is more on both sides, and the huge last value is held at the end, where nothing is
    // left below.
    for (const auto& [rows, scrolled, bar, shade_above, shade_below] : {
             Case{2, 0, false, false, false},
             Case{50, 0, true, false, true},
             Case{50, 400, true, true, true},
             Case{50, 1e6F, true, true, false},
         }) {
        screen(R"(
  - name: List
    Box: {size: 300}
    Stack: {}
    ScrollView: {bar_color: "#FFFFFF80", shade_color: "#000000C0"}
    children: [{repeat: 1..)" +
               std::to_string(rows) + ", use: test_button}]");
        rect("List");
        the<ScrollView>().scroll_by({0, scrolled});
        ShadeMeter painter;
        engine.ui().draw(painter);
        EXPECT_EQ(painter.above > 0, shade_above) << rows << " " << scrolled;
        EXPECT_EQ(painter.below > 0, shade_below) << rows << " " << scrolled;
        EXPECT_EQ(painter.bars > 0, bar) << rows << " " << scrolled;
    }
}

}  // namespace
}  // namespace razmgah
