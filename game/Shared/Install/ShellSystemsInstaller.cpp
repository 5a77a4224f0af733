#include "game/Shared/Install/ShellSystemsInstaller.h"

#include "game/Shared/Notifications/NotificationSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

namespace {

using ShellSystemSignals = SignalList<
    // Score, rank, gift boxes and stage goals.
    ScoreUpdated, RankUpdated, PrepareGift, ClaimGift, GiveGiftAnimationStart, GiftBoxStatusUpdated, PrepareGiftBox,
    ClaimGiftBox, StageProgressGoalReached,
    // Boosters, rewards and the idle reminder's button.
    TryUseAdditionalBottle, TryUseShapesHint, UndoPressed, RemindedButtonClicked,
    // Analytics reads it when it is there.
    Optional<AdditionalCoinsOfferAccepted>,
    // The no-ads offer and purchases.
    NoAdsCheck, InitiatedPurchaseRequest, NoAdsOfferOpened, TryShowNoAdsOffer, NoAdsOfferClosed, RemoveAdsButtonPressed,
    ProductPurchased, ProductPurchaseFailed, ShowNoAdsOffer,
    // Sessions and the frame counter.
    SessionCountIncremented, FPSCounterSignal,
    // The home start's notification schedule; analytics and the other schedules listen.
    Optional<NotificationsInitialized>, Optional<NotificationDelivered>, Optional<NotificationIntended>>;

}  // namespace

void ShellSystemsInstaller::DeclareSignals() const { DeclareSignalList(ShellSystemSignals{}); }

}  // namespace Game
