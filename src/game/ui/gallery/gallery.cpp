#include "game/ui/gallery/gallery.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/views/system_dialog.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/all_config.h"
#include "game/content/define.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/scene_context.h"
#include "game/progress/family_tree_plan.h"
#include "game/progress/user_data.h"
#include "game/ui/challenge/challenge_mode_menu_ui.h"
#include "game/ui/common/common_views.h"
#include "game/ui/common/loading_ui.h"
#include "game/ui/common/save_problem_notice.h"
#include "game/ui/common/toast_message_ui.h"
#include "game/ui/element/combination_popup.h"
#include "game/ui/element/family_tree_popup.h"
#include "game/ui/endless/endless_menu.h"
#include "game/ui/gallery/contact_sheets.h"
#include "game/ui/gallery/gallery_stage.h"
#include "game/ui/gallery/popups_under_ads.h"
#include "game/ui/gallery/sample_player.h"
#include "game/ui/gallery/sample_popup.h"
#include "game/ui/gallery/widget_pages.h"
#include "game/ui/home/home_menu.h"
#include "game/ui/hotcraft/hot_menu.h"
#include "game/ui/popups/progress_not_read_popup.h"
#include "game/ui/popups/setting_popup.h"
#include "game/ui/share/share_card.h"
#include "game/ui/share/share_picture.h"

namespace Varnel {
namespace {

using Korvane::BaseUIView;

std::string PictureName(const std::string& identifier) {
    std::string name = "view_" + identifier;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

void ShootWidgets(GalleryStage& stage) {
    for (const WidgetPage& page : WidgetPages()) {
        engine::GameObject* root = page.build(stage);
        stage.Step(0.3);  // texts settle, fields blink their caret on
        stage.Shot(page.name);
        stage.Runtime().Destroy(root);
        stage.Step(GalleryStage::DT);
    }
}

// An element popup opened on the sample player's newest element.
template <class Popup>
void OpenOnSampleElement(GalleryStage& stage) {
    const SceneContext* scene = stage.Scene();
    if (auto* popup = stage.Views().Open<Popup>(Popup::IDENTIFIER); popup && scene) {
        popup->Init(SampleElement(scene->userData));
    }
}

// Opens the view the way the game would show it and returns how long to let it run.
double Present(GalleryStage& stage, const std::string& identifier) {
    Korvane::UIManager& views = stage.Views();
    if (identifier == LoadingUI::IDENTIFIER) {
        if (auto* loading = views.Open<LoadingUI>(identifier)) {
            loading->Fill(1.0f, 2.6f);  // shot halfway, every element shown
        }
        return 1.3;
    }
    if (identifier == ToastMessageUI::IDENTIFIER) {
        if (auto* toast = views.Open<ToastMessageUI>(identifier)) {
            toast->SetData("Reach <color=#F59F00>level 3</color> to unlock <sprite index=2608>");
        }
        return 0.5;
    }
    if (identifier == ToastMessageUI::HELD_IDENTIFIER) {
        if (auto* toast = views.Open<ToastMessageUI>(identifier)) {
            toast->SetData(SaveProblemNotice::TEXT);
        }
        return 0.5;
    }
    if (identifier == ProgressNotReadPopup::IDENTIFIER) {
        if (auto* popup = views.Open<ProgressNotReadPopup>(identifier)) {
            popup->SetData("/home/player/.local/share/Elemix/Elemix/Save");
        }
        return 1.0;
    }
    if (identifier == Korvane::SystemDialog::IDENTIFIER) {
        views.OpenSystemPopupConfirm("No connection", "Check your Wi-Fi and try again.", "Settings",
                                     "Close", {});
        return 1.0;
    }
    if (identifier == CombinationPopup::IDENTIFIER) {
        OpenOnSampleElement<CombinationPopup>(stage);
        return 1.0;
    }
    if (identifier == FamilyTreePopup::IDENTIFIER) {
        OpenOnSampleElement<FamilyTreePopup>(stage);
        return 1.0;
    }
    // The play screen's tiles read the hot craft table, as while its mode is current
    // (ShootViews puts the mode back).
    if (const SceneContext* scene = stage.Scene(); scene && identifier == HotMenu::IDENTIFIER) {
        scene->gameManager.CurGameMode = EGameMode::HotMode;
    }
    views.Open(identifier);
    return 1.0;
}

void ShootViews(GalleryStage& stage) {
    Korvane::UIManager& views = stage.Views();
    GameManager* game = stage.Scene() ? &stage.Scene()->gameManager : nullptr;
    const EGameMode staged = game ? game->CurGameMode : EGameMode::None;
    for (const std::string& identifier : stage.Templates().Identifiers()) {
        const double settle = Present(stage, identifier);
        stage.Step(settle);
        stage.Shot(PictureName(identifier));
        views.CloseAll(identifier, true);
        if (game) {
            game->CurGameMode = staged;
        }
        stage.Step(GalleryStage::DT);
    }
    // A popup caught in its opening pop.
    views.Open(GallerySamplePopup::IDENTIFIER);
    stage.Step(0.1);
    stage.Shot("popup_mid_animation");
    views.CloseAll(GallerySamplePopup::IDENTIFIER, true);
}

// The home screen of a player past the first steps: the mode cards and the daily card,
// without the tutorial panel over them.
void ShootReturningHome(GalleryStage& stage) {
    const SceneContext* scene = stage.Scene();
    if (!scene || !stage.Templates().Contains(HomeMenu::IDENTIFIER)) {
        return;
    }
    UserData& user = scene->userData;
    const int tutorial = user.TutorialIndex();
    user.SetTutorialIndex(Define::END_TUTORIAL_INDEX);
    stage.Views().Open(HomeMenu::IDENTIFIER);
    stage.Step(0.5);
    stage.Shot("home_returning_player");
    stage.Views().CloseAll(HomeMenu::IDENTIFIER, true);
    user.SetTutorialIndex(tutorial);
    stage.Step(GalleryStage::DT);
}

// Both share cards, each on its own 1080x1350 canvas: the sample player's newest element
// and a daily result over par.
void ShootShareCards(GalleryStage& stage) {
    const SceneContext* scene = stage.Scene();
    if (!scene) {
        return;
    }
    const std::filesystem::path folder = stage.Folder();
    const UserData& user = scene->userData;
    if (const auto card = ElementCardOf(SampleElement(user), scene->allConfig, &user, Today())) {
        WriteShareCardPng(*card, folder / "share_card_element.png");
    }
    WriteShareCardPng(DailyShareCard{.date = DateText(Today()), .tries = 9, .par = 6, .streak = 4},
                      folder / "share_card_daily.png");
}

// The challenge screen once its intro has gone, as the level is played.
void ShootChallengeInPlay(GalleryStage& stage) {
    if (!stage.Templates().Contains(ChallengeModeMenuUI::IDENTIFIER)) {
        return;
    }
    Korvane::UIManager& views = stage.Views();
    if (auto* menu = views.Open<ChallengeModeMenuUI>(ChallengeModeMenuUI::IDENTIFIER)) {
        menu->SetData(false);
        stage.Step(0.5);
        stage.Shot("challenge_in_play");
    }
    views.CloseAll(ChallengeModeMenuUI::IDENTIFIER, true);
    stage.Step(GalleryStage::DT);
}

// Of the elements the sample player has made, the one whose tree goes deepest (a tree
// shows an unmade element as not found, without its recipe); empty without a catalogue.
std::string DeepestElement(const SceneContext* scene) {
    if (!scene) {
        return {};
    }
    const RecipePairIndex& index = scene->allConfig.RecipeUsedInConfig().PairIndex();
    const FamilyTreePlan plan(FamilyTreeCatalogue(index), Define::TIER_1_ELEMENTS, {});
    int deepest = -1;
    for (int element = 0; element < plan.ElementCount(); ++element) {
        if (!scene->userData.IsUnlocked(index.IdAt(element))) {
            continue;
        }
        if (deepest < 0 || plan.ChoiceOf(element).depth > plan.ChoiceOf(deepest).depth) {
            deepest = element;
        }
    }
    return deepest < 0 ? std::string() : index.IdAt(deepest);
}

// The deepest family tree, at its top and scrolled to its end, and over the element popup
// it is opened from.
void ShootFamilyTrees(GalleryStage& stage) {
    const std::string deepest = DeepestElement(stage.Scene());
    if (deepest.empty() || !stage.Templates().Contains(FamilyTreePopup::IDENTIFIER)) {
        return;
    }
    Korvane::UIManager& views = stage.Views();
    OpenOnSampleElement<CombinationPopup>(stage);
    if (auto* tree = views.Open<FamilyTreePopup>(FamilyTreePopup::IDENTIFIER)) {
        tree->Init(deepest);
        stage.Step(1.0);
        stage.Shot("family_tree_deepest");
        if (engine::ScrollList* list = tree->Scroller()) {
            list->SetScrollPosition(list->ScrollSize());
        }
        stage.Step(0.2);
        stage.Shot("family_tree_deepest_end");
    }
    views.CloseAll(FamilyTreePopup::IDENTIFIER, true);
    views.CloseAll(CombinationPopup::IDENTIFIER, true);
}

// The comfort settings of the command line's values; unknown values read as off.
void ReadComfort(const std::map<std::string, std::string>& settings,
                 Korvane::ComfortSettings& comfort) {
    auto value = [&settings](const char* key) {
        const auto found = settings.find(key);
        return found == settings.end() ? std::string() : found->second;
    };
    if (const std::string scale = value("text_scale"); !scale.empty()) {
        comfort.SetTextScalePercent(std::atoi(scale.c_str()));
    }
    comfort.SetReducedMotion(value("reduced_motion") == "1");
    comfort.SetColourBlind(value("colour_blind") == "1");
    comfort.SetHideFinishedElements(value("hide_finished") == "1");
}

// Every comfort setting on: the settings popup showing them, the endless screen (larger
// text, the finished elements hidden) and a popup on its first frame (no pop).
void ShootComfort(GalleryStage& stage) {
    Korvane::ComfortSettings comfort;
    comfort.TurnEverythingOn();
    const Korvane::ScopedComfortSettings scope(comfort);
    Korvane::UIManager& views = stage.Views();
    const Korvane::ViewRegistry& registry = stage.Templates();
    for (const char* identifier : {EndlessMenu::IDENTIFIER, SettingPopup::IDENTIFIER}) {
        if (registry.Contains(identifier)) {
            views.Open(identifier);
            stage.Step(1.0);
            stage.Shot(std::string("comfort_") + PictureName(identifier));
        }
    }
    views.CloseAll(SettingPopup::IDENTIFIER, true);
    views.CloseAll(EndlessMenu::IDENTIFIER, true);
    stage.Step(GalleryStage::DT);
    views.Open(GallerySamplePopup::IDENTIFIER);
    stage.Step(GalleryStage::DT);
    stage.Shot("comfort_popup_first_frame");
    views.CloseAll(GallerySamplePopup::IDENTIFIER, true);
    stage.Step(GalleryStage::DT);
}

// The identifiers of every popup: the views of the popup layer and the system dialog.
std::vector<std::string> PopupIdentifiers(const Korvane::ViewRegistry& registry) {
    std::vector<std::string> popups;
    for (const std::string& identifier : registry.Identifiers()) {
        const Korvane::ViewTemplate* view = registry.Find(identifier);
        if (view->layer == Korvane::EUILayer::Popup ||
            identifier == Korvane::SystemDialog::IDENTIFIER) {
            popups.push_back(identifier);
        }
    }
    return popups;
}

// Every popup over a screen whose ads have all opened: what the player sees, and an error
// line for each part of it under an ad.
void ShootPopupsUnderAds(GalleryStage& stage) {
    VisitPopupsUnderAds(stage, [&stage](const PopupUnderAds& popup) {
        stage.Shot("ads_" + PictureName(popup.identifier));
        for (const std::string& covered : popup.covered) {
            engine::Log::Error("Gallery: ", popup.identifier, ": ", covered);
        }
    });
}

// Views are filed per runtime: each stage's runtime gets the common views, the game's
// views (when the caller has them and the stage has its sample player) and the gallery's
// own samples.
void RegisterViews(GalleryStage& stage,
                   const std::function<void(const SceneContext&)>& registerGameViews) {
    RegisterCommonViews();
    if (registerGameViews && stage.Scene()) {
        registerGameViews(*stage.Scene());
    }
    RegisterGallerySamples(stage.Templates());
    Korvane::RegisterSystemDialog();
}

}  // namespace

void VisitPopupsUnderAds(GalleryStage& stage,
                         const std::function<void(const PopupUnderAds&)>& seen) {
    StageAds ads(stage.Runtime());
    const auto settle = [&stage](double seconds) {
        stage.Runtime().clock().SetTimeScale(1.0f);  // a popup before may have stopped it
        stage.Step(seconds);
    };
    settle(1.0);  // the SDKs come up and make their banner and rectangle
    Korvane::UIManager& views = stage.Views();
    for (const std::string& identifier : PopupIdentifiers(stage.Templates())) {
        ads.OpenBannerAndRectangle(settle);
        PopupUnderAds popup{.identifier = identifier};
        const std::vector<services::SimAdOverlay::ShownAd> before = ads.OnScreen();
        popup.adsWereOpen =
            ads.BannerExpanded() && std::any_of(before.begin(), before.end(),
                                                [](const services::SimAdOverlay::ShownAd& ad) {
                                                    return ad.name == "MediumRectangle";
                                                });
        // The popup's own banner request loads meanwhile.
        settle(Present(stage, identifier) + 2.0 * StageAds::LOAD_SECONDS);
        const Korvane::UIManager::ViewList open = views.GetOpenedViewsWithIdentifier(identifier);
        if (!open.empty()) {
            popup.covered = PartsUnderAds(*open.back(), ads.OnScreen());
            seen(popup);
        } else {
            engine::Log::Error("Gallery: ", identifier, " did not open");
        }
        views.CloseAll(identifier, true);
        settle(GalleryStage::DT);
    }
}

int RunGallery(const std::string& dir,
               const std::function<void(const SceneContext&)>& registerGameViews,
               const std::map<std::string, std::string>& settings) {
    Korvane::ComfortSettings comfort;
    ReadComfort(settings, comfort);
    const Korvane::ScopedComfortSettings scope(comfort);
    int failures = 0;
    int written = 0;
    for (const engine::Vec2 canvas : {engine::Vec2{1080, 1920}, engine::Vec2{1080, 2400}}) {
        const std::string size = std::to_string(static_cast<int>(canvas.x)) + "x" +
                                 std::to_string(static_cast<int>(canvas.y));
        GalleryStage stage(canvas, std::filesystem::path(dir) / size);
        if (!stage.IsReady()) {
            engine::Log::Error("Gallery: no off-screen target for ", size);
            return 1;
        }
        if (StageSamplePlayer(stage.Runtime())) {
            stage.ComposeScene();
        }
        RegisterViews(stage, registerGameViews);
        ShootWidgets(stage);
        ShootViews(stage);
        ShootChallengeInPlay(stage);
        ShootReturningHome(stage);
        ShootShareCards(stage);
        ShootFamilyTrees(stage);
        ShootComfort(stage);
        ShootPopupsUnderAds(stage);
        if (canvas.y == 1920) {
            ShootContactSheets(stage);  // the pictures look the same on a taller phone
        }
        failures += stage.Failures();
        written += stage.Written();
    }
    engine::Log::Info("Gallery: ", written, " pictures in ", dir);
    return failures == 0 ? 0 : 1;
}

}  // namespace Varnel
