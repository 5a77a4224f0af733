/*
 * Declares the chooser of the one tappable tile. Initialize subscribes to the page's signals for
 * good, and a second set of subscriptions lives just from showing the page to leaving it. The
 * chosen tile outlasts both in a weak reference.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/core/Lifetime.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/JigsawPuzzle/JigsawGalleryParent.h"
#include "game/JigsawPuzzle/JigsawPuzzleChipProvider.h"

namespace Game {

// Keeps one random closed tile of the current picture tappable and glowing while the page is shown and a
// chip is in the wallet.
class JigsawGalleryHighlight final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<Corvath::Core::IProvider<JigsawGalleryParent>>,
                                     std::shared_ptr<IJigsawPuzzleChipProvider>>;
  JigsawGalleryHighlight(std::shared_ptr<engine::SignalBus> signalBus,
                         std::shared_ptr<Corvath::Core::IProvider<JigsawGalleryParent>> gallery,
                         std::shared_ptr<IJigsawPuzzleChipProvider> chips)
      : signalBus_(std::move(signalBus)), gallery_(std::move(gallery)), chips_(std::move(chips)) {}

  // Must run before the page is first shown, or that showing goes unheard.
  void Initialize() override;

  void UpdateHighlight();
  // Leaves things as they are while the last chosen tile is still closed, or when no closed tile
  // remains.
  void ShowRandomChip(JigsawPuzzleParent& currentPuzzle);
  void HideNotCurrentChips(JigsawPuzzleParent& currentPuzzle);
  Chip* CurrentChip() const { return currentChip_.Get(); }

 private:
  void OnPageShown();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Core::IProvider<JigsawGalleryParent>> gallery_;
  std::shared_ptr<IJigsawPuzzleChipProvider> chips_;
  // Weak because the tiles belong to the picture and go when the page closes.
  engine::WeakRef<Chip> currentChip_;
  std::vector<engine::Subscription> subscriptions_;
  // Kept apart from `subscriptions_` so that leaving the page can clear these alone.
  std::vector<engine::Subscription> whileShown_;
};

}  // namespace Game
