/*
 * Answers catalogue and recipe questions from the shared config, takes finished pieces from the
 * pool, and runs the timed offer. Lookups by id follow CurGameMode, while random picks and hints
 * read the main tables in every mode. The offer is a chain of two routines, wait and show, that
 * start each other through ChangeNewElementState. They share one timer and one routine handle, so
 * a new cycle has to stop the old one first.
 */
#include "game/playfield/game_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/log.h"
#include "framework/pool/pool.h"
#include "framework/pool/pool_manager.h"
#include "game/content/all_config.h"
#include "game/content/element_hint_search.h"
#include "game/playfield/element_object.h"
#include "game/playfield/playfield_templates.h"

namespace Varnel {
namespace {

const AllConfig* Config() {
    const AllConfig* config = AllConfig::I();
    if (!config) {
        engine::Log::Error("GameManager: no AllConfig in the scene");
    }
    return config;
}

// The pointer refers to the entry inside the table, so it lasts no longer than that entry does.
const ElementInfo* Find(const ElementDic& table, std::string_view id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

const ElementInfo* GameManager::GetElementInfo(std::string_view id) const {
    const AllConfig* config = Config();
    if (!config) {
        return nullptr;
    }
    switch (CurGameMode) {
        case EGameMode::None:
        case EGameMode::Endless:
        case EGameMode::Challenge:
        case EGameMode::Daily:
            return Find(config->ElementConfig().ElementData().elementDic, id);
        case EGameMode::HotMode:
            return Find(config->HotModeElementConfigDic(), id);
    }
    // Reached only when CurGameMode holds a value outside the cases above; the switch has no
    // default.
    return nullptr;
}

ElementObject* GameManager::GetPoolElementObject(const std::string& id) const {
    Korvane::PoolManager* pools = Korvane::PoolManager::I();
    if (!pools) {
        engine::Log::Error("GameManager: no PoolManager to take a piece of ", id, " from");
        return nullptr;
    }
    // A template set on the manager wins over the play field's own. The same template has to be
    // used on each call for pieces to come from one pool, because it is the pool's key.
    const Korvane::ObjectTemplate& key =
        _pfElementObject.IsValid() ? _pfElementObject : PlayfieldTemplates::ElementObjectTemplate();
    auto* piece = dynamic_cast<ElementObject*>(pools->GetPool(key)->GetPooledObject());
    if (!piece) {
        engine::Log::Error("GameManager: the piece template makes no ElementObject");
        return nullptr;
    }
    // Init gets this manager as its catalogue, so CurGameMode must be set before a piece is taken.
    piece->Init(*this, *pools, id);
    return piece;
}

bool GameManager::TryCombine(ElementObject* element1, ElementObject* element2,
                             ElementObject*& resultElement, const RecipeDic& recipeDic) const {
    // Cleared before any early return, so a caller's old pointer never passes for a result.
    resultElement = nullptr;
    if (!element1 || !element2) {
        return false;
    }
    const std::optional<std::string> id =
        RecipeHelper::GetRecipeResult(element1->Id(), element2->Id(), recipeDic);
    if (!RecipeHelper::IsCombination(id)) {
        return false;
    }
    // A matching recipe is not enough: without a piece from the pool the answer is still false, so
    // true always comes with a non-null result.
    resultElement = GetPoolElementObject(*id);
    return resultElement != nullptr;
}

std::string GameManager::GetRandomElementKey() const {
    const AllConfig* config = Config();
    if (!config || config->ElementConfig().ElementData().elementDic.empty()) {
        return {};
    }
    const ElementDic& table = config->ElementConfig().ElementData().elementDic;
    // The index must stay below the table size, since nth(size) would be the end iterator. The
    // empty table has already been turned away above.
    const int index = engine::Random::Range(0, static_cast<int>(table.size()));
    return table.nth(static_cast<std::size_t>(index))->first;
}

const IUnlockedElements* GameManager::Unlocked() const {
    // Covers both a source that was never set and one that currently has nothing to give.
    const IUnlockedElements* unlocked = _unlockedElements ? _unlockedElements() : nullptr;
    if (!unlocked) {
        engine::Log::Error("GameManager: the player's unlocked elements are not available");
    }
    return unlocked;
}

bool GameManager::GetNewElement(std::string& id, const ElementInfo*& elementInfo) const {
    id.clear();
    elementInfo = nullptr;
    const IUnlockedElements* unlocked = Unlocked();
    return unlocked && GetNewElement(*unlocked, id, elementInfo);
}

bool GameManager::GetNewElement(const IUnlockedElements& unlocked, std::string& id,
                                const ElementInfo*& elementInfo) const {
    id.clear();
    elementInfo = nullptr;
    const AllConfig* config = Config();
    if (!config) {
        return false;
    }
    // Draw until a locked one comes up, as long as there is one to come up.
    const ElementDic& table = config->ElementConfig().ElementData().elementDic;
    // This check is what lets the loop below end: with everything unlocked, or an empty table, it
    // would draw forever.
    const bool anyLocked = std::any_of(table.begin(), table.end(), [&](const auto& entry) {
        return !unlocked.IsUnlocked(entry.first);
    });
    if (!anyLocked) {
        return false;
    }
    // Redrawing on an unlocked id keeps the choice even among the locked ones. With 4 elements of
    // which 3 are unlocked, a draw succeeds one time in 4, so it takes about 4 draws on average.
    do {
        id = GetRandomElementKey();
    } while (unlocked.IsUnlocked(id));
    elementInfo = Find(table, id);  // a main-catalogue pick, whatever the mode
    return true;
}

bool GameManager::Get2ElementHint(const ElementInfo*& elementInfo1,
                                  const ElementInfo*& elementInfo2,
                                  const ElementInfo*& elementResult) const {
    elementInfo1 = elementInfo2 = elementResult = nullptr;
    const IUnlockedElements* unlocked = Unlocked();
    return unlocked && Get2ElementHint(*unlocked, elementInfo1, elementInfo2, elementResult);
}

bool GameManager::Get2ElementHint(const IUnlockedElements& unlocked,
                                  const ElementInfo*& elementInfo1,
                                  const ElementInfo*& elementInfo2,
                                  const ElementInfo*& elementResult) const {
    elementInfo1 = elementInfo2 = elementResult = nullptr;
    const AllConfig* config = Config();
    if (!config) {
        return false;
    }
    const std::optional<HintPair> hint =
        FindHintPair(unlocked.UnlockedSet(), config->RecipeUsedInConfig());
    if (!hint) {
        return false;
    }
    // The pair comes from the main tables, so its entries do too, whatever the mode: in hot
    // craft the mode's own table would know none of them.
    const ElementDic& catalogue = config->ElementConfig().ElementData().elementDic;
    elementInfo1 = Find(catalogue, hint->first);
    elementInfo2 = Find(catalogue, hint->second);
    elementResult = Find(catalogue, hint->result);
    if (!elementInfo1 || !elementInfo2 || !elementResult) {
        engine::Log::Error("GameManager: hint ", hint->first, " + ", hint->second, " = ",
                           hint->result, " names an element the catalogue lacks");
        // All three or none: a caller never sees a half-filled hint.
        elementInfo1 = elementInfo2 = elementResult = nullptr;
        return false;
    }
    return true;
}

void GameManager::StartNewElement() {
    StopNewElementRoutine();
    // The state names the phase now running, and ChangeNewElementState flips it. The member starts
    // out as Exist, so without this line the first wait would lead into another wait instead of
    // the offer.
    newElementState = NewElementState::Non_Exist;
    _newElementRoutine = StartRoutine(WaitRoutine());
}

void GameManager::ForceEndNewElement(bool isStartOver) {
    // Stopping the routine first keeps ShowRoutine from raising the end event a second time. The
    // event goes out even if no offer was showing.
    StopNewElementRoutine();
    newElementState = NewElementState::Non_Exist;
    OnEndShowNewElement.Invoke();
    if (isStartOver) {
        StartNewElement();
    }
}

void GameManager::StopNewElementRoutine() {
    if (!_newElementRoutine.IsNone()) {
        StopRoutine(_newElementRoutine);
        // An emptied handle makes a second stop do nothing.
        _newElementRoutine = {};
    }
}

// Called by a routine at its own end. The handle is overwritten with the next phase, so a later
// stop reaches the routine that is really waiting. By default a round is 120 s of waiting plus 5 s
// of showing, 125 s in all.
void GameManager::ChangeNewElementState() {
    if (newElementState == NewElementState::Non_Exist) {
        newElementState = NewElementState::Exist;
        _newElementRoutine = StartRoutine(ShowRoutine());
    } else {
        newElementState = NewElementState::Non_Exist;
        _newElementRoutine = StartRoutine(WaitRoutine());
    }
}

engine::WaitUntil GameManager::TimerExpired() {
    return engine::WaitUntil{[this] { return _newElementTimer.CheckTimer(); }};
}

engine::Routine GameManager::WaitRoutine() {
    _newElementTimer.SetCooldownTime(_spawnWaitingTime);
    co_await TimerExpired();
    ChangeNewElementState();
}

engine::Routine GameManager::ShowRoutine() {
    OnStartShowNewElement.Invoke();
    _newElementTimer.SetCooldownTime(_existTime);
    co_await TimerExpired();
    // The next wait is already under way when the end event goes out, so listeners see Non_Exist,
    // and one that calls ForceEndNewElement stops the new wait.
    ChangeNewElementState();
    OnEndShowNewElement.Invoke();
}

}  // namespace Varnel
