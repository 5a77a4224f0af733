#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/Provider.h"
#include "engine/async/Task.h"
#include "game/JigsawPuzzle/JigsawPuzzleParent.h"
#include "game/JigsawPuzzle/JigsawSignals.h"

namespace Game {

class PuzzleScroller;

// The gallery page's row of pictures. It announces the page 0.1 s after it starts and moves on to the next
// picture after one is passed.
class JigsawGalleryParent final : public engine::Component {
 public:
  static constexpr double kOpenedDelaySeconds = 0.1;
  static constexpr float kOverlayFadeSeconds = 1.0f;

  // Registers the row with the gallery's provider.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<Corvath::Core::IRegistry<JigsawGalleryParent>> registry,
              std::shared_ptr<PuzzleScroller> scroller);

  // The live pictures, in order.
  std::vector<JigsawPuzzleParent*> Puzzles() const;
  void AddPuzzle(JigsawPuzzleParent& puzzle) { puzzles_.push_back(engine::MakeWeak(&puzzle)); }
  JigsawPuzzleParent* Puzzle(std::size_t index) const;
  // The first `Current` picture, else the first `ComingSoon` one, else none.
  JigsawPuzzleParent* GetCurrentPuzzle() const;
  // Whether a picture follows the one at `index`; that picture becomes `Current` unless it is the placeholder.
  bool OpenNextJigsaw(std::size_t index);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<void> AnnounceOpened();
  void OnPuzzlePassed(const JigsawPuzzlePassed& passed);
  void OnGiftBoxWindowClosed();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Core::IRegistry<JigsawGalleryParent>> registry_;
  std::shared_ptr<PuzzleScroller> scroller_;
  std::vector<engine::WeakRef<JigsawPuzzleParent>> puzzles_;
  std::size_t passedPuzzleIndex_ = 0;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
