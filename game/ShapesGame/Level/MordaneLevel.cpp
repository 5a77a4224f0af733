/*
 * Carries a level from its start signal to the win. Start registers the level with the view
 * provider and subscribes to two signals: LevelStarted builds the pieces and hands over to the
 * placer, and FigurePartIsPutInHole checks whether the last piece is in. Two lists are in play:
 * figures_ is the working list, which can be replaced and is emptied on the win, while AllPieces
 * asks the gathered figure and so is unaffected by that. Inject must precede Start, and the
 * figure's address must be set before LevelStarted arrives.
 */
#include "game/ShapesGame/Level/MordaneLevel.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Level/RowBoundaries.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

void MordaneLevel::Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view,
                          std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<FigureAnimation> animation,
                          std::shared_ptr<Corvath::Core::IProvider<RowBoundaries>> rowBoundaries,
                          std::shared_ptr<IFiguresPlacer> placer, std::shared_ptr<GatheredFigureSetup> setup) {
  view_ = std::move(view);
  signalBus_ = std::move(signalBus);
  animation_ = std::move(animation);
  rowBoundaries_ = std::move(rowBoundaries);
  placer_ = std::move(placer);
  setup_ = std::move(setup);
}

void MordaneLevel::SetAreaParts(engine::Transform* rowRoot, AreaSettingsData settings) {
  rowRoot_ = rowRoot == nullptr ? engine::WeakRef<engine::Transform>{} : engine::MakeWeak(rowRoot);
  areaSettings_ = settings;
}

void MordaneLevel::SetFigures(const std::vector<Figure*>& figures) {
  figures_.Assign(figures);
  // The original size is kept because Live leaves out destroyed entries: with 5 pieces assigned
  // and one destroyed since, 4 is compared with 5 and AllFiguresLive gives false.
  figureCount_ = figures.size();
}

void MordaneLevel::Start() {
  if (view_) {
    view_->SetLevel(this);
  } else {
    engine::Log::Error("LevelViewProvider is null");
  }
  // A missing provider and a provider without an instance take the same error branch, and the
  // subscriptions below are made in either case.
  if (RowBoundaries* rows = rowBoundaries_ ? rowBoundaries_->Instance() : nullptr) {
    rows->SetAreaSettings(areaSettings_);
  } else {
    engine::Log::Error(" RowBoundariesProvider.Instance is null");
  }
  started_ = signalBus_->Subscribe<LevelStarted>([this] { OnLevelStarted(); });
  putInHole_ = signalBus_->Subscribe<FigurePartIsPutInHole>([this] { OnFigurePutInHole(); });
}

void MordaneLevel::OnDestroy() {
  // Both handlers capture this, so the subscriptions are given up when the level is destroyed.
  started_ = {};
  putInHole_ = {};
}

void MordaneLevel::OnLevelStarted() {
  try {
    InstantiateFigures();
  } catch (const std::exception& error) {
    // A failed build is turned into a signal carrying the error text, and the return keeps the
    // placer from running without a finished set of pieces.
    signalBus_->Fire(LevelCannotBePlayed{error.what()});
    return;
  }
  placer_->SetFigures();
}

void MordaneLevel::InstantiateFigures() {
  GatheredFigure& gathered = setup_->InstantiateGatheredFigure(gatheredFigureAddress_, &GetTransform());
  gatheredFigure_ = engine::MakeWeak(&gathered);
  SetFigures(gathered.Figures());
  gatheredState_ = std::make_unique<GatheredState>(gathered.Figures());
  // Fired last, so listeners already find the gathered figure, the working list and the gathered
  // state in place.
  signalBus_->Fire<GatheredFigureInstantiated>();
}

std::vector<Figure*> MordaneLevel::AllPieces() const {
  GatheredFigure* gathered = gatheredFigure_.Get();
  return gathered == nullptr ? std::vector<Figure*>{} : gathered->Figures();
}

int MordaneLevel::AlreadyPutCount() const {
  const std::vector<Figure*> pieces = AllPieces();
  return static_cast<int>(std::ranges::count_if(
      pieces, [](const Figure* figure) { return figure->GetFigureState() == FigureState::PutInHole; }));
}

int MordaneLevel::FiguresCount() const { return static_cast<int>(AllPieces().size()); }

bool MordaneLevel::IsLevelCompleting() const {
  const std::vector<Figure*> pieces = AllPieces();
  // all_of is true for an empty list, so the answer means something only once the gathered figure
  // has been instantiated.
  return std::ranges::all_of(pieces, [](const Figure* figure) { return figure->GetFigureState() == FigureState::PutInHole; });
}

bool MordaneLevel::AnyFigurePlaced() const {
  // This asks the working list, so it turns false after the win, when that list is emptied,
  // although the pieces are still in their holes.
  const std::vector<Figure*> pieces = Figures();
  return std::ranges::any_of(pieces, [](const Figure* figure) { return figure->GetFigureState() == FigureState::PutInHole; });
}

void MordaneLevel::OnFigurePutInHole() {
  // With 5 pieces, the first four signals stop here and the fifth goes on. The flag is set before
  // any signal is fired, so a repeated or nested call cannot complete the level twice.
  if (completed_ || !IsLevelCompleting()) return;
  completed_ = true;
  signalBus_->Fire<LevelCompleting>();
  signalBus_->Fire<DisableButtons>();
  signalBus_->Fire<BlockInput>();
  signalBus_->Fire<HideHintCubes>();
  // Only the working list is emptied; the pieces themselves remain, and the wave below reaches
  // them through the gathered figure.
  SetFigures({});
  GatheredFigure* gathered = gatheredFigure_.Get();
  if (gathered == nullptr) return;
  gathered->SetActiveGrid(false);
  engine::Sequence wave = animation_->EveryFigureScaleUpDown(*gathered);
  // The window signal waits for the end of the wave. The callback holds the bus and not this, so
  // it does not depend on the level still existing by then.
  wave.AppendCallback([signalBus = signalBus_] { signalBus->Fire<LevelCompletedWindowOpening>(); });
}

}  // namespace Game::Shapes
