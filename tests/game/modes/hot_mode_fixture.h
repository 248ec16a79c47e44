#pragma once

// The play field with a small hot craft table of its own beside the real main catalogue:
// theme 1 asks for five elements from two, theme 2's in-game list is its starting list,
// theme 3 costs money. The hot craft mode is current on theme 1 unless a test plays
// another.

#include <string>
#include <vector>

#include "game/content/content_json.h"
#include "game/modes/hot_mode.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/playfield/playfield_fixture.h"

namespace Varnel::testing {

class HotModeFixture : public PlayfieldFixture {
  protected:
    void SetUp() override {
        PlayfieldFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ContentTables tables;
        ASSERT_TRUE(LoadContentTables(engine::Paths::ContentDir(), tables));
        tables.hotModeElementConfig.SetElementData(HotElements());
        tables.hotModeLevelConfig.OnSynced(HotLevels());
        config->SetTables(std::move(tables));
        ASSERT_TRUE(config->Init());
        hotMode = static_cast<HotMode*>(controller->HotMode());
        ASSERT_NE(hotMode, nullptr) << "the play field has no hot craft mode";
    }

    void TearDown() override {
        HotModeManager::I()->SetCurLevel(0);
        PlayfieldFixture::TearDown();
    }

    static ElementData HotElements() {
        ElementData data;
        const std::pair<const char*, ElementInfo> named[] = {{"HWA", {10, "Water", 1}},
                                                             {"HFI", {11, "Fire", 1}},
                                                             {"HST", {12, "Steam", 2}},
                                                             {"HCL", {13, "Cloud", 3}},
                                                             {"HRA", {14, "Rain", 4}}};
        for (const auto& [id, info] : named) {
            data.elementDic.insert_or_assign(id, info);
        }
        return data;
    }

    static HotModeLevelConfigData Theme(int id, std::vector<std::string> ingame, int price = 0) {
        HotModeLevelConfigData level;
        level.Id = id;
        level.ThemeName = "Weather " + std::to_string(id);
        level.StartElementList = {"HWA", "HFI"};
        level.HomeElementList = {"HST", "HCL", "HRA"};
        level.IngameElementList = std::move(ingame);
        level.UnlockPrice = price;
        // Fire + Fire is Steam again; Rain + Rain gives back a starting element.
        level.RecipeUsedInData = {{"HWA", "HWA,HFI,HST;HWA,HST,HCL"},
                                  {"HFI", "HWA,HFI,HST;HFI,HFI,HST"},
                                  {"HST", "HWA,HST,HCL;HST,HCL,HRA"},
                                  {"HCL", "HST,HCL,HRA"},
                                  {"HRA", "HRA,HRA,HWA"}};
        return level;
    }

    static std::vector<HotModeLevelConfigData> HotLevels() {
        const std::vector<std::string> all{"HWA", "HFI", "HST", "HCL", "HRA"};
        return {Theme(1, all), Theme(2, {"HWA", "HFI"}), Theme(3, all, 300)};
    }

    void Play(int level) {
        HotModeManager::I()->PlayLevel(level);
        Frame();
    }

    // Drops a piece of `first` on a piece of `second`; returns the piece that was hit.
    ElementObject* Combine(const std::string& first, const std::string& second) {
        ElementObject* dragged = Spawn(first, {-3.0f, 4.0f});
        ElementObject* hit = Spawn(second, {0.0f, 0.0f});
        controller->CombineElement(dragged, hit);
        return hit;
    }

    HotMode* hotMode = nullptr;
};

}  // namespace Varnel::testing
