#pragma once

#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/WaitFrameCommand.h"
#include "game/Shared/FeatureInstaller.h"
#include "game/Shared/LevelFlow/LevelLoopSignals.h"
#include "game/TimeAttack/TimeAttackCommands.h"

namespace Game {

// The level loop's part of the composition root: its signals (LevelLoopSignals) and its rows, numbered as the
// loop's table numbers them. The rows reach the modes only through the shell's signals and level parts, apart
// from the modes' own resets that the debug jump and the skip fire: the root names them as
// TModeResets::SortHistory and TModeResets::HintOutline.
class LevelFlowInstaller final : public FeatureInstaller {
 public:
  using FeatureInstaller::FeatureInstaller;

  template <class TModeResets>
  void DeclareSignals() const {
    DeclareSignalList(LevelLoopSignals{});
    // The rows fire the modes' resets in either mode; only the mode being played listens.
    DeclareOptionalSignal<typename TModeResets::HintOutline>();
    DeclareOptionalSignal<typename TModeResets::SortHistory>();
  }

  template <class TModeResets>
  void BindRows() const {
    BindLevelStartRows();
    BindLevelEndRows();
    BindGoingHomeRow();
    BindPlayRows();
    BindFailRows();
    BindMoveToLevelRow<typename TModeResets::SortHistory>();
    BindSkipRow<SkipLevel, typename TModeResets::HintOutline>();             // 30
    BindSkipRow<LevelCompletingDebug, typename TModeResets::HintOutline>();  // 31
    BindLevelFoundRows();
  }

 private:
  void BindLevelStartRows() const;
  void BindLevelEndRows() const;
  void BindGoingHomeRow() const;
  void BindPlayRows() const;
  void BindFailRows() const;
  void BindLevelFoundRows() const;

  // 29: the debug jump switches the in-progress save off, clears the sort history and starts the level;
  // during the time attack its own row starts the level instead.
  template <class TSortHistoryReset>
  void BindMoveToLevelRow() const {
    using Flow::Commands::SignalWrapper;
    BindSignalToCommand<MoveToLevel>()
        .template To<SignalWrapper<Flow::SwitchOffSaves>>()
        .template To<Flow::Commands::WaitFrameCommand>()
        .template To<SignalWrapper<TSortHistoryReset>>()
        .template To<IfNotTimeAttack>()
        .template To<SignalWrapper<LevelStarting>>();
  }

  // Skipping a level: the win sequence without the mode's win animation, then the level-end window.
  template <class TSignal, class THintReset>
  void BindSkipRow() const {
    using Flow::Commands::SignalWrapper;
    BindSignalToCommand<TSignal>()
        .template To<SignalWrapper<LevelCompleting>>()
        .template To<SignalWrapper<DisableButtons>>()
        .template To<SignalWrapper<BlockInput>>()
        .template To<SignalWrapper<THintReset>>()
        .template To<SignalWrapper<LevelCompletedWindowOpening>>();
  }
};

}  // namespace Game
