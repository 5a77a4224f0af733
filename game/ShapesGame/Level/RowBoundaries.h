#pragma once

#include "engine/core/Lifetime.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Context/InjectableView.h"
#include "game/ShapesGame/Rules/AreaSettingsData.h"
#include "game/ShapesGame/Rules/TrayRows.h"

namespace Game::Shapes {

// The tray rectangle of the shapes scene, lying in the world's x-z plane, with the current level area's
// tray settings.
class RowBoundaries final : public Corvath::Core::InjectableViewProvider<RowBoundaries> {
 public:
  void SetRect(engine::RectTransform* rect) { rect_ = engine::MakeWeak(rect); }
  void SetAreaSettings(AreaSettingsData settings) { settings_ = settings; }
  const AreaSettingsData& AreaSettings() const { return settings_; }

  // The rectangle's world corners and the settings, as the tray rules read them.
  TrayArea Area() const;

 private:
  engine::WeakRef<engine::RectTransform> rect_;
  AreaSettingsData settings_;
};

}  // namespace Game::Shapes
