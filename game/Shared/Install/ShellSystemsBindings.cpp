/*
 * Fills the container with the shell's services, one function per group, and passes the template
 * registry on to the rate-us templates. Most bindings are single instances reached by their own
 * type and by interfaces such as ISaveable and IInitializable, so a saver that is written out is
 * the same object the game code uses. Features that may not be installed, the shop and the time
 * attack, are looked up with TryResolve inside factory methods, which run when the service is made
 * and not while the bindings are listed.
 */
#include "game/Shared/Install/ShellSystemsBindings.h"

#include "engine/resources/ResourceStore.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/saves/ISaveable.h"
#include "framework/sound/SoundSettings.h"
#include "game/Shared/AFKReminderSettings.h"
#include "game/Shared/Currencies/AdditionalLevelReward.h"
#include "game/TimeAttack/TimeAttackConfigs.h"
#include "game/Shared/Currencies/GetMoreCoinsReward.h"
#include "game/Shared/Currencies/StandardLevelReward.h"
#include "game/Shared/GiftBox/GiftBoxSystem.h"
#include "game/JigsawPuzzle/JigsawSaver.h"
#include "game/Shared/GiftBox/GiftSources.h"
#include "game/Shop/Gifts/ShopGiftProviders.h"
#include "game/Shared/NoAds/NoAdsOfferProvider.h"
#include "game/Shared/NoAds/NoAdsOfferSaver.h"
#include "game/Shared/Rank/RankSystem.h"
#include "game/Shared/RateUs/MordaneRateUsProvider.h"
#include "game/Shared/RateUs/RateUsTemplates.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"
#include "game/Shared/RateUs/RateUsFeedbackWindow.h"
#include "game/Shared/Support/MordaneSupportWindow.h"
#include "game/Shared/Views/ShieldAndGiftViews.h"

namespace Game {
namespace {

// The framework's sound asset read whole, as the game's own type.
std::shared_ptr<MordaneSoundSettings> LoadMordaneSoundSettings(engine::DiContainer& container) {
  // The asset is loaded through the container's resource store, so that store has to be bound
  // before the settings are made.
  return Corvath::Sound::LoadSoundSettingsAsset<MordaneSoundSettings>(*container.Resolve<engine::ResourceStore>());
}

}  // namespace

void BindGameSounds(engine::DiContainer& container) {
  using Corvath::Sound::SoundSettings;
  // Rebind puts the game's settings in place of an earlier SoundSettings binding, so code that
  // asks for the framework's type receives a MordaneSoundSettings. NonLazy reads the asset when
  // the container starts instead of at the first request.
  container.Rebind<SoundSettings>().FromMethod(LoadMordaneSoundSettings).AsSingle().NonLazy();
  // The three contracts share one MordaneGameSounds, so the facade that is initialised is also the
  // one that framework code gets as GameSounds.
  container.Bind<Corvath::Sound::GameSounds, MordaneGameSounds, engine::IInitializable>()
      .To<MordaneGameSounds>()
      .AsSingle();
}

// Services that follow signals from their initialisation are made when the container starts.
void BindRankAndGiftBoxes(engine::DiContainer& container) {
  using Corvath::Saves::ISaveable;
  // The shop's box gifts where the shop is installed, else no skin to give. The jigsaw gallery's record
  // tells its progress.
  container.Bind<IShopBoxGiftProvider>()
      .FromMethod([](engine::DiContainer& c) -> std::shared_ptr<IShopBoxGiftProvider> {
        // The shop's own provider is handed out, not a copy, so its state is shared with whoever
        // resolves ShopBoxGiftProvider.
        if (auto shop = c.TryResolve<Shop::ShopBoxGiftProvider>()) return shop;
        return std::make_shared<NoShopOrJigsawGifts>();
      })
      .AsSingle();
  // This forwards to the bound JigsawSaver with Resolve, not TryResolve, so unlike the shop there
  // is no fallback and JigsawSaver has to be bound.
  container.Bind<IJigsawPuzzlesProgress>()
      .FromMethod([](engine::DiContainer& c) { return c.Resolve<JigsawSaver>(); })
      .AsSingle();
  container.BindInterfacesAndSelfTo<RankSaver, ISaveable, engine::IInitializable>().AsSingle();
  container.BindInterfacesAndSelfTo<RankSystem, IRankSystem, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<RankUpdateStatus, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<GiftBoxSystem, IGiftBoxSystem, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<GiftBoxStatus, engine::IInitializable>().AsSingle();
  container.Bind<GiftBoxesCalculatorInPlayer>().AsSingle();
  container.BindInterfacesAndSelfTo<GiftBoxSaver, ISaveable, engine::IInitializable>().AsSingle().NonLazy();
}

void BindCoinRewards(engine::DiContainer& container) {
  container.Bind<IStandardLevelReward>().To<StandardLevelReward>().AsSingle();
  container.Bind<INotEnoughCoinsReward>().To<NotEnoughCoinsReward>().AsSingle();
  container.Bind<IShopAdCoinsReward>().To<ShopAdCoinsReward>().AsSingle();
  container.Bind<IBoostCoinsReward>().To<BoostCoinsReward>().AsSingle();
  // A factory method is used because the constructor takes an optional part and a list of
  // advertisers, which a plain To binding would not express.
  container.Bind<IAdditionalLevelReward>()
      .FromMethod([](engine::DiContainer& c) {
        // The time attack's record, where its feature is installed.
        const auto timeAttack = c.TryResolve<TimeAttackConfigs>();
        // Without the time attack this stays default-made and the reward is built with no time
        // attack record.
        AdditionalLevelReward::TimeAttackBonus timeAttackBonus;
        // The second member is a raw pointer into the record. The shared pointer beside it keeps
        // that record alive, so the two must be stored and dropped together.
        if (timeAttack) timeAttackBonus = {timeAttack, &timeAttack->CoinsAdditionalRewardConfigs};
        // ResolveAll passes on every bound advertiser, while the coin config comes from Resolve
        // and is required.
        return std::make_shared<AdditionalLevelReward>(c.Resolve<CoinRewardConfig>(), std::move(timeAttackBonus),
                                                       c.ResolveAll<Corvath::Ads::IAdvertiser>());
      })
      .AsSingle();
}

void BindRateUsAndSessions(engine::DiContainer& container) {
  container.BindInterfacesAndSelfTo<PlayerStatistics, engine::IInitializable>().AsSingle().NonLazy();
  container
      .BindInterfacesAndSelfTo<MordaneRateUsProvider, VelloricGames::PlatformSpecific::IRateUsProvider,
                               Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.Bind<MordaneSupportWindowOptionsProvider>().AsSingle();
  container.Bind<IRateUsFeedbackOpener>().To<RateUsFeedbackOpener>().AsSingle();
  container.Bind<MrecWindowsCounter>().AsSingle();
}

void BindNoAdsOffer(engine::DiContainer& container) {
  // Only the interface is bound here, so the provider can't be resolved by its concrete type,
  // unlike the saver below.
  container.BindInterfacesTo<NoAdsOfferProvider, INoAdsOfferProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<NoAdsOfferSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
}

void BindShellSettings(engine::DiContainer& container) {
  using Corvath::Commands::BinderExtensions;
  // The three calls name the same folder, so the type argument alone tells the settings apart.
  BinderExtensions::FromResourceSettings<RankShieldVariants>(container, "Settings/Shared");
  BinderExtensions::FromResourceSettings<GiftViewsVariants>(container, "Settings/Shared");
  BinderExtensions::FromResourceSettings<AFKReminderSettings>(container, "Settings/Shared");
}

void RegisterShellSystemsTemplates(engine::ComponentRegistry& registry) {
  RegisterRateUsTemplates(registry);
}

}  // namespace Game
