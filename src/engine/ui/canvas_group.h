#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

// Settings shared by a subtree: its alpha multiplies every widget below, `blocksRaycasts`
// false lets touches pass through the whole subtree, `interactable` false turns its
// buttons and fields off. Nested groups combine (alpha multiplies, flags AND) up to a
// group that ignores its parents. A disabled group has no effect.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool ignoreParentGroups = false;

    // The combined settings of the groups on `object` and its ancestors.
    struct Effect {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool interactable = true;
    };
    static Effect EffectOn(const GameObject& object);
    // Combines this group into `inherited` (what the parents' groups made of it).
    Effect Apply(Effect inherited) const;
};

}  // namespace engine
