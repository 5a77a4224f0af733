/*
 * Registers the rank, gift-box and coin-reward services in a dependency container, so that other
 * code asks for an interface or a concrete type and is handed a single shared object.
 */
#include "game/Shared/ShellSystemsBindings.h"

#include "framework/saves/ISaveable.h"
#include "game/Shared/Currencies/StandardLevelReward.h"
#include "game/Shared/GiftBox/GiftBoxSystem.h"
#include "game/Shared/GiftBox/GiftSources.h"
#include "game/Shared/Rank/RankSystem.h"

namespace Game {

void BindRankAndGiftBoxes(engine::DiContainer& container) {
  using Corvath::Saves::ISaveable;
  // Until the shop and the jigsaw gallery come: neither has a gift to give.
  container.Bind<IShopBoxGiftProvider, IJigsawPuzzlesProgress>().To<NoShopOrJigsawGifts>().AsSingle();
  // Bound as itself, as a saveable and as an initializable in one call, so that each of these
  // leads to the same saver.
  container.BindInterfacesAndSelfTo<RankSaver, ISaveable, engine::IInitializable>().AsSingle();
  container.BindInterfacesAndSelfTo<RankSystem, IRankSystem, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<RankUpdateStatus, engine::IInitializable>().AsSingle();
  container.BindInterfacesAndSelfTo<GiftBoxSystem, IGiftBoxSystem, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<GiftBoxStatus, engine::IInitializable>().AsSingle();
  // Bound only under its own type, with no start-up interface listed.
  container.Bind<GiftBoxesCalculatorInPlayer>().AsSingle();
  container.BindInterfacesAndSelfTo<GiftBoxSaver, ISaveable, engine::IInitializable>().AsSingle().NonLazy();
}

void BindCoinRewards(engine::DiContainer& container) {
  container.Bind<IStandardLevelReward>().To<StandardLevelReward>().AsSingle();
}

}  // namespace Game
