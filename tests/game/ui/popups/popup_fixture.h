#pragma once

// The play field on the real catalogue (see the play field fixture) with the view manager
// and every popup and tutorial template of this folder. Clicks go through the runtime's
// input and raycast path, at the centre of the button on the reference canvas.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/base_popup.h"
#include "framework/views/ui_manager.h"
#include "game/playfield/playfield_fixture.h"
#include "game/ui/popups/popup_views.h"

namespace Varnel::testing {

class PopupFixture : public PlayfieldFixture {
  protected:
    // Long enough for the open animation (real time) to settle.
    static constexpr double SETTLE_SECONDS = 0.4;

    void SetUp() override {
        PlayfieldFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        views = rt.CreateGameObject("UIManager")->AddComponent<Korvane::UIManager>();
        RegisterPopupViews(Scene());
        Frame();
    }

    template <class View>
    View* OpenSettled(const std::string& identifier) {
        View* view = views->Open<View>(identifier);
        Settle();
        return view;
    }
    // Runs real time forward; game time may stand still meanwhile.
    void Settle() {
        for (double t = 0.0; t < SETTLE_SECONDS; t += DT) {
            Frame();
        }
    }

    static engine::Vec2 CentreOf(const engine::GameObject& object) {
        return engine::RectTransform::PlacementOf(object).CanvasPointAt({0.5f, 0.5f});
    }
    // A tap on the button's centre, through the real input path.
    void Click(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name();
        const engine::Vec2 at = CentreOf(*button->gameObject());
        Frame([&](engine::Input& in) { in.FeedPointerDown(at); });
        Frame([&](engine::Input& in) { in.FeedPointerUp(at); });
    }

    bool IsShown(const std::string& identifier) const {
        return views->IsSpecificViewShown(identifier);
    }

    Korvane::UIManager* views = nullptr;
};

}  // namespace Varnel::testing
