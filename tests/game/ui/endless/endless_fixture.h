#pragma once

// The endless screen over the real play field: the play field fixture's "Main" managers
// and "Game" scene, plus the view manager and the ad managers (debug mode), with the
// endless views registered. Entering endless mode opens the screen. Touches go through
// the runtime's real event path in canvas coordinates.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/playfield/playfield_fixture.h"
#include "game/ui/endless/element_cell_view.h"
#include "game/ui/endless/element_item_view.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/endless/endless_menu.h"
#include "game/ui/endless/endless_views.h"
#include "services/ads/ads_manager.h"
#include "services/ads/google_mobile_ads_manager.h"

namespace Varnel::testing {

// A stand-in view that counts its openings.
class ProbeView : public Korvane::BaseUIView {
  public:
    void OnOpen() override { ++opened; }
    int opened = 0;
};

class EndlessFixture : public PlayfieldFixture {
  protected:
    void SetUp() override {
        views = rt.CreateGameObject("UIManager")->AddComponent<Korvane::UIManager>();
        rt.CreateGameObject("AdsManager")->AddComponent<services::AdsManager>();
        rt.CreateGameObject("GoogleMobileAdsManager")
            ->AddComponent<services::GoogleMobileAdsManager>();
        PlayfieldFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        views->IsSpecificViewShown(EndlessMenu::IDENTIFIER, shown);
        menu = dynamic_cast<EndlessMenu*>(shown);
        ASSERT_NE(menu, nullptr) << "entering endless mode opens the endless screen";
        panel = menu->GetElementPanelUI();
        Frame();
    }

    // Before the field enters endless mode, which opens the screen.
    void RegisterViews() override { RegisterEndlessViews(Scene()); }

    void TearDown() override {
        for (const std::string& id : probes) {
            Korvane::ViewRegistry::I()->Unregister(id);
        }
        PlayfieldFixture::TearDown();
    }

    // Registers a counting stand-in for `identifier`; read it back with Probe().
    void RegisterProbe(const std::string& identifier) {
        probes.push_back(identifier);
        Korvane::ViewRegistry::I()->Register<ProbeView>(
            identifier, Korvane::EUILayer::Popup,
            [](engine::GameObject& root) { return root.AddComponent<ProbeView>(); });
    }
    int ProbeOpenings(const std::string& identifier) const {
        int count = 0;
        for (Korvane::BaseUIView* view : views->GetOpenedViewsWithIdentifier(identifier)) {
            if (auto* probe = dynamic_cast<ProbeView*>(view)) {
                count += probe->opened;
            }
        }
        return count;
    }

    // The first object called `name` under the screen.
    engine::GameObject* Find(const std::string& name) const {
        return FindUnder(menu->gameObject(), name);
    }
    static engine::GameObject* FindUnder(engine::GameObject* root, const std::string& name) {
        if (!root) {
            return nullptr;
        }
        for (const auto& child : root->Children()) {
            if (child->name() == name) {
                return child.get();
            }
            if (engine::GameObject* found = FindUnder(child.get(), name)) {
                return found;
            }
        }
        return nullptr;
    }
    static engine::Vec2 CentreOf(const engine::GameObject* go) {
        return engine::RectTransform::PlacementOf(*go).CanvasPointAt({0.5f, 0.5f});
    }

    // --- the pointer, in canvas points --------------------------------------------------
    void PressAt(engine::Vec2 p) {
        Frame([p](engine::Input& in) { in.FeedPointerDown(p); });
    }
    void MoveAt(engine::Vec2 p) {
        Frame([p](engine::Input& in) { in.FeedPointerMove(p); });
    }
    void ReleaseAt(engine::Vec2 p) {
        Frame([p](engine::Input& in) { in.FeedPointerUp(p); });
    }
    void TapAt(engine::Vec2 p) {
        PressAt(p);
        ReleaseAt(p);
    }
    void Tap(const std::string& objectName) {
        engine::GameObject* go = Find(objectName);
        ASSERT_NE(go, nullptr) << objectName;
        TapAt(CentreOf(go));
    }
    // Presses at `from`, moves to `to` in a few frames and releases there.
    void Swipe(engine::Vec2 from, engine::Vec2 to) {
        PressAt(from);
        for (int step = 1; step <= 3; ++step) {
            MoveAt(engine::Vec2::Lerp(from, to, step / 3.0f));
        }
        ReleaseAt(to);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    // Long enough for any page glide to end.
    void Settle() { Frames(10); }

    ElementCellView* Page(int page) const { return panel->PageAt(page); }
    ElementItemView* Tile(int page, int k) const {
        ElementCellView* cell = Page(page);
        return cell ? cell->GetItemAtIndex(k) : nullptr;
    }
    engine::Vec2 TileCentre(int page, int k) const { return Tile(page, k)->CanvasCentre(); }
    int VisiblePage() const { return panel->Scroller()->FirstVisibleDataIndex(); }

    // The first `count` element ids of the catalogue, in authored order.
    std::vector<std::string> CatalogueIds(size_t count) const {
        std::vector<std::string> ids;
        for (const auto& [id, info] : config->ElementConfig().ElementData().elementDic) {
            if (ids.size() == count) {
                break;
            }
            ids.push_back(id);
        }
        return ids;
    }

    std::vector<std::string> probes;
    Korvane::UIManager* views = nullptr;
    Korvane::BaseUIView* shown = nullptr;
    EndlessMenu* menu = nullptr;
    ElementPanelUI* panel = nullptr;
};

}  // namespace Varnel::testing
