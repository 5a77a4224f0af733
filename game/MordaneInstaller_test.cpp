/*
 * Pins down which commands run for each signal of the level loop, and in which order. BoundRows
 * runs the installer's two static steps on a small container, lets the installers write their rows
 * into a shared record, and groups the rows by signal under shortened type names. The test builds
 * a map of the same shape from a numbered table and compares the two as a whole, so a missing,
 * extra, altered or reordered row shows up as a difference.
 */
#include "game/MordaneInstaller.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "game/Shared/FeatureInstaller.h"

namespace Game {
namespace {

// A type name without its namespaces: "Game::Flow::Commands::SignalWrapper<Game::LevelStarting>" reads
// "SignalWrapper<LevelStarting>".
std::string Short(const std::string& typeName) {
  // Matches one qualifier at a time, inside template brackets too: Game::Flow::Step loses Game::
  // and then Flow::. Two types that differ only by namespace read the same afterwards. The pattern
  // is static, so it is compiled once and not for every step.
  static const std::regex kNamespace("[A-Za-z_][A-Za-z_0-9]*::");
  return std::regex_replace(typeName, kNamespace, "");
}

// Each signal's rows in the order they subscribe, each row its steps joined by " > ".
using RowsBySignal = std::map<std::string, std::vector<std::string>>;

// The container holds just the signal bus and the record, with none of the game's services.
// Declaring signals and binding rows therefore have to manage without resolving a service; an
// installer that resolves one while it binds would break this helper.
RowsBySignal BoundRows() {
  engine::DiContainer container;
  container.Bind<engine::SignalBus>().AsSingle();
  auto record = std::make_shared<WiringRecord>();
  // Gives the container the very object held here, so the rows that the installers write through
  // the container can be read from it below. It has to be bound before they run.
  container.Bind<WiringRecord>().FromInstance(record);
  // The same order as in InstallBindings: signals first, then the rows that use them.
  MordaneInstaller::DeclareSignals(container);
  MordaneInstaller::BindRows(container);
  RowsBySignal rows;
  for (const WiringRecord::Row& row : record->Rows) {
    std::string steps;
    // The separator goes before every step but the first, so steps A, B and C give "A > B > C"
    // with nothing trailing.
    for (const std::string& step : row.Steps) steps += (steps.empty() ? "" : " > ") + Short(step);
    // Appending keeps the subscription order within a signal. The map sorts the signals by name,
    // so the order between different signals is lost and is not part of the comparison.
    rows[Short(row.Signal)].push_back(steps);
  }
  return rows;
}

// Number is only for the reader, to find a row in the table; the comparison uses the signal and
// the steps.
struct ExpectedRow {
  int Number;
  const char* Signal;
  const char* Steps;
};

// The rows of the level loop as its table numbers them; sequences of one signal start in binding order, so
// the order of the rows of each signal is part of what the game does. Row 7 has no steps and so binds
// nothing; rows 5, 41 and 42 belong to features not built here.
TEST(CompositionRootRows, EachSignalKeepsItsRowsInOrder) {
  // Four signals have two rows each: SwitchToMordane, SwitchToSort, SwitchingToHome and
  // LevelStarting. Their rows must stay in this relative order, while rows of different signals
  // may change places freely. Long step lists are split into literals that the compiler joins, so
  // the space at a break has to be in exactly one of the two pieces.
  const std::vector<ExpectedRow> table = {
      {1, "GameVersionCheckFailed",
       "WindowCreationStep<UpdateAvailableWindow, (UiRootType)0> > HideLoadingTextOnSplashCommand"},
      {2, "SwitchToMordane", "SwitchToMordaneCommand > WaitFrameCommand > SignalWrapper<LevelStarting>"},
      {3, "SwitchToSort", "SwitchToSortCommand > SignalWrapper<LevelStarting>"},
      {4, "SwitchToJigsawGallery", "SwitchToJigsawGalleryWindowCommand > SignalWrapper<SwitchingToHome>"},
      {5, "SwitchToChallengesCarouselWindow", "SwitchToChallengesWindowCommand > SignalWrapper<SwitchingToHome>"},
      {6, "SwitchingToHomeInitial", "SwitchToHomeWindowCommand > SignalWrapper<SwitchingToHome>"},
      {7, "LevelReadyToStart", ""},
      {8, "LevelStarting", "PrepareCurrentLevelCommand > WaitFrameCommand > SignalWrapper<LevelStarted>"},
      {9, "PrepareLevel", "LoadLevelCommand"},
      {10, "TutorialLevelCompleting",
       "CheckIfGameEndedCommand > WaitAfterLevelCompletingCommand > MoveToNextLevelCommand > SignalWrapper<LevelEnded> "
       "> LevelCompletedStatus > SignalWrapper<LevelCompleted>"},
      {11, "LevelCompleted",
       "CleanUpLevelCommand > StartNextLevelCommand > TryOpenSignupWindowAfterLevelCommand"},
      {12, "ReviveOffered",
       "CheckIfGameEndedCommand > SignalWrapper<LevelEnded> > LevelFailedStatus > WaitBeforeLevelFailedCommand > "
       "MoveToNextLevelCommand > OpenLevelFailedWindowCommand"},
      {13, "Revive", "CreateGameWindow > ShowLevelBannerCommand"},
      {14, "LevelRestarted", "LevelStartedStatus"},
      {15, "ShowRateUs", "TryShowRateUsWindowCommand"},
      {16, "SwitchingToHome",
       "UpdateAdMediatorProviderCommand > ShowHomeAdCommand > SwitchToHomeCommand > ShowHomeWindow > "
       "ShowHomeWindowBannerCommand"},
      {17, "OpenPauseWindow", "WaitFrameCommand > OpenPauseWindowCommand"},
      {18, "ResumeGame", "ShowSettingsAdCommand"},
      {19, "ConsentFlowCompleted",
       "CheckConnectionLockableCommand > SignalWrapper<InitializeIapStore> > TryShowGameStartTutorialCommand"},
      {20, "InitializeHome",
       "UpdateAdMediatorProviderCommand > UpdateGiftBoxesStatsCommand > ShowHomeWindow > TryShowGdprCommand > "
       "ShowAppStartAdCommand > CheckIfAppOpenedFromNotificationCommand > SetUpLocalNotificationsCommand > "
       "SignalWrapper<SaveNotifications> > SendNotificationsAnalyticsEvents > "
       "TryOpenSignupFakeClaimWindowOnStartCommand > TryOpenSignupClaimWindowOnStartCommand > "
       "SignalWrapper<HomeInitialized>"},
      {21, "LevelStarted",
       "UpdateAdMediatorProviderCommand > LevelStartedStatus > CreateGameWindow > FadeOutCommand > "
       "ShowLevelBannerCommand > CreateChallengeMissionView > TryOpenSignupFakeClaimWindowOnStartCommand > "
       "TryOpenSignupClaimWindowOnStartCommand > SignalWrapper<CheckConnection>"},
      {22, "LevelCompleting",
       "CheckIfLevelCompletionEndedCommand > UpdateAdMediatorProviderCommand > WaitAfterLevelCompletingCommand > "
       "LevelCompletingStatus > CalculateStandardLevelRewardCommand > ShowLevelCompletedAdCommand > WaitFrameCommand > "
       "MoveToNextLevelCommand > SignalWrapper<LevelEnded> > LevelCompletedStatus"},
      {23, "OfferRevive", "CheckIfGameEndedCommand > LevelReviveStatus > OpenLevelFailedWindowCommand"},
      {24, "ReviveUsed", "LevelStartedStatus > HideMRecCommand"},
      {25, "LevelFailing",
       "ShowLevelFailedAdCommand > CheckIfGameEndedCommand > LevelFailingStatus > WaitAfterLevelCompletingCommand"},
      {26, "LevelFailed",
       "CheckIfGameEndedCommand > LevelFailedStatus > CleanUpLevelCommand > SignalWrapper<LevelStarting>"},
      {27, "LevelCompletedWindowOpening", "WaitBeforeLevelCompletedCommand > OpenLevelCompletedOrGiftBoxWindowCommand"},
      {28, "LevelRestarting",
       "HideMRecCommand > ShowRestartAdCommand > SignalWrapper<LevelEnded> > WaitFrameCommand > "
       "RestartCurrentLevelCommand"},
      {29, "MoveToLevel",
       "SignalWrapper<SwitchOffSaves> > WaitFrameCommand > SignalWrapper<ResetSortLevelModel> > IfNotTimeAttack > "
       "SignalWrapper<LevelStarting>"},
      {30, "SkipLevel",
       "SignalWrapper<LevelCompleting> > SignalWrapper<DisableButtons> > SignalWrapper<BlockInput> > "
       "SignalWrapper<HideHintCubes> > SignalWrapper<LevelCompletedWindowOpening>"},
      {31, "LevelCompletingDebug",
       "SignalWrapper<LevelCompleting> > SignalWrapper<DisableButtons> > SignalWrapper<BlockInput> > "
       "SignalWrapper<HideHintCubes> > SignalWrapper<LevelCompletedWindowOpening>"},
      {32, "LevelCreated", "FindLevelCommand > SignalWrapper<SwitchOnSaves>"},
      {33, "ModeWasChanged", "SignalWrapper<LevelStarting>"},
      {34, "LevelCompletedWindowOpened", "TryShowRateUsWindowCommand > OpenTryAnotherModeWindowCommand"},
      {35, "OpenJigsawGalleryGiftBoxWindow", "OpenJigsawGalleryGiftBoxWindowCommand"},
      {36, "ShowCheckConnectionWindow",
       "SignalWrapper<ConnectionErrorWindowOpen> > WindowCreationStep<CheckConnectionWindow, (UiRootType)0>"},
      {37, "NotEnoughCoins", "OpenGetMoreCoinsWindow"},
      {38, "PrepareHomeWindow", "PrepareHomeWindowCommand"},
      {39, "SwitchToMordane", "HideHomeWindow"},
      {40, "SwitchToSort", "HideHomeWindow"},
      {41, "SwitchToTimeAttack", "HideHomeWindow"},
      {42, "SwitchToChallenges", "UpdateAdMediatorProviderCommand > HideHomeWindow"},
      {43, "SwitchingToHome", "HideMRecCommand"},
      {44, "LevelStarting", "HideMRecCommand"},
      {45, "TextCopied", "WindowCreationStep<CopiedTextWindow, (UiRootType)0>"},
      {46, "PlayerHasPrivateDnsFromList", "TryShowPrivateDnsWarningWindowCommand"},
      {47, "CaughtListenedApplovinAdsErrorMessage", "TryShowAdsErrorMessageWarningWindowCommand"},
      {48, "CaughtListenedApplovinAdsErrorCode", "TryShowAdsErrorCodeWarningWindowCommand"},
  };
  RowsBySignal expected;
  // Grouped just as BoundRows does it: SwitchToMordane ends up with two entries, row 2 and then
  // row 39.
  for (const ExpectedRow& row : table) expected[row.Signal].push_back(row.Steps);

  // Equality covers the signal names, the number of rows per signal and their order. Swapping rows
  // 8 and 44 in the table would fail, swapping rows 1 and 3 would not.
  EXPECT_EQ(BoundRows(), expected);
}

}  // namespace
}  // namespace Game
