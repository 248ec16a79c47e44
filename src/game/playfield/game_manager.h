#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "framework/core/timer.h"
#include "framework/pool/object_template.h"
#include "game/content/element_info.h"
#include "game/content/game_mode_type.h"
#include "game/content/recipe_helper.h"
#include "game/progress/unlocked_elements.h"

namespace Varnel {

class ElementObject;

enum class NewElementState { Exist = 0, Non_Exist = 1 };

// The play field's combination service: what an id stands for in the current mode, which
// unlocked pair makes something new (the hint), and the timed offer of a free element on
// the endless screen (120 s wait, 5 s show, again and again).
class GameManager : public Korvane::SingletonMono<GameManager> {
  public:
    static constexpr char SEMICOLON = ';';
    static constexpr char COMMA = ',';

    static inline engine::ClassEvent<> OnStartShowNewElement;
    static inline engine::ClassEvent<> OnEndShowNewElement;

    EGameMode CurGameMode = EGameMode::None;
    NewElementState newElementState = NewElementState::Exist;

    // Where the player's unlocked elements come from; looked up on every use.
    void SetUnlockedElements(std::function<const IUnlockedElements*()> source) {
        _unlockedElements = std::move(source);
    }

    // The entry of `id` in the current mode's table: the hot craft table in hot craft, the
    // main catalogue otherwise. Null when absent. Valid while the tables are loaded.
    const ElementInfo* GetElementInfo(std::string_view id) const;

    // The piece template, also the key of the piece pool (the play field's own by default).
    void SetElementTemplate(Korvane::ObjectTemplate pfElementObject) {
        _pfElementObject = std::move(pfElementObject);
    }
    const Korvane::ObjectTemplate& ElementTemplate() const { return _pfElementObject; }

    // A piece of element `id` from the piece pool, initialised and active wherever the pool
    // left it: the caller places it. Null (logged) without a pool manager.
    ElementObject* GetPoolElementObject(const std::string& id) const;

    // Whether dropping element1 on element2 makes something by `recipeDic` (element1's id
    // is looked up). If so, `resultElement` is a new piece of the result from the pool; the
    // two pieces are left for the caller to remove.
    bool TryCombine(ElementObject* element1, ElementObject* element2, ElementObject*& resultElement,
                    const RecipeDic& recipeDic) const;

    // A uniformly random key of the main catalogue, in table order; empty when the
    // catalogue is.
    std::string GetRandomElementKey() const;

    // Picks a main-catalogue element the player has not unlocked yet, uniformly. False (id
    // empty, info null) when every element is unlocked already.
    bool GetNewElement(std::string& id, const ElementInfo*& elementInfo) const;
    bool GetNewElement(const IUnlockedElements& unlocked, std::string& id,
                       const ElementInfo*& elementInfo) const;

    // Two unlocked elements whose recipe makes an element not unlocked yet: the earliest
    // unlocked element with its earliest partner. Always the main tables.
    bool Get2ElementHint(const ElementInfo*& elementInfo1, const ElementInfo*& elementInfo2,
                         const ElementInfo*& elementResult) const;
    bool Get2ElementHint(const IUnlockedElements& unlocked, const ElementInfo*& elementInfo1,
                         const ElementInfo*& elementInfo2, const ElementInfo*& elementResult) const;

    // Begins the offer cycle with a full wait. A cycle that is already running is ended
    // first, so there is only ever one.
    void StartNewElement();
    // The player took the offer (or it must go): ends the phase now, raises
    // OnEndShowNewElement, and with `isStartOver` begins a new full wait.
    void ForceEndNewElement(bool isStartOver);
    float ExistTime() const { return _existTime; }

  private:
    const IUnlockedElements* Unlocked() const;
    void ChangeNewElementState();
    void StopNewElementRoutine();
    // Checked once a frame until the offer timer runs out.
    engine::WaitUntil TimerExpired();
    engine::Routine WaitRoutine();
    engine::Routine ShowRoutine();

    float _existTime = 5.0f;
    float _spawnWaitingTime = 120.0f;
    engine::RoutineHandle _newElementRoutine;
    Korvane::Timer _newElementTimer;
    std::function<const IUnlockedElements*()> _unlockedElements;
    Korvane::ObjectTemplate _pfElementObject;
};

}  // namespace Varnel
