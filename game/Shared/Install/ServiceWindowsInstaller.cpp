/*
 * Declares one list of service-window signals and binds six signals to the commands that put
 * windows on screen. The version check, copied-text and connection rows create their windows
 * directly, while the private DNS and ads error rows go through commands that decide whether to
 * show a warning. Four of the bound signals are not in this file's list: the failed version check,
 * the private DNS hit and the two Applovin errors.
 */
#include "game/Shared/Install/ServiceWindowsInstaller.h"

#include "ads/AdLoadChecker/ApplovinErrorsListener.h"
#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/VersionData/UpdateAvailableWindow.h"
#include "framework/Game/Flow/VersionData/VersionCheckFailureCommands.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/Shared/Connectivity/InternetAvailabilityChanged.h"
#include "game/Shared/Connection/PrivateDnsChecker.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/LevelFlow/ServiceWindowCommands.h"
#include "game/Shared/Views/Windows/ServiceWindows.h"

namespace Game {

namespace {

using ServiceWindowSignals = SignalList<Corvath::Connectivity::InternetAvailabilityChanged, SupportMessage,
                                        CheckConnection, CheckPrivateDnsInPlayer, ShowCheckConnectionWindow, TextCopied,
                                        ConnectionErrorWindowOpen, AdsErrorWindowOpen, DnsErrorWindowOpen>;

}  // namespace

void ServiceWindowsInstaller::DeclareSignals() const { DeclareSignalList(ServiceWindowSignals{}); }

// The commands of a row are chained in the order of their To calls, so ConnectionErrorWindowOpen
// is fired ahead of the creation of CheckConnectionWindow.
void ServiceWindowsInstaller::BindRows() const {
  // 1: a failed version check opens the update window
  BindSignalToCommand<Flow::GameVersionCheckFailed>()
      .To<GlobalWindowCreationWrapper<Flow::UpdateAvailableWindow>>()
      .To<Flow::Commands::HideLoadingTextOnSplashCommand>();
  // 36: the check-connection window
  BindSignalToCommand<ShowCheckConnectionWindow>()
      .To<Flow::Commands::SignalWrapper<ConnectionErrorWindowOpen>>()
      .To<GlobalWindowCreationWrapper<CheckConnectionWindow>>();
  // 45: the copied-text window
  BindSignalToCommand<TextCopied>().To<GlobalWindowCreationWrapper<CopiedTextWindow>>();
  // 46, 47, 48: the warnings over the screen
  BindSignalToCommand<PlayerHasPrivateDnsFromList>().To<TryShowPrivateDnsWarningWindowCommand>();
  // An Applovin error is reported by message or by code as two separate signals, so each has its
  // own command and either can lead to a warning without the other.
  BindSignalToCommand<Corvath::Ads::CaughtListenedApplovinAdsErrorMessage>()
      .To<TryShowAdsErrorMessageWarningWindowCommand>();
  BindSignalToCommand<Corvath::Ads::CaughtListenedApplovinAdsErrorCode>().To<TryShowAdsErrorCodeWarningWindowCommand>();
}

}  // namespace Game
