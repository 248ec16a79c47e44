#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycaster.h"

namespace engine::testing {

// A runtime with one root canvas (with its raycaster) to build widgets under, and
// helpers that drive the pointer through whole frames.
class UiFixture : public ::testing::Test {
  protected:
    static constexpr double DT = 1.0 / 60.0;

    UiFixture() {
        canvasObject = rt.CreateGameObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<UiRaycaster>();
    }

    // An object under `parent` (the canvas by default) with a rectangle of `size` whose
    // top-left corner sits at `topLeft` of its parent.
    GameObject* Widget(const std::string& name, Vec2 topLeft, Vec2 size,
                       GameObject* parent = nullptr) {
        GameObject* go = rt.CreateGameObject(name, parent ? parent : canvasObject);
        go->AddComponent<RectTransform>()->Place({0.0f, 0.0f}, topLeft, size);
        return go;
    }
    // A widget with an image that takes touches.
    GameObject* Panel(const std::string& name, Vec2 topLeft, Vec2 size,
                      GameObject* parent = nullptr) {
        GameObject* go = Widget(name, topLeft, size, parent);
        go->AddComponent<Image>();
        return go;
    }

    void Frame() { rt.Frame(DT); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    void Down(Vec2 p) {
        rt.Frame(DT, [p](Input& in) { in.FeedPointerDown(p); });
    }
    void Move(Vec2 p) {
        rt.Frame(DT, [p](Input& in) { in.FeedPointerMove(p); });
    }
    void Up(Vec2 p) {
        rt.Frame(DT, [p](Input& in) { in.FeedPointerUp(p); });
    }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    // Presses at `from`, moves to `to` in `steps` frames, releases there.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        Down(from);
        for (int i = 1; i <= steps; ++i) {
            Move(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        }
        Up(to);
    }

    Runtime rt;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
