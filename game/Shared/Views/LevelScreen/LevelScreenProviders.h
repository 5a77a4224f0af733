#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Context/InjectableView.h"
#include "game/Shared/ILevelProvider.h"

namespace Game {

struct GameFieldBoundariesData {
  int BottlesCount = 0;
  float VerticalPosition = 0;
  float Height = 0;
};

// The rectangle of the play field, lying in the world's x-z plane (its height runs along z), with the
// layouts it takes for growing bottle counts.
class GameFieldBoundaries final : public Corvath::Core::InjectableViewProvider<GameFieldBoundaries> {
 public:
  void SetRect(engine::RectTransform* rect) { rect_ = engine::MakeWeak(rect); }
  void SetPositions(std::vector<GameFieldBoundariesData> positions) { positions_ = std::move(positions); }

  // The world corners: bottom-left, top-left, top-right, bottom-right.
  std::array<engine::Vector3, 4> GetBoundaries() const;
  float GetWidth() const;
  float GetHeight() const;
  float GetMinX() const { return GetBoundaries()[0].x; }
  float GetMinZ() const { return GetBoundaries()[0].z; }
  float GetMaxZ() const { return GetBoundaries()[1].z; }
  float GetZ() const { return GetMinZ() + GetHeight() / 2; }
  // The middle of the field at height 0.
  engine::Vector3 GetCenter() const { return {GetMinX() + GetWidth() / 2, 0, GetZ()}; }
  // Takes the first layout made for at least that many bottles; without one the field stays as it is.
  void UpdateGameField(int bottlesCount);
  static std::optional<GameFieldBoundariesData> LayoutFor(const std::vector<GameFieldBoundariesData>& positions,
                                                          int bottlesCount);

 private:
  engine::WeakRef<engine::RectTransform> rect_;
  std::vector<GameFieldBoundariesData> positions_;
};

// The scene's main UI canvas, for effects placed on it.
class MainCanvasProvider final : public Corvath::Core::InjectableViewProvider<MainCanvasProvider> {
 public:
  void SetMainCanvas(engine::Canvas* canvas) { canvas_ = engine::MakeWeak(canvas); }
  engine::Canvas* MainCanvas() const { return canvas_.Get(); }

 private:
  engine::WeakRef<engine::Canvas> canvas_;
};

// The root the level's background lives under; a background skin replaces what is there.
class BackgroundProvider final : public Corvath::Core::InjectableViewProvider<BackgroundProvider> {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levels, engine::TemplateStore& templates) {
    levels_ = std::move(levels);
    templates_ = &templates;
  }
  void SetRoot(engine::Transform* root) { root_ = engine::MakeWeak(root); }
  engine::Transform* Root() const { return root_.Get(); }
  // Destroys the current background and builds the template's in its place.
  void UpdateView(const std::string& backgroundTemplate);

 private:
  std::shared_ptr<ILevelProvider> levels_;
  engine::TemplateStore* templates_ = nullptr;
  engine::WeakRef<engine::Transform> root_;
};

}  // namespace Game
