// The endless mode on the real catalogue: what a combination unlocks and the popups that
// follow a new element, one after another.

#include "game/modes/endless_mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/view_ids.h"
#include "game/modes/mode_views.h"
#include "game/playfield/playfield_fixture.h"

namespace Varnel {
namespace {

// Holds its own strings, so it stays valid after the callback that supplied the entry has
// returned.
struct Recipe {
    std::string first, second, result;
};

// A stand-in for each popup of the sequence, remembering what it was given.
class ProbePopup : public Korvane::BaseUIView, public INewElementPopup {
  public:
    // Joins the three ids into one string, so a single comparison covers both the values and their
    // order.
    void Init(const std::string& resultId, const std::string& id1,
              const std::string& id2) override {
        given = resultId + " from " + id1 + " + " + id2;
    }
    std::string given;
};

// Registers a probe for each popup of the sequence, so the tests can follow the order of opening
// without the real screens.
class EndlessModeTest : public testing::PlayfieldFixture {
  protected:
    static inline const std::vector<std::string> POPUPS{ViewIds::NEW_ELEMENT_POPUP,
                                                        ViewIds::FIVE_PACK_ELEMENT_POPUP_UI,
                                                        ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI};

    void SetUp() override {
        PlayfieldFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const std::string& id : POPUPS) {
            Korvane::ViewRegistry::I()->Register<ProbePopup>(
                id, Korvane::EUILayer::Popup,
                [](engine::GameObject& root) { return root.AddComponent<ProbePopup>(); });
        }
        views = Main("UIManager")->AddComponent<Korvane::UIManager>();
        Frame();
    }

    void TearDown() override {
        // One test has already removed these ids by the time this runs, so Unregister has to
        // accept an id that is no longer there.
        for (const std::string& id : POPUPS) {
            Korvane::ViewRegistry::I()->Unregister(id);
        }
        PlayfieldFixture::TearDown();
    }

    // The first recipe (in table order) whose result has a tier the predicate accepts and
    // none of whose elements is a starting one.
    template <class Accept>
    std::optional<Recipe> FindRecipe(Accept accept) const {
        const ElementDic& catalogue = config->ElementConfig().ElementData().elementDic;
        const RecipeDic& recipes = config->RecipeUsedInConfig().RecipeData().recipeDic;
        std::optional<Recipe> found;
        for (const auto& [id, text] : recipes) {
            RecipeHelper::ForEachRecipeEntry(text, [&](const RecipeEntry& e) {
                const std::string result(e.result);
                // The walk is not stopped at a match, so `found` makes the later entries fall
                // through. The catalogue check must precede `at`, which throws for an unknown id.
                // The result must still be locked, and the lookup must return this same result for
                // the pair, which drops an entry hidden by an earlier one with the same
                // ingredients.
                if (found || !catalogue.contains(result) || !accept(catalogue.at(result).tier) ||
                    user->IsUnlocked(result) ||
                    RecipeHelper::GetRecipeResult(e.first, e.second, recipes) != result) {
                    return;
                }
                found = Recipe{std::string(e.first), std::string(e.second), result};
            });
        }
        return found;
    }

    // Unlocks elements that play no part in `recipe` until the player holds `count`.
    void UnlockUpTo(size_t count, const Recipe& recipe) {
        // The recipe's result is left locked so that the combination itself can unlock it. The
        // assertion at the end fails if the player already held more than `count` or the catalogue
        // ran out first.
        for (const auto& [id, info] : config->ElementConfig().ElementData().elementDic) {
            if (user->ElementsUnlocked().size() >= count) {
                break;
            }
            if (id != recipe.result && !user->IsUnlocked(id)) {
                user->UnlockNewElement(id, false);
            }
        }
        ASSERT_EQ(user->ElementsUnlocked().size(), count);
    }

    // Calls the controller directly and skips the touch path, which the popup order test goes
    // through with a drag.
    void Combine(const Recipe& recipe) {
        controller->CombineElement(Spawn(recipe.first, {-3.0f, 4.0f}),
                                   Spawn(recipe.second, {0.0f, 0.0f}));
    }

    // The popups of the sequence open now, in order of POPUPS.
    std::vector<std::string> Shown() const {
        // The order is that of POPUPS and not of opening, so the sequence is proved by checking
        // after each close that exactly one popup is open.
        std::vector<std::string> shown;
        for (const std::string& id : POPUPS) {
            if (views->IsSpecificViewShown(id)) {
                shown.push_back(id);
            }
        }
        return shown;
    }

    Korvane::UIManager* views = nullptr;
};

// Tier 4 gives the full reward of score, money, recipe and sparkle but no card, while the tests
// that expect the card ask for tier 5 or more.
TEST_F(EndlessModeTest, ANewElementOfTierFourScoresWithoutAPopup) {
    const auto recipe = FindRecipe([](int tier) { return tier == 4; });
    ASSERT_TRUE(recipe);
    Combine(*recipe);
    EXPECT_TRUE(user->IsUnlocked(recipe->result));
    EXPECT_EQ(user->Score(), UserData::NEW_ELEMENT_SCORE);
    EXPECT_EQ(user->GetCurrencyAmount(ECurrencyType::Money), Define::REWARD_NEW_ELEMENT);
    std::string id1, id2;
    user->GetCombinationRecipe(recipe->result, id1, id2);
    EXPECT_EQ(id1 + "," + id2, recipe->first + "," + recipe->second);
    ElementObject* result = controller->Pieces().front();
    EXPECT_TRUE(result->FXSparkle()->activeSelf());
    Frame();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EndlessModeTest, AnElementAlreadyUnlockedOnlyGetsItsRecipe) {
    const auto recipe = FindRecipe([](int tier) { return tier >= 5; });
    ASSERT_TRUE(recipe);
    user->UnlockNewElement(recipe->result, false);  // unlocked without a recipe
    // Read after the unlock by hand, so whatever that did to the score is not put down to the
    // combination.
    const int score = user->Score();
    Combine(*recipe);
    Frame();
    EXPECT_EQ(user->Score(), score);
    EXPECT_EQ(user->GetCurrencyAmount(ECurrencyType::Money), 0.0f);
    std::string id1, id2;
    user->GetCombinationRecipe(recipe->result, id1, id2);
    EXPECT_EQ(id1, recipe->first);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(controller->Pieces().front()->FXSparkle()->activeSelf());
}

TEST_F(EndlessModeTest, TheThreePopupsComeInOrderEachAfterThePreviousClosed) {
    const auto recipe = FindRecipe([](int tier) { return tier >= 5; });
    ASSERT_TRUE(recipe);
    // All three popups are made due at once: one element short of the challenge threshold, a
    // tutorial index that allows the five pack, and enough time passed for it. The tier of 5 or
    // more brings the card.
    UnlockUpTo(MinigameSaveData::UNLOCK_ELEMENT_COUNT - 1, *recipe);
    user->SetTutorialIndex(3);
    rt.Frame(Define::DELAY_SHOW_FIVE_ELEMENT_PACK + 1.0);  // real time since start

    // Dragged by hand, through the real touch path.
    Drag(Spawn(recipe->first, {-3.0f, 4.0f}), Grip(Spawn(recipe->second, {0.0f, 0.0f})));
    EXPECT_EQ(Shown(), std::vector<std::string>{ViewIds::NEW_ELEMENT_POPUP});
    Korvane::BaseUIView* card = nullptr;
    ASSERT_TRUE(views->IsSpecificViewShown(ViewIds::NEW_ELEMENT_POPUP, card));
    // The cast holds because SetUp registered a ProbePopup under this id.
    EXPECT_EQ(static_cast<ProbePopup*>(card)->given,
              recipe->result + " from " + recipe->first + " + " + recipe->second);
    EXPECT_FALSE(challenge->IsUnlockMode()) << "not asked before its turn";
    // Time alone must not move the sequence on; only closing the open popup does.
    Seconds(1.0);
    EXPECT_EQ(Shown().size(), 1u);

    views->Close(ViewIds::NEW_ELEMENT_POPUP);
    Frame();
    EXPECT_EQ(Shown(), std::vector<std::string>{ViewIds::FIVE_PACK_ELEMENT_POPUP_UI});
    EXPECT_FALSE(challenge->IsUnlockMode());
    Seconds(1.0);

    views->Close(ViewIds::FIVE_PACK_ELEMENT_POPUP_UI);
    Frame();
    EXPECT_EQ(Shown(), std::vector<std::string>{ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI});
    EXPECT_TRUE(challenge->IsUnlockMode());
    views->Close(ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI);
    Frame();
    EXPECT_TRUE(Shown().empty());
}

// Each round fills up to one below the number wanted and lets the combination add the last, so 18
// + 1 = 19 stays locked, 20 unlocks, and 21 must not open the popup again. Tiers below 5 keep the
// new element card out of the recorded list.
TEST_F(EndlessModeTest, TheTwentiethElementUnlocksTheChallengeModeOnce) {
    std::vector<std::string> unlockPopups;
    const auto opened = Korvane::UIManager::OnOpenedView.Subscribe(
        [&](Korvane::BaseUIView* v) { unlockPopups.push_back(v->Identifier()); });
    for (int element = 19; element <= 21; ++element) {
        const auto recipe = FindRecipe([](int tier) { return tier < 5; });
        ASSERT_TRUE(recipe);
        UnlockUpTo(static_cast<size_t>(element - 1), *recipe);
        Combine(*recipe);
        Frame();
        // Closed in every round, so a popup left open cannot hide a second opening.
        views->CloseAll(ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI);
        EXPECT_EQ(challenge->IsUnlockMode(), element >= 20) << element;
    }
    // The callback writes to a local vector by reference, so it must be gone before the test
    // returns.
    Korvane::UIManager::OnOpenedView.Unsubscribe(opened);
    EXPECT_EQ(unlockPopups, std::vector<std::string>{ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI});
}

TEST_F(EndlessModeTest, TheFivePackIsOfferedAfterTheTutorialAtMostEveryFiveMinutes) {
    struct Step {
        int tutorialIndex;
        double wait;
        bool offered;
    };
    // Index 2 gets no offer even after 400 seconds. Index 3 gets one at once, since that time has
    // already passed. After 200 more seconds it is too early, and the refusal does not restart the
    // wait, so 200 + 150 = 350 seconds passes the five minutes.
    const Step steps[] = {{2, 400.0, false}, {3, 0.0, true}, {3, 200.0, false}, {3, 150.0, true}};
    for (const Step& step : steps) {
        user->SetTutorialIndex(step.tutorialIndex);
        if (step.wait > 0.0) {
            rt.Frame(step.wait);
        }
        const auto recipe = FindRecipe([](int tier) { return tier < 5; });
        ASSERT_TRUE(recipe);
        Combine(*recipe);
        Frame();
        EXPECT_EQ(views->IsSpecificViewShown(ViewIds::FIVE_PACK_ELEMENT_POPUP_UI), step.offered)
            << step.tutorialIndex << " after " << step.wait;
        views->CloseAll(ViewIds::FIVE_PACK_ELEMENT_POPUP_UI);
        // Leaves an empty field for the next round, which finds another recipe because this result
        // is now unlocked.
        controller->ClearAll();
    }
}

// An id with no view must not stall the sequence: the challenge mode is unlocked straight after
// the combination, with no frame in between.
TEST_F(EndlessModeTest, WithoutThePopupsRegisteredTheSequenceRunsThrough) {
    for (const std::string& id : POPUPS) {
        Korvane::ViewRegistry::I()->Unregister(id);
    }
    const auto recipe = FindRecipe([](int tier) { return tier >= 5; });
    ASSERT_TRUE(recipe);
    UnlockUpTo(MinigameSaveData::UNLOCK_ELEMENT_COUNT - 1, *recipe);
    Combine(*recipe);
    EXPECT_TRUE(challenge->IsUnlockMode());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EndlessModeTest, EnteringLaysOutDotsAndClearsTheField) {
    // A piece is put down first, so the zero count shows that entering cleared the field and not
    // that it was empty anyway.
    controller->SpawnElement("B");
    controller->ChangeGameMode(EGameMode::Endless);
    EXPECT_EQ(PieceCount(), 0u);
    EXPECT_EQ(pools->GetPool(PlayfieldTemplates::DotTemplate())->ActiveCount(),
              2u * Define::DOT_NUMBER);
}

}  // namespace
}  // namespace Varnel
