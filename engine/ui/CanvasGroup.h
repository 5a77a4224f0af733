#pragma once

#include "engine/objects/Component.h"

namespace engine {

class GameObject;

// Settings shared by a whole subtree: its alpha multiplies the colours drawn below it; `interactable`
// false makes every selectable below it non-interactable; `blocksRaycasts` false lets pointer hits pass
// through the subtree to what lies beneath. Groups further up count too unless `ignoreParentGroups` is set.
// Disabled groups count for nothing.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // The combined effect of every group on `object` and above it.
  static float AlphaFor(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
