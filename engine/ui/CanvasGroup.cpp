/*
 * Combines the groups on an object and above it by walking up the parents afresh on each call. One
 * walker does the visiting, and the three queries differ in what they gather and when they stop.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/objects/GameObject.h"

namespace engine {
namespace {

// Visits the enabled groups from `object` upwards until one ignores its parents; stops early when the
// visitor answers false.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
  for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
    for (CanvasGroup* group : at->GetGameObject().GetComponents<CanvasGroup>()) {
      if (!group->IsActiveAndEnabled()) continue;
      // A group that ignores its parents still counts itself, but later groups on the same object
      // are skipped too.
      if (!visit(*group) || group->IgnoreParentGroups()) return;
    }
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaFor(const GameObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    // Nested groups multiply: 0.5 under 0.5 gives 0.25.
    alpha *= group.Alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  // The assignment is also the visitor's answer, so the first group that refuses ends the walk and
  // its false stands.
  ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.Interactable(); });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.BlocksRaycasts(); });
  return allowed;
}

}  // namespace engine
