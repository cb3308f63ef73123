/*
 * Checks which element a finger, wheel or key reaches, and what it does there. The tests send
 * events through the fixture, which runs frames after each touch, and then read a click count, a
 * scroll position, reported slider values or the joystick's direction. They cover the whole life
 * of a press: where it begins, what takes it over, what happens if its target vanishes or its
 * release is lost, and how a canvas in the world is hit where it is seen.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/interface_fixture.h"

namespace tide {
namespace {

// The centre of the fixture's screen, where elements given just a size are placed.
constexpr Vec2 kMiddle{270, 480};

class PointerTest : public InterfaceTest {
protected:
    Button& AddCountingButton(Object& parent, const Placement& placement = Sized(100, 100)) {
        Button& button = AddElement(parent, "Button", placement).Add<Button>();
        button.onClick.Subscribe(&button, [this] { ++clicks; });
        return button;
    }

    Object& AddCover() {
        // Order 5 puts the cover above the fixture's canvas, whose order is 0.
        Object& cover = AddElement(AddCanvas(5), "Cover");
        cover.Add<Image>().blocksPointer = true;
        return cover;
    }

    int clicks = 0;
};

TEST_F(PointerTest, AClickMustBeginAndEndOnAUsableUncoveredButton) {
    // Buttons have to work while the game's time stands still.
    Time::SetScale(0);
    CanvasGroup& group = canvas.Add<CanvasGroup>();
    Button& button = AddCountingButton(canvas);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    // Neither half of a click is enough: first the press is on the button and the release off it,
    // then the other way round.
    Press(kMiddle);
    Lift({10, 10});
    Press({10, 10});
    Lift(kMiddle);
    for (bool* needed : {&button.interactable, &group.interactable, &group.blocksRaycasts}) {
        *needed = false;
        Tap(kMiddle);
        *needed = true;
    }
    Object& cover = AddCover();
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    cover.SetActive(false);
    Press(kMiddle);
    // The button goes away between press and release, so the release must find no stale target.
    Destroy(button.object());
    engine.RunFrames();
    Lift(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, OnASmallScreenASmallButtonAnswersAFingertipButNotInItsNeighbour) {
    // At 360 x 640 a canvas unit is two thirds of a pixel: two buttons of 30 units, 15 apart.
    engine.Device().GetDisplay().Resize({360, 640});
    std::string tapped;
    for (const auto& [name, offset] : {std::pair("Left", -25.0f), std::pair("Right", 20.0f)}) {
        Button& button = AddCountingButton(canvas, Centered(Pin::kCenter, {offset, 0}, {30, 30}));
        button.onClick.Subscribe(&button, [&tapped, name] { tapped = name; });
    }
    // Left's centre is at 180 - 25 * 2 / 3 = 163.3, so it covers 153.3 to 173.3, and Right covers
    // 183.3 to 203.3. A tap inside a button goes to that button before any margin counts.
    const struct {
        float x;
        const char* expected;
    } kTaps[] = {
        {163.3f, "Left"},   // its middle
        {146.0f, "Left"},   // 7 pixels to its left
        {172.5f, "Left"},   // on its right edge, where the other one's margin reaches too
        {196.0f, "Right"},  // inside
        {222.0f, ""},       // 19 pixels to the right of it
    };
    for (const auto& tap : kTaps) {
        tapped.clear();
        Tap({tap.x, 320});
        EXPECT_EQ(tapped, tap.expected) << "at " << tap.x;
    }
}

TEST_F(PointerTest, ADragOverAButtonScrollsInsteadAndTheListSpringsBackToItsEnd) {
    ScrollView& view = AddElement(canvas, "View", Sized(300, 300)).Add<ScrollView>();
    view.content = Element::Of(AddElement(view.object(), "Content", TopStrip(700)));
    AddCountingButton(view.content->object(), Filling());
    // The view spans y 330 to 630, while the button fills content that reaches down to -70. This
    // point is on the button but outside the view.
    Tap({270, 200});
    EXPECT_EQ(clicks, 0) << "the part that is clipped away";

    Press(kMiddle);
    // Several moves in separate frames give the drag a speed, which carries the list on after the
    // finger lifts.
    for (float y = 20; y <= 100; y += 20) MoveTo(kMiddle + Vec2(0, y));
    EXPECT_FLOAT_EQ(view.content->position.y, 100);
    Lift(kMiddle + Vec2(0, 100));
    engine.RunSeconds(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view.content->position.y, 200) << "flung on";

    // Content of 350 in a view of 300 can scroll by 50, so the list is now far past its end and
    // must come back.
    view.content->size.y = 350;
    engine.RunSeconds(1);
    EXPECT_FLOAT_EQ(view.content->position.y, 50);
    engine.Device().Send({.kind = InputEvent::Kind::Wheel, .position = kMiddle, .wheel = 1});
    engine.RunFrames();
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 1);
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndABarLetsItThrough) {
    AddCountingButton(canvas);
    Slider& slider = AddElement(canvas, "Slider", Sized(200, 50)).Add<Slider>();
    slider.wholeNumbers = true;
    // Set before the subscription, so that a change of value made here isn't among the reported
    // ones.
    slider.SetRange(1, 21);
    std::vector<float> reported;
    slider.onValueChanged.Subscribe(&slider, [&](float value) { reported.push_back(value); });
    // Without a handle the slider is a mere bar, and the button beneath gets the tap.
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    slider.handle = Element::Of(AddElement(slider.object(), "Handle"));
    Press(kMiddle + Vec2(3, 0));
    MoveTo({530, 20});
    Lift({530, 20});
    slider.SetMax(5);
    // The slider starts at x 170, so the press at 273 gives 1 + 20 * 103 / 200 = 11.3, rounded to
    // 11. The finger far to the right gives 21, its release at the same place reports nothing new,
    // and the lower maximum pulls the value to 5.
    EXPECT_EQ(reported, (std::vector<float>{11, 21, 5}));
}

TEST_F(PointerTest, TheJoystickLetsGoWhenHiddenAndIgnoresKeysUnderAWindow) {
    FloatingJoystick& joystick = AddElement(canvas, "Joystick").Add<FloatingJoystick>();
    Press(kMiddle);
    MoveTo(kMiddle + Vec2(joystick.radius / 2, 0));
    EXPECT_EQ(joystick.Direction(), Vec2(0.5f, 0));
    // Far beyond the radius, the direction keeps a length of 1.
    MoveTo(kMiddle + Vec2(0, -400));
    EXPECT_EQ(joystick.Direction(), Vec2(0, -1));

    canvas.SetActive(false);
    // The frame lets the joystick notice that it is hidden and drop the finger. The later move
    // comes from the same finger, still down, and must not revive the drag.
    engine.RunFrames();
    canvas.SetActive(true);
    MoveTo(kMiddle + Vec2(0, -300));
    EXPECT_EQ(joystick.Direction(), Vec2());

    engine.Device().Send({.kind = InputEvent::Kind::KeyDown, .key = InputEvent::Key::Left});
    engine.RunFrames();
    EXPECT_EQ(joystick.Direction(), Vec2(-1, 0));
    AddCover();
    // No frame has run since the cover appeared: the direction is judged at the time of asking.
    EXPECT_EQ(joystick.Direction(), Vec2());
}

TEST_F(PointerTest, APressWhoseReleaseWasLostEndsWithTheNextOne) {
    FloatingJoystick& joystick = AddElement(canvas, "Joystick").Add<FloatingJoystick>();
    AddCountingButton(canvas);
    Press({100, 100});
    MoveTo({200, 100});
    // The first press was not lifted, so this one has to release the joystick and still count as a
    // full click.
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(joystick.Direction(), Vec2());
}

TEST_F(PointerTest, AButtonInTheWorldIsTappedWhereItIsSeenEvenUnderTheJoystick) {
    // Lies under everything in screen space but catches touches all over the screen, so the sign
    // has to come before it.
    AddElement(AddCanvas(-1), "Joystick").Add<FloatingJoystick>();
    Object& sign = Object::Create("Sign", {2, 1, 3});
    sign.Add<Canvas>().space = CanvasSpace::World;
    Button& button = AddCountingButton(sign, Sized(60, 60));

    const Vec2 seenAt(Camera::Main().WorldToScreen(sign.Position()));
    Tap(seenAt + Vec2(100, 0));
    EXPECT_EQ(clicks, 0);
    Tap(seenAt);
    EXPECT_EQ(clicks, 1);

    // Small on a small screen, it still answers a fingertip.
    engine.Device().GetDisplay().Resize({360, 640});
    Element::Of(button.object()).SetPlacement(Sized(20, 20));
    const Rect seen = Element::Of(button.object()).ScreenRect();
    ASSERT_LT(seen.Size().x, 20);
    // 12 pixels outside the button's left edge, which a fingertip's margin still covers.
    Tap({seen.min.x - 12, seen.Center().y});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ASignKeptWithinASpanSlidesInNoFurtherThanItsPointYetStaysWholeAndIsTappedWhereSeen) {
    static constexpr Vec2 kSpan{100, 440};
    Object& world = Object::Create("World");
    Object& sign = AddElement(world, "Sign", Sized(200, 60));
    // The sign's own canvas, which hides the fixture's member of the same name in this test.
    Canvas& canvas = sign.Add<Canvas>();
    canvas.space = CanvasSpace::World;
    canvas.keptWithin = [] { return kSpan; };
    AddCountingButton(sign, Filling());
    // Puts the sign on the ray through pixel x, at a distance of 20, so that its point is seen at
    // x wherever the sign itself is drawn.
    const auto standAt = [&sign](float x) {
        sign.SetPosition(Camera::Main().ScreenRay({x, 480}).PointAt(20));
        return Element::Of(sign).ScreenRect();
    };

    const float width = standAt(270).Size().x;
    ASSERT_GT(width, 20);
    ASSERT_LT(width, kSpan.y - kSpan.x);
    EXPECT_NEAR(standAt(270).Center().x, 270, 0.1f);  // Within the span, it stays put.
    // Unmoved, its left edge would be at 90, so it slides by 10 to the span's edge at 100.
    EXPECT_NEAR(standAt(kSpan.x + width / 2 - 10).min.x, kSpan.x, 0.1f);
    EXPECT_NEAR(standAt(kSpan.y - width / 2 + 10).max.x, kSpan.y, 0.1f);
    // Past the span, it goes no further than to have its edge at the point that it stands at.
    EXPECT_NEAR(standAt(60).min.x, 60, 0.1f);
    // Nor is it ever cut by the screen's edge: it waits there, fading as its point leaves the span.
    const auto opacity = [&canvas] {
        float alpha = -1;
        CanvasView(canvas, CanvasView::Purpose::Drawing).Walk([&alpha](const LaidOut& node) {
            // The first node's tint stands for the whole sign; if nothing is walked, the result is
            // 0.
            if (alpha < 0) alpha = node.tint.a;
        });
        return std::max(alpha, 0.0f);
    };
    const float screen = Input::ScreenSize().x;
    EXPECT_NEAR(standAt(-30).min.x, 0, 0.1f);
    EXPECT_NEAR(standAt(screen + 30).max.x, screen, 0.1f);
    standAt(kSpan.x + 1);
    EXPECT_EQ(opacity(), 1);
    // The point is half a width outside the span, and so is the fade half done.
    standAt(kSpan.x - width / 2);
    EXPECT_NEAR(opacity(), 0.5f, 0.05f);
    // Faded out at the edge, it takes no tap there either.
    const Rect parked = standAt(screen + width * 1.5f);
    EXPECT_EQ(opacity(), 0);
    Tap(parked.Center());
    EXPECT_EQ(clicks, 0);

    const Rect seen = standAt(60);
    // The sign has slid right by half its width. Unmoved it would end at 60 + width / 2, left of
    // this tap for a width above 20, so the tap counts only if it is tested against the place
    // where the sign is drawn.
    Tap({seen.max.x - 5, seen.Center().y});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tide
