#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Shared/Ui/Components/ConfettiEffectGUI.h"
#include "game/JigsawPuzzle/JigsawGallery.h"
#include "game/JigsawPuzzle/PuzzleScroller.h"
#include "game/Shared/Views/Effects/ScreenFaders.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shared/Views/GiftBox/JigsawHudPanel.h"
#include "game/Shared/Views/Progress/NumberTexts.h"
#include "game/Shared/Views/Progress/ProgressBars.h"

namespace Game {

// The name of the picture in view, shown after each build and each scroll.
class PuzzleName final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<PuzzleScroller> scroller);
  void SetText(engine::Text* text) { text_ = engine::MakeWeak(text); }
  void Show();

 protected:
  void Start() override;
  void OnDestroy() override { subscriptions_.clear(); }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<PuzzleScroller> scroller_;
  engine::WeakRef<engine::Text> text_;
  std::vector<engine::Subscription> subscriptions_;
};

// One page dot: lit while its picture is in view.
class ScrollPoint final : public engine::Component {
 public:
  struct Look {
    std::string sprite = "circle";
    engine::Vector2 size{28, 28};
    engine::Color activatedColor = engine::Color::FromRgba8(0x2B, 0x2B, 0x3A);
    engine::Color deactivatedColor = engine::Color::FromRgba8(0x2B, 0x2B, 0x3A, 0x55);
  };

  std::int32_t Id = 0;
  void SetLook(engine::Image* image, const Look& look);
  bool Activated() const { return activated_; }
  void Activate();
  void Deactivate();

 private:
  engine::WeakRef<engine::Image> image_;
  Look look_;
  bool activated_ = false;
};

// The row of page dots, one per picture, made anew after each build.
class ScrollPointBar final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<PuzzleScroller> scroller,
              std::shared_ptr<JigsawGallery> gallery);
  void SetLook(const ScrollPoint::Look& look) { look_ = look; }
  const std::vector<ScrollPoint*>& Points() const { return points_; }
  // Dots for the pictures now in the gallery, the one in view lit.
  void Rebuild();

 protected:
  void Awake() override;
  void OnDestroy() override { subscriptions_.clear(); }

 private:
  void Light(const JigsawPuzzleParent* inView);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<PuzzleScroller> scroller_;
  std::shared_ptr<JigsawGallery> gallery_;
  ScrollPoint::Look look_;
  std::vector<ScrollPoint*> points_;
  std::vector<engine::Subscription> subscriptions_;
};

// The progress bar of the current picture; its `parent` hides once the whole gallery is passed.
class JigsawPuzzleProgressBar final : public BaseProgressBar {
 public:
  static constexpr float kCheckDelaySeconds = 1.0f;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<JigsawGallery> gallery);
  void SetParent(engine::GameObject* parent) { parent_ = engine::MakeWeak(parent); }
  bool IsGalleryPassed() const;
  // Hides `parent` when the gallery is passed.
  void CheckGallery();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<JigsawGallery> gallery_;
  engine::WeakRef<engine::GameObject> parent_;
  engine::Tween delayedCheck_;
  std::vector<engine::Subscription> subscriptions_;
};

// The progress panel of the current picture: its bar and its "n/max" counter, shown while that picture is in
// view.
class JigsawPanel final : public engine::Component, public IJigsawHudPanel {
 public:
  struct Parts {
    JigsawPuzzleProgressBar* progressBar = nullptr;
    AnimatedIntProgress* counter = nullptr;
    AlphaFader* fader = nullptr;
  };
  // Registers the panel with its provider.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<Corvath::Core::IProvider<JigsawGalleryParent>> gallery,
              std::shared_ptr<PuzzleScroller> scroller, std::shared_ptr<Corvath::Core::IRegistry<JigsawPanel>> registry);
  void SetParts(Parts parts) { parts_ = parts; }

  void Initialize();
  // After a tile was opened: from one tile fewer to the tiles open now.
  void UpdateView();
  // Shows the panel while the current picture is the one in view.
  void Fade();
  engine::Tween FadeIn();
  engine::Tween FadeOut() override;

 protected:
  void Awake() override;
  void OnDestroy() override { subscriptions_.clear(); }

 private:
  JigsawPuzzleParent* CurrentPuzzle() const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Core::IProvider<JigsawGalleryParent>> gallery_;
  std::shared_ptr<PuzzleScroller> scroller_;
  Parts parts_;
  std::vector<engine::Subscription> subscriptions_;
};

// Confetti over a completed picture: one burst at each anchor, one after another.
class JigsawConfettiSpawner final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void SetParts(Corvath::Ui::ConfettiEffectGUI* confetti, std::vector<engine::Transform*> particlesPositions);
  void Show();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<Corvath::Ui::ConfettiEffectGUI> confetti_;
  std::vector<engine::WeakRef<engine::Transform>> particlesPositions_;
  engine::Sequence running_;
  engine::Subscription shown_;
};

// The gallery page's own screen dimmer: darkens to `maxFadeAlpha` in a second and lightens in 0.3 s (the
// template may change both). It follows no signal; it registers with its provider as it wakes.
class JigsawGalleryGlobalFader final : public ScreenFader {
 public:
  JigsawGalleryGlobalFader() { SetTiming({1, 0.3f, 0.85f, engine::Ease::Linear}); }
  void Inject(std::shared_ptr<Corvath::Core::IRegistry<JigsawGalleryGlobalFader>> registry) {
    registry_ = std::move(registry);
  }
  void StartFadeIn() { Darken(); }
  void StartFadeOut() { Lighten(); }

 protected:
  void Awake() override;
  void Subscribe(engine::SignalBus&, std::vector<engine::Subscription>&) override {}

 private:
  std::shared_ptr<Corvath::Core::IRegistry<JigsawGalleryGlobalFader>> registry_;
};

// The panel registered last, for the shell's gift-box window.
class JigsawPanelSource final : public IJigsawHudPanelSource {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Core::IProvider<JigsawPanel>>>;
  explicit JigsawPanelSource(std::shared_ptr<Corvath::Core::IProvider<JigsawPanel>> panels)
      : panels_(std::move(panels)) {}
  IJigsawHudPanel* Panel() const override { return panels_->Instance(); }

 private:
  std::shared_ptr<Corvath::Core::IProvider<JigsawPanel>> panels_;
};

}  // namespace Game
