/*
 * Checks how a camera's size follows the screen's aspect ratio through a list of entries with
 * minimum aspects. Make builds a component whose screen size is read from a fixture field, so a
 * test imitates a resize by changing that field and then running a frame or calling Adapt. The
 * results are read from the component, from the camera and from the events raised. Configuration
 * happens while the object is hidden, because waking it already triggers the first adaptation.
 */
#include "framework/device/adaptive_resolution.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace Korvane {
namespace {

class AdaptiveResolutionTest : public ::testing::Test {
  protected:
    // Authors the component on a hidden object, then wakes it up like a scene load does.
    AdaptiveResolution* Make(engine::Vec2 screenSize,
                             const std::function<void(AdaptiveResolution&)>& author = {}) {
        screen = screenSize;
        engine::GameObject* go = rt.CreateGameObject("Camera");
        go->SetActive(false);
        auto* adaptive = go->AddComponent<AdaptiveResolution>();
        // Reads the field at the time of the call, so a later change to screen reaches components
        // that already exist.
        adaptive->SetScreenSizeSource([this] { return this->screen; });
        adaptive->SetCamera(&camera);
        if (author) {
            // Runs before the wake-up, so that entries, inversion and listeners are in place for
            // the first adaptation.
            author(*adaptive);
        }
        go->SetActive(true);
        return adaptive;
    }

    // The runtime is declared last and so destroyed first, while the camera and screen its
    // components refer to still exist.
    engine::Vec2 screen;
    engine::Camera2D camera;
    engine::Runtime rt;
};

TEST_F(AdaptiveResolutionTest, DefaultEntriesPickSizesByAspect) {
    // The aspect is the longer side over the shorter, and sizes scale with it relative to 16:9
    // from 10 and 60. For 1080x2400 that is 2.2222 / 1.7778 = 1.25, giving 12.5 and 75; for
    // 1536x2048 it is 0.75, giving 7.5 and 45.
    const struct {
        engine::Vec2 screen;
        float aspect;
        float ortho;
        float perspective;
    } cases[] = {
        {{1080, 1920}, 1.7777778f, 10.0f, 60.0f},  // "Iphone8"
        {{1920, 1080}, 1.7777778f, 10.0f, 60.0f},  // landscape: same ratio
        {{1080, 2400}, 2.2222223f, 12.5f, 75.0f},  // "IphoneX"
        {{1536, 2048}, 1.3333334f, 7.5f, 45.0f},   // "Ipad"
        {{1000, 1300}, 1.3f, 10.0f, 60.0f},        // exactly 1.3: no entry, sizes kept
    };
    for (const auto& c : cases) {
        AdaptiveResolution* adaptive = Make(c.screen);
        EXPECT_FLOAT_EQ(adaptive->CurAspect(), c.aspect) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(adaptive->CurOrthoSize(), c.ortho) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(adaptive->CurPerspectiveSize(), c.perspective)
            << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(AdaptiveResolutionTest, AnAspectMatchingNoEntryKeepsTheEarlierSizes) {
    AdaptiveResolution* adaptive = Make({1080, 2400});
    screen = {1000, 1300};
    // The aspect is updated to 1.3 even though no entry matches, while the sizes stay at those of
    // the earlier 2.2222 screen.
    adaptive->Adapt();
    EXPECT_FLOAT_EQ(adaptive->CurAspect(), 1.3f);
    EXPECT_FLOAT_EQ(adaptive->CurOrthoSize(), 12.5f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 12.5f);
}

TEST_F(AdaptiveResolutionTest, RaisesItsEventsAndFitsTheCameraOnlyWhenTheAspectChanges) {
    std::vector<float> seen;
    // OnAdapt belongs to the class, and this listener writes to a local vector, so it has to be
    // unsubscribed before the test returns.
    auto token = AdaptiveResolution::OnAdapt.Subscribe([&](float o, float p) {
        seen.push_back(o);
        seen.push_back(p);
    });
    AdaptiveResolution* adaptive = Make({1080, 2400}, [&](AdaptiveResolution& a) {
        a.OnAdaptOrthoSize.Subscribe([&](float o) { seen.push_back(o); });
        a.OnAdaptPerspectiveSize.Subscribe([&](float p) { seen.push_back(p); });
    });
    // One adaptation yields four numbers: a pair from the class-wide event and one from each of
    // the component's own two events.
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 75.0f, 12.5f, 75.0f}));
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 12.5f);
    rt.Advance(3, 0.1);  // the same screen: nothing new
    EXPECT_EQ(seen.size(), 4u);
    screen = {1080, 1920};  // the window was resized
    rt.Frame(0.1);
    EXPECT_FLOAT_EQ(adaptive->CurOrthoSize(), 10.0f);
    // The resize adds a second group of four, and the idle frames before it added none.
    EXPECT_EQ(seen.size(), 8u);
    AdaptiveResolution::OnAdapt.Unsubscribe(token);
}

TEST_F(AdaptiveResolutionTest, ManualEntriesAndInversion) {
    // The aspect of 2.2222 passes the minimum of 2.0, and the entry's own sizes are used as
    // written in place of the scaled 12.5 and 75.
    AdaptiveResolution* manual = Make({1080, 2400}, [](AdaptiveResolution& a) {
        a.SetAdaptiveInfos({{.name = "Tall",
                             .minAspect = 2.0f,
                             .manualSetSize = true,
                             .manualOrthoSize = 11.0f,
                             .manualPerspectiveSize = 65.0f}});
    });
    EXPECT_FLOAT_EQ(manual->CurOrthoSize(), 11.0f);
    EXPECT_FLOAT_EQ(manual->CurPerspectiveSize(), 65.0f);

    AdaptiveResolution* inverted =
        Make({1080, 2400}, [](AdaptiveResolution& a) { a.SetInvert(true); });
    // Inversion takes the reciprocal of the scale: 1 / 1.25 = 0.8, and 10 * 0.8 = 8.
    EXPECT_FLOAT_EQ(inverted->AspectScale(), 0.8f);
    EXPECT_FLOAT_EQ(inverted->CurOrthoSize(), 8.0f);
}

TEST_F(AdaptiveResolutionTest, EntriesAreTriedLargestMinimumFirst) {
    AdaptiveResolution* adaptive = Make({1080, 2400}, [](AdaptiveResolution& a) {
        a.SetAdaptiveInfos({{.name = "Low", .minAspect = 1.0f},
                            {.name = "High", .minAspect = 2.0f},
                            {.name = "Mid", .minAspect = 1.5f}});
    });
    // 2.2 exceeds all three minimums, so the order of trying decides, not the order in which
    // entries were given. The comparison is strict: 1.0 does not match the entry whose minimum is
    // 1.0.
    EXPECT_EQ(adaptive->GetAdaptiveInfo(2.2f)->name, "High");
    EXPECT_EQ(adaptive->GetAdaptiveInfo(1.8f)->name, "Mid");
    EXPECT_EQ(adaptive->GetAdaptiveInfo(1.0f), nullptr);
}

}  // namespace
}  // namespace Korvane
