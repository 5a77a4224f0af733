/*
 * Prepares a container and a signal bus so that analytics code for offers, shop and live events
 * can be built in a test. It first declares the signals on the bus, then binds simple or nearly
 * empty services as instances. The time source, the championship configs and the championship save
 * component are each created once and shared between the container and the leaderboard, so both
 * sides see the same state.
 */
#include "game/Analytics/testing/OffersAnalyticsStandIns.h"

#include <vector>

#include "framework/Game/Flow/FlowSignals.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCEventLoader.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboard.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/GiftBox/GiftBoxSaver.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/Shop/Logic/ShopSignals.h"
#include "game/SignupRewardSystem/SignupRewardSignals.h"

namespace Game::testing {

namespace {

// The comma fold declares the listed types one by one, left to right, each with its subscriber
// marked optional. Adding a signal means adding its type to the list of template arguments.
template <class... TSignals>
void DeclareOffersSignals(engine::SignalBus& signals) {
  (signals.DeclareSignal<TSignals>().OptionalSubscriber(), ...);
}

}  // namespace

// The bus must not be null, as it is dereferenced for the declarations. The save services and the
// bus are handed to several objects, while the level provider goes to the leaderboard alone.
void BindOffersAnalyticsStandIns(engine::DiContainer& container, const std::shared_ptr<engine::SignalBus>& signals,
                                 std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                                 std::shared_ptr<ILevelProvider> levels) {
  namespace Daily = DailyEventAnalyticsSignals;
  DeclareOffersSignals<
      ChallengeUnlocked, TimeAttackExtraBottleOfferWindowOpened, TimeAttackExtraBottleOfferWindowClosed,
      Flow::SwitchToJigsawGallery, GetJigsawPuzzle, OpenJigsawPuzzle, CompletedJigsawPuzzle,
      JigsawChipsAdsProposalClosed, DailyEventRewardClaimed, Daily::DailyTaskNotCompleted, Daily::DailyTaskCompleted,
      Daily::DailyTasksEventPassed, Daily::DailyEventTaskRewardClaimed, DCEventStarted, DCEventEnded,
      DCLeaderboardOpened, PlayerJoinedDCEvent, DCEventStartedWindowClosed, SignUpButtonClicked, GameReturnAfterSignUp,
      SignUpPopupShown, SignUpRewardClaimed, NoAdsCheck, BundleOfferStarted, BundleOfferEnded, ShowBundleOffer,
      ProductPurchased, ProductPurchaseFailed, NoAdsOfferOpened, NoAdsOfferClosed, RemoveAdsButtonPressed,
      Shop::OpenShopWindow, Shop::ShopClosed, Shop::ShopItemUnlocked, Shop::ShopItemBought, Shop::ShopItemFailedToBuy,
      Shop::ShopItemSelected, Shop::GetMoreShopCoins, Shop::ShopTutorial, SpinUsed, OpenRouletteWindow,
      CloseRouletteWindow, ProposalsLadderActivated, ProposalsLadderDeactivated, ProposalsLadderRewardCollected,
      ProposalsLadderCompleted, ProposalsLadderWindowOpened, ProposalsLadderWindowClosed, GiftBoxStatusUpdated>(
      *signals);

  // Starts with no known time. A test that sets now on the bound instance changes what the
  // leaderboard reads as well.
  const auto network = std::make_shared<KnownNetworkTime>();
  const auto configs = std::make_shared<DCConfigs>();
  const auto championship =
      std::make_shared<DCSaveableComponent>(saves, std::make_shared<InGameEventsSaveComponent>(saves, signals));
  // A fresh instance holds zero chips, so AbleToPutChip is false until chips are added.
  container.Bind<IJigsawPuzzleChipProvider>().FromInstance(std::make_shared<HeldChips>());
  // Its item map is empty, and its lookups use at(), which throws for an unknown id, so a test
  // must add an item before anything asks for its type or price.
  container.Bind<Shop::IItemPurchaseDataProvider>().FromInstance(std::make_shared<PricedItems>());
  container.Bind<IGlobalDateTimeProvider>().FromInstance(network);
  container.Bind<DCConfigs>().FromInstance(configs);
  container.Bind<DCSaveableComponent>().FromInstance(championship);
  // The fourth dependency is null and the list of challenge providers is empty. Moving levels is
  // fine here because this is its last use in the function.
  container.Bind<DCLeaderboard>().FromInstance(std::make_shared<DCLeaderboard>(
      std::make_shared<DCLeaderboardSaveComponent>(saves), championship, configs, nullptr,
      std::vector<std::shared_ptr<IChallengesLevelProvider>>{}, std::move(levels), network, signals));
  // Gets its own status object on the same bus and a null last dependency.
  container.Bind<GiftBoxSaver>().FromInstance(
      std::make_shared<GiftBoxSaver>(saves, signals, std::make_shared<GiftBoxStatus>(signals), nullptr));
}

}  // namespace Game::testing
