/*
 * Gives the view tests a runtime with a view manager and one probe template for each layer.
 * Opening a template builds a probe that writes its hooks into the fixture's log and counts back
 * key presses. Time moves only when a test runs frames. Templates and view events outlive a single
 * test, so the destructor removes what was registered or subscribed.
 */
#pragma once

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "framework/views/base_popup.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_registry.h"

namespace Korvane::testing {

// A view that writes down what happened to it.
class ProbeView : public BaseUIView {
  public:
    void OnOpen() override { log->push_back("open " + Identifier()); }
    void OnClose() override { log->push_back("close " + Identifier()); }
    void HandleOnKeyBack() override { ++backPresses; }

    // Not owned. The template sets it to the fixture's log, and it must be set before the view
    // opens or closes.
    std::vector<std::string>* log = nullptr;
    int backPresses = 0;
};

// A runtime with a view manager and a few probe templates, one per layer.
class ViewFixture : public ::testing::Test {
  protected:
    static constexpr double DT = 0.05;
    static inline const std::string BACKGROUND = "Test/Backdrop";
    static inline const std::string MENU = "Menu/EndlessMenu";
    static inline const std::string POPUP = "Popup/SettingPopup";
    static inline const std::string TOP = "Test/Overlay";

    ViewFixture() {
        Register(BACKGROUND, EUILayer::Background);
        Register(MENU, EUILayer::Menu);
        Register(POPUP, EUILayer::Popup);
        Register(TOP, EUILayer::AlwaysOnTop);
        manager = rt.CreateGameObject("UIManager")->AddComponent<UIManager>();
    }

    // Runs before the members are destroyed, so the templates and subscribers are already gone
    // when the runtime is torn down.
    ~ViewFixture() override {
        for (const std::string& id : registered) {
            ViewRegistry::I()->Unregister(id);
        }
        UIManager::OnOpenedView.Clear();
        UIManager::OnClosedView.Clear();
    }

    // The template captures this fixture, so it must be unregistered before the fixture goes; the
    // list of identifiers sees to that.
    void Register(const std::string& identifier, EUILayer layer) {
        registered.push_back(identifier);
        ViewRegistry::I()->Register<ProbeView>(identifier, layer, [this](engine::GameObject& root) {
            auto* view = root.AddComponent<ProbeView>();
            view->log = &log;
            return view;
        });
    }

    ProbeView* Open(const std::string& identifier) { return manager->Open<ProbeView>(identifier); }

    void Frame() { rt.Frame(DT); }
    // Takes two frames, 0.10 s in all, which matters to tests that time the back key.
    void PressBack() {
        rt.Frame(DT, [](engine::Input& in) { in.FeedKeyDown(SDLK_ESCAPE); });
        rt.Frame(DT, [](engine::Input& in) { in.FeedKeyUp(SDLK_ESCAPE); });
    }

    std::vector<std::string> log;  // before rt: teardown hooks may still write
    std::vector<std::string> registered;
    engine::Runtime rt;
    UIManager* manager = nullptr;
};

}  // namespace Korvane::testing
