#pragma once

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "framework/views/ui_manager.h"
#include "game/ui/common/common_views.h"

namespace Varnel::testing {

// A runtime with the view manager and the common views registered.
class CommonViewFixture : public ::testing::Test {
  protected:
    static constexpr double DT = 0.05;

    CommonViewFixture() {
        RegisterCommonViews();
        manager = rt.CreateGameObject("UIManager")->AddComponent<Korvane::UIManager>();
    }

    // Runs frames until `seconds` of game time have passed since the start.
    void RunUntil(double seconds) {
        while (rt.clock().Time() + DT * 0.5 < seconds) {
            rt.Frame(DT);
        }
    }

    engine::Runtime rt;
    Korvane::UIManager* manager = nullptr;
};

}  // namespace Varnel::testing
