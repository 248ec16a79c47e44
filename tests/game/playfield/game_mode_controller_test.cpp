// The play field controller on the real catalogue, driven through the runtime's pointer
// events: spawning, dragging, dropping, deleting and clearing.

#include "game/playfield/game_mode_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "game/modes/endless_mode.h"
#include "game/playfield/element_object.h"
#include "game/playfield/hot_mode_manager.h"
#include "game/playfield/line_object.h"
#include "game/playfield/physics_2d_raycaster.h"
#include "game/playfield/piece_placement.h"
#include "game/scenes/game_scene.h"
#include "playfield_fixture.h"

namespace Varnel {
namespace {

using testing::PlayfieldFixture;

class GameModeControllerTest : public PlayfieldFixture {};

TEST_F(GameModeControllerTest, SpawnedPieceIsInitialisedAndPlacedUnderTheHolder) {
    ElementObject* piece = Spawn(pairs.first, {-2.0f, 3.0f});
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Id(), pairs.first);
    EXPECT_EQ(piece->NameText(),
              config->ElementConfig().ElementData().elementDic.at(pairs.first).name);
    EXPECT_EQ(piece->IconText(),
              "<sprite index=" + std::to_string(piece->Data()->symbolIndex) + "> ");
    EXPECT_EQ(piece->gameObject()->Parent(), controller->Holder());
    EXPECT_EQ(piece->transform().Position(), (engine::Vec3{-2.0f, 3.0f, 0.0f}));

    // A random spawn lands inside the spawn area, which lies above the panel.
    for (int i = 0; i < 20; ++i) {
        const engine::Vec2 p = controller->SpawnElement(pairs.second)->transform().Position().XY();
        EXPECT_FALSE(DotAnimationController::I()->IsInvalidPos(p));
        EXPECT_GT(Screen(p).y, 250.0f);
        EXPECT_LT(Screen(p).y, PANEL.y);
    }
}

// Pieces outlive a play field in their pool: one taken out again by the next field serves
// that field and its dots, never the one that is gone.
TEST_F(GameModeControllerTest, APooledPieceServesTheFieldThatPlacesItNotAnEarlierOne) {
    ElementObject* piece = Spawn(pairs.first, {-2.0f, 3.0f});
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Field(), controller);
    piece->ReturnToPool();
    rt.Destroy(controller->gameObject());
    rt.Destroy(DotAnimationController::I()->gameObject());
    rt.Destroy(rt.FindObjectOfType<Physics2DRaycaster>()->gameObject());
    Frame();
    EXPECT_EQ(piece->Field(), nullptr) << "the field it lay on is gone";

    controller = GameScene::Build(rt);
    controller->SetPanelScreenRect(PANEL);
    controller->ChangeGameMode(EGameMode::Endless);
    Frame();
    ElementObject* again = Spawn(pairs.first, {-2.0f, 3.0f});
    ASSERT_EQ(again, piece) << "the pool hands the same piece out again";
    EXPECT_EQ(again->Field(), controller);
    ASSERT_NE(controller->Dots(), nullptr);
    EXPECT_EQ(controller->Dots(), DotAnimationController::I());
    // Dropped on the new field's panel, it leaves that field.
    const engine::Vec2 onPanel = Utilities::ScreenToWorld({540.0f, PANEL.y + 200.0f});
    again->transform().SetPosition({onPanel.x, onPanel.y, 0.0f});
    EXPECT_TRUE(controller->TryDestroyInvalidPosElement(again));
}

TEST_F(GameModeControllerTest, DropOnAPieceCombinesInTheOrderThePlayFieldPromises) {
    ElementObject* dragged = Spawn(pairs.first, {-3.0f, 4.0f});
    ElementObject* target = Spawn(pairs.second, {0.5f, -1.0f});
    std::vector<std::string> order;
    const auto unlockToken = UserData::OnNewElementUnlocked.Subscribe(
        [&](const std::string& id) { order.push_back("unlock " + id); });

    Drag(dragged, Grip(target));
    UserData::OnNewElementUnlocked.Unsubscribe(unlockToken);

    // The result stands where the dragged piece was dropped, not on the target.
    const std::vector<ElementObject*> pieces = controller->Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    ElementObject* result = pieces.front();
    EXPECT_EQ(result->Id(), pairs.result);
    const engine::Vec2 dropped = Grip(target) - engine::Vec2{dragged->MiddleX(), 0.0f};
    EXPECT_NEAR(result->transform().Position().x, dropped.x, 1e-4f);
    EXPECT_NEAR(result->transform().Position().y, dropped.y, 1e-4f);
    EXPECT_NE(result, dragged);
    EXPECT_NE(result, target);
    // Both pieces went back to the pool; the result came from it.
    EXPECT_FALSE(dragged->gameObject()->activeSelf());
    EXPECT_FALSE(target->gameObject()->activeSelf());
    EXPECT_EQ(dragged->gameObject()->Parent(), PiecePool()->gameObject());
    EXPECT_EQ(PiecePool()->ActiveCount(), 1u);
    EXPECT_TRUE(result->FXMerge()->activeSelf());

    // The mode unlocked it, then analytics counted it, then the combine event, then the
    // drag ended.
    EXPECT_EQ(order, std::vector<std::string>{"unlock " + pairs.result});
    EXPECT_TRUE(user->IsUnlocked(pairs.result));
    EXPECT_EQ(log, (std::vector<std::string>{"combine", "end drag " + pairs.first}));
    EXPECT_EQ(events, std::vector<std::string>{"element_unlock element=5"});
    EXPECT_EQ(Haptics(engine::HapticPreset::MediumImpact), 1);
    const auto& plays = audio.backend().Plays();
    const auto played = [&](const char* path) {
        return std::count_if(plays.begin(), plays.end(), [&](const std::string& p) {
            return p.find(path) != std::string::npos;
        });
    };
    EXPECT_EQ(played(Korvane::SoundPath::PICK_ELEMENT), 1);
    EXPECT_EQ(played(Korvane::SoundPath::NEW_ELEMENT), 1);
    EXPECT_FALSE(controller->IsDragging.Value());
    EXPECT_EQ(controller->CurDragObject(), nullptr);
}

// A first find sounds brighter than making a known element again.
TEST_F(GameModeControllerTest, CombiningIntoAKnownElementSendsNoSecondUnlockEventAndSoundsPlain) {
    std::vector<std::string> sounds;
    for (int round = 0; round < 2; ++round) {
        ElementObject* dragged = Spawn(pairs.first, {-3.0f, 4.0f});
        ElementObject* target = Spawn(pairs.second, {0.5f, -1.0f});
        Drag(dragged, Grip(target));
        const std::string& last = audio.backend().Plays().back();
        sounds.push_back(last.substr(last.find(' ') + 1));
        controller->ClearAll();
    }
    EXPECT_EQ(events, std::vector<std::string>{"element_unlock element=5"});
    EXPECT_EQ(user->Score(), UserData::NEW_ELEMENT_SCORE);
    EXPECT_EQ(sounds, (std::vector<std::string>{Korvane::SoundPath::NEW_ELEMENT,
                                                Korvane::SoundPath::COMBINE}));
}

TEST_F(GameModeControllerTest, DropOnThePanelDeletesBeforeTheDragEnds) {
    ElementObject* dragged = Spawn(pairs.first, {-3.0f, 4.0f});
    // Another piece under the drop point must not be combined with.
    const engine::Vec2 onPanel = Utilities::ScreenToWorld({540.0f, 1700.0f});
    ElementObject* below = Spawn(pairs.second, onPanel - engine::Vec2{1.0f, 0.0f});

    Drag(dragged, onPanel);

    EXPECT_FALSE(dragged->gameObject()->activeSelf());
    EXPECT_TRUE(below->gameObject()->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"delete " + pairs.first, "end drag " + pairs.first}));
    EXPECT_TRUE(events.empty());
}

TEST_F(GameModeControllerTest, FailedDropShakesAndFlashesBothAndKeepsThem) {
    ElementObject* dragged = Spawn(pairs.failFirst, {-3.0f, 4.0f});
    ElementObject* target = Spawn(pairs.failSecond, {0.5f, -1.0f});
    const size_t idleBefore = PiecePool()->IdleCount();

    Drag(dragged, Grip(target));

    for (ElementObject* piece : {dragged, target}) {
        EXPECT_TRUE(piece->gameObject()->activeSelf());
        EXPECT_TRUE(piece->IsShaking());
        EXPECT_TRUE(piece->FXCannotMerge()->activeSelf());
    }
    EXPECT_EQ(PiecePool()->IdleCount(), idleBefore);
    EXPECT_EQ(Haptics(engine::HapticPreset::MediumImpact), 1);
    EXPECT_EQ(log, std::vector<std::string>{"end drag " + pairs.failFirst});
    EXPECT_TRUE(events.empty());
    // The shake ends where it began; the flash puts itself away.
    Seconds(1.2);
    EXPECT_FALSE(target->IsShaking());
    EXPECT_NEAR(target->transform().Position().x, 0.5f, 1e-4f);
    EXPECT_FALSE(target->FXCannotMerge()->activeSelf());
}

// After the shake the dragged piece glides off the one it was dropped on, so neither hides
// the other; the target stays put. Grabbing it mid-shake cancels the glide.
TEST_F(GameModeControllerTest, AfterAFailedDropTheDraggedPieceGlidesAsideSoBothShow) {
    auto overlap = [](const ElementObject* a, const ElementObject* b) {
        return PiecePlacement::Overlaps(GameModeController::LabelScreenRect(*a),
                                        GameModeController::LabelScreenRect(*b));
    };
    ElementObject* dragged = Spawn(pairs.failFirst, {-3.0f, 4.0f});
    ElementObject* target = Spawn(pairs.failSecond, {-1.0f, 0.0f});
    Drag(dragged, Grip(target));
    ASSERT_TRUE(dragged->IsShaking());
    const engine::Vec2 dropped = dragged->transform().Position().XY();
    Seconds(0.5);
    EXPECT_TRUE(overlap(dragged, target)) << "still shaking where it was dropped";

    Seconds(1.0);
    EXPECT_FALSE(overlap(dragged, target));
    EXPECT_LT((dragged->transform().Position().XY() - dropped).Length(), 3.0f)
        << "aside, not across the field";
    EXPECT_NEAR(target->transform().Position().x, -1.0f, 1e-4f);
    EXPECT_NEAR(target->transform().Position().y, 0.0f, 1e-4f);

    // Dropped again and picked up before the shake is over: it stays with the finger.
    Drag(dragged, Grip(target));
    Seconds(0.5);
    const engine::Vec2 finger = Utilities::ScreenToWorld(rt.input().PointerPosition());
    controller->StartDragObject(dragged);  // (both lie under the finger)
    Seconds(1.5);
    EXPECT_NEAR(Grip(dragged).x, finger.x, 1e-3f);
    EXPECT_NEAR(Grip(dragged).y, finger.y, 1e-3f);
    controller->EndDragObject();
}

// The result pops up where the dragged piece was and glides off a piece it would hide.
TEST_F(GameModeControllerTest, AResultLandingOnAnotherPieceGlidesOffIt) {
    ElementObject* dragged = Spawn(pairs.first, {-3.0f, 2.0f});
    ElementObject* target = Spawn(pairs.second, {-3.0f, -4.0f});
    ElementObject* bystander = Spawn(pairs.failFirst, {-2.5f, 2.3f});
    controller->CombineElement(dragged, target);
    ASSERT_EQ(PieceCount(), 2u);
    ElementObject* result = controller->Pieces().back();
    ASSERT_EQ(result->Id(), pairs.result);
    EXPECT_NEAR(result->transform().Position().x, -3.0f, 1e-4f);

    Seconds(0.5);
    EXPECT_FALSE(PiecePlacement::Overlaps(GameModeController::LabelScreenRect(*result),
                                          GameModeController::LabelScreenRect(*bystander)));
    EXPECT_NEAR(bystander->transform().Position().x, -2.5f, 1e-4f);
}

// A finger that leaves the canvas drags the piece to its edge, no further: whatever it is
// dropped on there is in sight, and nothing combines or stays out of it.
TEST_F(GameModeControllerTest, APieceDraggedPastTheCanvasEdgeLandsInsideTheField) {
    struct Case {
        const char* what;
        engine::Vec2 fingerOnCanvas;
        bool deleted;  // the bottom edge is the panel's
    };
    const Case cases[] = {
        {"far above", {400.0f, -3000.0f}, false},
        {"far left", {-2500.0f, 800.0f}, false},
        {"far right", {4000.0f, 600.0f}, false},
        {"far below", {500.0f, 6000.0f}, true},
    };
    const engine::Rect field = controller->FieldScreenRect();
    for (const Case& c : cases) {
        ElementObject* dragged = Spawn(pairs.first, {-3.0f, 2.0f});
        // Where a piece dropped out there before would have gone; it must not combine.
        ElementObject* outOfSight = Spawn(
            pairs.second, Utilities::ScreenToWorld(c.fingerOnCanvas) - engine::Vec2{1.0f, 0.0f});
        Drag(dragged, Utilities::ScreenToWorld(c.fingerOnCanvas));
        EXPECT_TRUE(outOfSight->gameObject()->activeSelf()) << c.what;
        EXPECT_EQ(dragged->gameObject()->activeSelf(), !c.deleted) << c.what;
        if (!c.deleted) {
            const engine::Rect label = GameModeController::LabelScreenRect(*dragged);
            EXPECT_TRUE(label.x >= field.x - 0.5f && label.Right() <= field.Right() + 0.5f &&
                        label.y >= field.y - 0.5f && label.Bottom() <= field.Bottom() + 0.5f)
                << c.what << ": at " << label.x << "," << label.y;
        }
        controller->ClearAll();
        Frame();
    }
}

TEST_F(GameModeControllerTest, SecondTapWithinTheWindowDeletesTheTappedPiece) {
    struct Case {
        double gap;
        bool deletes;
    };
    for (const Case c : {Case{0.1, true}, Case{0.15, true}, Case{0.3, false}}) {
        SCOPED_TRACE(c.gap);
        log.clear();
        ElementObject* piece = Spawn(pairs.first, {-2.0f, 2.0f});
        Tap(piece);  // press and release: 0.05 s apart
        Seconds(c.gap - 2 * DT);
        Press(Grip(piece));
        EXPECT_EQ(!piece->gameObject()->activeSelf(), c.deletes);
        EXPECT_EQ(piece->IsDragging(), !c.deletes);
        Release(Grip(piece));
        controller->ClearAll();
        EXPECT_EQ(std::count(log.begin(), log.end(), "delete " + pairs.first), c.deletes ? 1 : 0);
    }
}

TEST_F(GameModeControllerTest, APieceFromThePoolForgetsTheTapsOfItsLastLife) {
    ElementObject* piece = Spawn(pairs.first, {-2.0f, 2.0f});
    Tap(piece);
    controller->DeleteElement(piece);
    ElementObject* again = Spawn(pairs.first, {-2.0f, 2.0f});
    ASSERT_EQ(again, piece);
    Press(Grip(again));
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_TRUE(again->IsDragging());
}

TEST_F(GameModeControllerTest, ReleaseAwayFromThePieceEndsTheDragInThatFrame) {
    // A drag begun on the panel: the piece never took the press.
    ElementObject* piece = controller->SpawnAndDragElementAtScreenPoint(pairs.first, {300, 900});
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(controller->IsDragging.Value());
    EXPECT_EQ(controller->CurHoverObject(), piece);
    MoveTo(Utilities::ScreenToWorld({500, 700}));
    EXPECT_NEAR(Grip(piece).x, Utilities::ScreenToWorld({500, 700}).x, 1e-4f);
    Release(Utilities::ScreenToWorld({500, 700}));
    EXPECT_FALSE(controller->IsDragging.Value());
    EXPECT_FALSE(piece->IsDragging());
    EXPECT_EQ(log, std::vector<std::string>{"end drag " + pairs.first});
}

TEST_F(GameModeControllerTest, HoverChangesAreIgnoredDuringADrag) {
    ElementObject* dragged = controller->SpawnAndDragElement(pairs.first, {-3.0f, 4.0f});
    ElementObject* other = Spawn(pairs.second, {2.0f, -2.0f});
    controller->StartHoverObject(other);
    controller->EndHoverObject();
    EXPECT_EQ(controller->CurHoverObject(), dragged);
}

TEST_F(GameModeControllerTest, ClearAllReturnsEveryPieceQuietly) {
    controller->ClearAll();  // empty: nothing happens
    for (int i = 0; i < 5; ++i) {
        controller->SpawnElement(pairs.first);
    }
    Frame();
    controller->ClearAll();
    EXPECT_EQ(PieceCount(), 0u);
    EXPECT_EQ(controller->Holder()->ChildCount(), 0u);
    EXPECT_TRUE(log.empty());
    // Their lines went with them.
    Frame();
    for (auto* pooled : pools->GetPool(PlayfieldTemplates::LineTemplate())->ActiveObjects()) {
        EXPECT_NE(static_cast<LineObject*>(pooled)->Type(), ELineType::ElementToElement);
    }
}

TEST_F(GameModeControllerTest, ModeChangesFollowTheList) {
    EXPECT_EQ(controller->CurGameMode()->GameMode(), EGameMode::Endless);
    ASSERT_NE(controller->ChallengeMode(), nullptr);
    ASSERT_NE(controller->HotMode(), nullptr);
    controller->ChangeGameMode(EGameMode::Challenge);
    EXPECT_EQ(controller->CurGameMode(), controller->ChallengeMode());
    ASSERT_FALSE(config->HotModeLevelConfigDic().empty());
    HotModeManager::I()->PlayLevel(config->HotModeLevelConfigDic().begin()->first);
    EXPECT_EQ(controller->CurGameMode(), controller->HotMode());
    HotModeManager::I()->SetCurLevel(0);
    controller->ChangeGameMode(EGameMode::Endless);
    EXPECT_EQ(controller->CurGameMode()->GameMode(), EGameMode::Endless);
}

TEST_F(GameModeControllerTest, AModeTheFieldLacksIsLoggedAndTheCurrentOneStays) {
    BaseGameMode* endless = controller->CurGameMode();
    ElementObject* kept = Spawn(pairs.first, {-3.0f, 4.0f});
    engine::Log::StartCapture();
    controller->ChangeGameMode(EGameMode::None);
    const std::string logged = engine::Log::StopCapture();
    EXPECT_NE(logged.find("no mode 0"), std::string::npos) << logged;
    // Not left for nothing: same mode, same pieces, and drops still combine.
    EXPECT_EQ(controller->CurGameMode(), endless);
    EXPECT_EQ(controller->Pieces(), std::vector<ElementObject*>{kept});
    ElementObject* target = Spawn(pairs.second, {0.5f, -1.0f});
    Drag(kept, Grip(target));
    ASSERT_EQ(PieceCount(), 1u);
    EXPECT_EQ(controller->Pieces()[0]->Id(), pairs.result);
}

// The "Main" managers a play field takes for its modes, without content: enough to build
// one. `without` names one to leave out.
void AddModeManagers(engine::Runtime& rt, std::string_view without = {}) {
    engine::GameObject* main = rt.CreateGameObject("Main");
    if (without != "AllConfig") {
        main->AddComponent<AllConfig>();
    }
    if (without != "GameManager") {
        main->AddComponent<GameManager>();
    }
    if (without != "UserData") {
        main->AddComponent<UserData>();
    }
    if (without != "MinigameSaveData") {
        main->AddComponent<MinigameSaveData>();
    }
}

TEST(GameScene, LoadsByNameAdditivelyAndGoesWithItsPieces) {
    engine::Runtime rt;
    AddModeManagers(rt);
    GameScene::Register(rt);
    ASSERT_TRUE(rt.IsSceneRegistered(GAME_SCENE));
    rt.LoadSceneAsync(GAME_SCENE, engine::LoadSceneMode::Additive);
    rt.Advance(2, 0.05);
    ASSERT_NE(rt.GetSceneByName(GAME_SCENE), nullptr);
    GameModeController* controller = GameModeController::I();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->Holder(), nullptr);
    EXPECT_NE(controller->gameObject()->GetComponentInChildren<EndlessMode>(), nullptr);
    ASSERT_NE(DotAnimationController::I(), nullptr);
    EXPECT_NE(DotAnimationController::I()->TfLineHolder(), nullptr);
    rt.UnloadSceneAsync(GAME_SCENE);
    rt.Advance(2, 0.05);
    EXPECT_FALSE(GameModeController::IsSingletonAlive());
}

// Start-up stops on a missing required manager; a field built without one anyway (a test,
// a tool) says which and stays inert rather than reaching for it.
TEST(GameScene, AFieldWithoutARequiredManagerNamesItAndEntersNoMode) {
    for (const char* missing : {"AllConfig", "GameManager", "UserData", "MinigameSaveData"}) {
        SCOPED_TRACE(missing);
        engine::Runtime rt;
        AddModeManagers(rt, missing);
        engine::Log::StartCapture();
        GameModeController* controller = GameScene::Build(rt);
        controller->ChangeGameMode(EGameMode::Endless);
        ElementObject* piece = controller->SpawnElement(Define::TIER_1_ELEMENTS[0]);
        rt.Frame(0.05);
        const std::string logged = engine::Log::StopCapture();
        EXPECT_NE(logged.find(std::string("required manager ") + missing + " is missing"),
                  std::string::npos)
            << logged;
        EXPECT_EQ(controller->CurGameMode(), nullptr);
        EXPECT_EQ(piece, nullptr);
    }
}

}  // namespace
}  // namespace Varnel
