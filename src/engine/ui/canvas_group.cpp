/*
 * Folds the settings of nested canvas groups into one effect: a step at a time for a walk going
 * down the tree, or at once for a single object by climbing its ancestors.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::Apply(Effect inherited) const {
    if (ignoreParentGroups) {
        inherited = {};
    }
    return {inherited.alpha * alpha, inherited.blocksRaycasts && blocksRaycasts,
            inherited.interactable && interactable};
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    // Walk up collecting groups, then combine from the outermost one that counts.
    Effect effect;
    std::vector<const CanvasGroup*> groups;
    for (const GameObject* g = &object; g; g = g->Parent()) {
        const auto* group = g->GetComponent<CanvasGroup>();
        if (group && group->enabled()) {
            groups.push_back(group);
            // Apply throws away what this group inherits, so groups further up cannot change the
            // result.
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        effect = (*it)->Apply(effect);
    }
    return effect;
}

}  // namespace engine
