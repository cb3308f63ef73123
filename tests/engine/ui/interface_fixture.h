/*
 * Gives interface tests a running engine with one canvas, and turns touches into input events
 * followed by frames, so that a test sees their effect as soon as the call returns.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "tests/support/test_engine.h"

namespace tide {

/// A screen canvas of 540 x 960, and a finger.
class InterfaceTest : public testing::Test {
protected:
    Object& AddCanvas(int order = 0) {
        Object& object = Object::Create("Canvas");
        object.Add<Canvas>().sortingOrder = order;
        return object;
    }

    void Touch(InputEvent::Kind kind, Vec2 pixel) {
        engine.Device().Send({.kind = kind, .position = pixel});
        engine.RunFrames();
    }
    void Press(Vec2 pixel) { Touch(InputEvent::Kind::PointerDown, pixel); }
    void MoveTo(Vec2 pixel) { Touch(InputEvent::Kind::PointerMove, pixel); }
    void Lift(Vec2 pixel) { Touch(InputEvent::Kind::PointerUp, pixel); }
    void Tap(Vec2 pixel) {
        Press(pixel);
        Lift(pixel);
    }

    static void ExpectRect(Object& object, Vec2 min, Vec2 max) {
        const Rect rect = Element::Of(object).ScreenRect();
        // The errors of both corners are added up, so together they may reach a twentieth of a
        // pixel.
        EXPECT_LT(Length(rect.min - min) + Length(rect.max - max), 0.05f)
            << object.Name() << " is at " << rect.min.x << "," << rect.min.y << " to " << rect.max.x << ","
            << rect.max.y;
    }

    // Must stand before canvas: members are initialised in order, and the canvas is created in the
    // engine's scene.
    TestEngine engine;
    Object& canvas = AddCanvas();
};

}  // namespace tide
