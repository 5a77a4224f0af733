/*
 * Registers the sign-up reward feature with the container: the signals it fires, its saved state,
 * its settings and the services that use them. The saver and the services are bound as single
 * objects, so whoever resolves them works on the same state.
 */
#include "game/SignupRewardSystem/Install/SignupRewardInstaller.h"

#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/saves/ISaveable.h"
#include "game/SignupRewardSystem/SignupAnalytics.h"
#include "game/SignupRewardSystem/SignupPartner.h"
#include "game/SignupRewardSystem/SignupReturnFlow.h"
#include "game/SignupRewardSystem/SignupRewardSignals.h"
#include "game/SignupRewardSystem/SignupRewardSystemSaver.h"

namespace Game {

// Analytics listens when it is there.
void SignupRewardInstaller::DeclareSignals() const {
  DeclareOptionalSignal<SignUpRewardClaimed>();
  DeclareOptionalSignal<SignUpPopupShown>();
  DeclareOptionalSignal<GameReturnAfterSignUp>();
  DeclareOptionalSignal<SignUpButtonClicked>();
}

void SignupRewardInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  // One object stands behind all the bound types, so the record that gets saved is the one the
  // services change.
  container
      .BindInterfacesAndSelfTo<SignupRewardSystemSaver, ISignupRewardSystemSaver, Corvath::Saves::ISaveable,
                               engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  Corvath::Commands::BinderExtensions::FromResourceSettings<SignUpSettings>(container, "Settings");
  container.Bind<SignupAnalytics>().AsSingle();
  container.Bind<SignupPartner>().AsSingle();
  container.Bind<SignupTokenRequestSource>().AsSingle();
  container.Bind<SignupReturnCheck>().AsSingle();
  // Must be single: the start command asks IsChecking on it to avoid a second check, and a
  // separate flow would not know of the first.
  container.Bind<SignupReturnFlow>().AsSingle();
}

}  // namespace Game
