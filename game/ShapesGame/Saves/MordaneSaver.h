#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/ShapesGame/Saves/MordaneSave.h"

namespace Game::Shapes {

class Figure;
class FigureSelector;
class MordaneLevel;

// Owns "MordaneSave", the shapes level in progress: written on every accepted drop and placement, return
// to the tray, completion and restart, outside tutorial levels, challenges and other modes.
class MordaneSaver final : public Corvath::Saves::SaveableComponent<MordaneSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>,
                                     std::shared_ptr<ILevelViewProvider<MordaneLevel>>, std::shared_ptr<ILevelProvider>,
                                     std::shared_ptr<engine::SignalBus>,
                                     std::vector<std::shared_ptr<IChallengesLevelProvider>>,
                                     std::shared_ptr<FigureSelector>>;
  MordaneSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves,
               std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<ILevelProvider> levels,
               std::shared_ptr<engine::SignalBus> signalBus,
               std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
               std::shared_ptr<FigureSelector> selector);

  void Initialize() override;
  void Save();
  MordaneSave Serialize() override;
  void Deserialize(const MordaneSave& save, Corvath::Saves::UtcTime) override { lastSave_ = save; }

  const MordaneSave& LastSave() const { return lastSave_; }
  // No challenge runs and the restore is switched on.
  bool ShouldUseSave() const { return !ChallengeActive() && shouldUseSave_; }
  // The record belongs to this gathered figure and names exactly its pieces.
  static bool SaveIsSuitable(const MordaneSave& save, const std::string& gatheredFigureId,
                             const std::vector<Figure*>& figures);
  // Saved states onto the pieces; placed ones to their saved board position at full size.
  static void UpdateFromSave(const std::vector<FigurePosition>& positions, const std::vector<Figure*>& figures);
  static MordaneSave Record(const std::string& gatheredFigureId, const std::vector<Figure*>& figures);

 protected:
  MordaneSave PrepareInitialSave() override { return {}; }

 private:
  bool ChallengeActive() const;
  bool Writable() const;

  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges_;
  std::shared_ptr<FigureSelector> selector_;
  MordaneSave lastSave_;
  bool shouldUseSave_ = true;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Shapes
