#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Shared/GiftBoxModel.h"
#include "game/Shared/GiftType.h"
#include "game/Shared/Level.h"

// The shell's signals: what the level flow, the windows, the two modes and the features around them tell
// one another. Each is a plain record; a sender fills a new one and fires it. Signals fired as a step of a
// command sequence go out empty.
namespace Game {

// The game status changed; read the new one from the status provider.
struct GameStatusChanged {};

// Level lifecycle.
struct LevelStarting {};
struct PrepareLevel {
  std::shared_ptr<Level> level;
};
struct LevelReadyToStart {
  std::shared_ptr<Level> level;
};
struct LevelCreated {};
// The current level cannot be built or placed; the player goes back home.
struct LevelCannotBePlayed {
  std::string Reason;
};
struct LevelStarted {};
struct LevelStartedAnalyticsSignal {};
struct LevelCompleting {};
struct LevelCompletingDebug {};
struct LevelNotCompleted {};
struct LevelEnded {};
struct LevelEndedCoins {
  std::int32_t CoinsOnLevel = 0;
};
struct LevelCompletedWindowOpening {};
struct LevelCompletedWindowOpened {};
struct LevelCompleted {};
struct TutorialLevelCompleting {};
struct SkipLevel {};
struct LevelRestarting {};
struct LevelRestarted {};
struct LevelFailing {};
struct LevelFailed {};
struct ProcessFail {};
struct OfferRevive {};
struct ReviveOffered {};
struct Revive {};
struct ReviveUsed {};
struct LevelProgressChanged {
  // From 0 to 1.
  float currentProgress = 0;
};
struct SaveCurrentLevel {};
struct SaveWasApplied {};
struct ModeWasChanged {};
struct MoveToLevel {
  std::int32_t Level = 0;
};
struct BeforeMoveToLevel {};
struct DebugMoveToLevel {};

// Screens, windows and input.
struct SwitchingToHomeInitial {};
struct SwitchingToHome {};
struct HomeInitialized {};
struct FadeIn {};
struct PauseGame {};
struct ResumeGame {};
struct OpenPauseWindow {};
// The pause window finished opening (the home-page tutorial listens).
struct SettingsWindowOpened {};
// Every one made is logged, so every firing shows in the log.
struct BlockInput {
  BlockInput();
};
struct ResumeInput {
  ResumeInput();
};
struct DisableButtons {};
struct EnableButtons {};
struct SwitchToScreenSignal {};
struct LockScreensCarousel {};
struct UnlockScreensCarousel {};
struct TextCopied {};
struct NotEnoughCoins {};
struct CameraPositionTweaked {};
struct Remind {};
struct StopRemind {};
struct RemindedButtonClicked {};
struct FPSCounterSignal {};
// A level-end bonus was granted; analytics reads it.
struct AdditionalCoinsOfferAccepted {
  std::string Mode;
  std::int32_t Level = 0;
  std::string OfferType;
  std::string OfferValue;
  std::int32_t OverallPlayerReward = 0;
  std::int32_t PlayerCoins = 0;
};
struct SupportMessage {
  bool IsSubmitted = false;
  bool IsReportSentSuccessful = false;
  bool HasMessage = false;
};
struct SessionCountIncremented {
  std::int32_t SessionsCount = 0;
};

// Try-another-mode and rate-us.
struct TryAnotherModeOptionChecked {
  bool NeedShow = false;
};
struct TryAnotherModeWindowOpenned {};
struct TryAnotherModeWindowClosed {};
struct TryAnotherModeButtonPressed {};
struct ShowRateUs {};
struct RateUsWindowOpened {};
struct RateUsWindowClosed {};
struct RateUsWindowLowRatingPressed {};
struct RateUsWindowHighRatingPressed {};
struct RateUsFeedbackCancelled {};
struct RateUsFeedbackSubmitted {};
struct RateUsThankYouEnded {};

// Score, rank and gift boxes.
struct ScoreUpdated {
  std::int32_t Score = 0;
};
// Declared by the shapes mode; the level end's confetti follows it.
struct NewBestScore {};
struct RankUpdated {
  std::int32_t Rank = 0;
  std::int32_t RankProgressBeforeUpdate = 0;
  std::int32_t RankProgressGoalBeforeUpdate = 0;
  std::int32_t Score = 0;
};
struct StageProgressGoalReached {};
struct PrepareGift {
  GiftType Gift = GiftType::ShapesHint;
};
struct PrepareGiftBox {
  GiftSource Source = GiftSource::Undefined;
  std::vector<GiftType> Gifts;
};
struct ClaimGift {
  GiftType Gift = GiftType::ShapesHint;
  std::int32_t Count = 0;
  bool RouletteGift = false;
};
struct ClaimGiftBox {
  GiftBoxModel GiftBox;
};
struct GiftBoxStatusUpdated {};
struct GiftBoxWindowOpening {};
struct GiftBoxWindowClosing {};
struct GiftBoxWindowAnimationSequenceFinished {};
struct GiftBoxReminderWindowOpening {};
struct GiveGiftAnimationStart {};
// The gallery page's scene is up (with the home scene); the gallery builds 0.15 s later. Declared by the gallery.
struct JigsawGalleryOpened {};
struct OpenJigsawGalleryGiftBoxWindow {};
struct CloseJigsawGalleryGiftBoxWindow {};

// Boosters.
struct TryUseAdditionalBottle {
  bool HasFreeBottles = false;
  // None when no ad was tried.
  std::optional<bool> UsedAdSuccessfully;
};
struct TryUseShapesHint {
  bool HasFreeHints = false;
  std::optional<bool> UsedAdSuccessfully;
};
struct UndoPressed {};
struct SortUndoUsed {};

// Connection, private DNS and warning windows.
struct CheckConnection {};
struct ShowCheckConnectionWindow {};
struct CheckPrivateDnsInPlayer {};
struct ConnectionErrorWindowOpen {};
struct DnsErrorWindowOpen {};
struct AdsErrorWindowOpen {};

// Store, offers and offer ladders. Time stamps are Unix seconds (UTC).
struct TryShowNoAdsOffer {};
struct ShowNoAdsOffer {};
struct NoAdsOfferOpened {};
struct NoAdsOfferClosed {
  bool IsOfferUsed = false;
};
struct RemoveAdsButtonPressed {};
struct NoAdsCheck {
  bool IsAdsDisabled = false;
  std::int32_t CountNoAdsReceipts = 0;
  std::string IapManagerInitState;
};
struct InitiatedPurchaseRequest {};
struct ProductPurchased {
  std::string ProductId;
  bool IsProductRestored = false;
  double PriceUsd = 0;
};
struct ProductPurchaseFailed {
  std::string ProductId;
  std::string PurchaseFailureReason;
  double PriceUsd = 0;
};
struct IapStoreInitComplete {
  bool IsSuccessful = false;
};
struct ShowBundleOffer {
  std::string IapBundleProduct;
};
struct BundleOfferStarted {
  std::string IapBundleProduct;
};
struct BundleOfferEnded {
  std::string IapBundleProduct;
};
struct ShowProposalLadderWindow {};
struct ProposalsLadderActivated {
  std::int64_t LadderStartDateTimeTimeStamp = 0;
};
struct ProposalsLadderCompleted {
  std::int64_t LadderStartDateTimeTimeStamp = 0;
  std::int64_t LadderEndDateTimeTimeStamp = 0;
};
struct ProposalsLadderDeactivated {
  std::int32_t CollectedProposalsCount = 0;
  std::int64_t LadderStartDateTimeTimeStamp = 0;
  std::int64_t LadderEndDateTimeTimeStamp = 0;
};
struct ProposalsLadderRewardCollected {
  std::string LadderProposalId;
  std::int64_t CollectEventTimestamp = 0;
  std::int64_t LadderStartDateTimeTimeStamp = 0;
};
struct ProposalsLadderWindowOpened {
  std::int64_t LadderStartDateTimeTimeStamp = 0;
};
struct ProposalsLadderWindowClosed {
  std::int64_t LadderStartDateTimeTimeStamp = 0;
  std::int32_t CollectedProposalsCount = 0;
};

// The jigsaw tutorial's first step on the level-end windows.
struct TryStartLevelCompletedJigsawTutorial {};
struct TryStartGreenGiftBoxJigsawTutorial {};
// A bundle's offer window closed: the live events may open their level-start window.
struct TryOpenLevelStartEventWindow {};

}  // namespace Game
