#pragma once

#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/FeatureInstaller.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

// The level loop's signals along the road of one level, each with the rows (the numbers of the loop's table,
// bound by LevelFlowInstaller unless said) that follow it. The modes fire a handful (LevelCreated,
// LevelCompleting, LevelCompletedWindowOpening); windows fire most of the rest. The modes' own resets that
// rows 29 to 31 fire are named by the composition root.
using LevelLoopSignals = SignalList<
    // Into a mode: rows 2 and 3 switch the scene and start the level, 33 starts it after a mode change (39 and
    // 40, the shell windows, hide the home window).
    Flow::SwitchToMordane, Flow::SwitchToSort, Flow::GameSceneLoaded, ModeWasChanged,
    // The start: 8 prepares the level (44, the ad breaks, hides the medium rectangle), 9 loads it, 7 has no steps.
    LevelStarting, PrepareLevel, LevelReadyToStart,
    // On screen: 21 sets the status, opens the HUD window and lifts the fader.
    LevelStarted, LevelStartedAnalyticsSignal,
    // The mode has built its pieces: 32 finds the level view and switches the in-progress save on.
    LevelCreated, Flow::SwitchOnSaves, Flow::SetContinueLevelTypeInStatistics, GameStatusChanged, LevelProgressChanged,
    Optional<LevelNotCompleted>,
    // A win: 22 rewards the level, considers the interstitial and moves to the next level; 27 (the shell
    // windows) opens the level-end window; 11 cleans up and starts the next level.
    LevelCompleting, LevelEnded, LevelEndedCoins, LevelCompletedWindowOpening, LevelCompleted,
    // Won without playing: 30 and 31 (skip and debug win), 10 (a tutorial level; nothing fires it).
    SkipLevel, LevelCompletingDebug, TutorialLevelCompleting,
    // A restart in place: 28 resets the level, 14 sets the status again.
    LevelRestarting, LevelRestarted,
    // A limit ran out: 23 offers the revive, 24 goes on after it, 25 gives up; 26 has no sender.
    OfferRevive, ReviveUsed, LevelFailing, LevelFailed,
    // The shapes revive window: 13 accepted, 12 declined (the level counts as failed and is skipped).
    ReviveOffered, Revive,
    // Leaving the level: 6 and 4 go home through 16 (43, the ad breaks, hides the medium rectangle).
    SwitchingToHomeInitial, SwitchingToHome, Flow::SwitchToJigsawGallery, Flow::SwitchToDailyChallenges,
    Flow::BackToDailyChallenges, Flow::SwitchFromDailyChallenges, LevelCannotBePlayed,
    // The debug level chooser: 29 switches the in-progress save off and starts the chosen level.
    MoveToLevel, BeforeMoveToLevel, DebugMoveToLevel, Flow::SwitchOffSaves,
    // Declared only.
    SaveCurrentLevel, SaveWasApplied>;

}  // namespace Game
