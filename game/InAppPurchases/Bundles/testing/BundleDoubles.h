/*
 * Supplies in-memory test doubles for the services that bundle code depends on: network time, a
 * wallet, three counters of consumables and the window opener. Tests set up and inspect them
 * through public fields, and interface members that need no state answer with fixed neutral
 * values. Change subscriptions come back empty, so code under test sees a new count only by asking
 * for it. The window double goes further and builds a real BundleButtonWindow, handing over its
 * three button services at creation, so assign those fields beforehand.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Shared/Wallet/IWallet.h"
#include "framework/notifications/testing/RecordingNotifications.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/InAppPurchases/Bundles/IBundleOfferWindows.h"
#include "game/InAppPurchases/Bundles/Views/BundleButton.h"
#include "game/InAppPurchases/InAppItems/IapBundleProduct.h"
#include "game/ShapesGame/Hints/IHintProvider.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"
#include "game/SortGame/Boosters/UndoSystem.h"

namespace Game::InAppPurchases::testing {

// The network time, set by the test; none until set.
class SettableNetworkClock final : public IGlobalDateTimeProvider {
 public:
  // Both getters read the same field, so assigning `now` moves the fetched and the already known
  // time together, with no request in between.
  std::optional<Corvath::Saves::UtcTime> TryGetCurrentGlobalDateTime() override { return now; }
  std::optional<Corvath::Saves::UtcTime> KnownGlobalDateTime() const override { return now; }
  std::optional<Corvath::Saves::UtcTime> now;
};

// Keeps what is added and the reason of each addition.
class RecordingWallet final : public Corvath::Wallet::IWallet {
 public:
  Corvath::Wallet::WalletSaveLogic SaveLogic() const override { return Corvath::Wallet::WalletSaveLogic::AlwaysSave; }
  void SetSaveLogic(Corvath::Wallet::WalletSaveLogic) override {}
  // The currency asked for is ignored and one total serves them all: after adding 50 of one
  // currency and 20 of another, either one reports 70.
  Corvath::Currencies::Amount GetAmountOf(const Corvath::Currencies::ICurrencyType&) const override { return coins; }
  std::shared_ptr<Corvath::Wallet::Account> GetAccount(const Corvath::Currencies::ICurrencyType&) const override {
    return nullptr;
  }
  // Appends one reason per call in call order, even for a zero amount, so the size of `reasons` is
  // the number of additions.
  void Add(const Corvath::Currencies::Money& money, const std::string& info) override {
    coins += static_cast<int>(money.GetAmount().Value());
    reasons.push_back(info);
  }
  // Spending is always refused, so `coins` changes only through Add or a direct write by the test.
  bool CanSpend(const Corvath::Currencies::Money&) const override { return false; }
  bool TrySpend(const Corvath::Currencies::Money&, const std::string&) override { return false; }

  int coins = 0;
  std::vector<std::string> reasons;
};

// The count is a plain number that Undo does not use up. The setter replaces it rather than
// adding, so a grant has to read first: with 2 held, granting 3 means setting 5.
class CountingUndo final : public IUndoSystem {
 public:
  int UndoCount() const override { return count; }
  void SetUndoCount(int value) override { count = value; }
  int UsedUndoCount() const override { return 0; }
  void SetUsedUndoCount(int) override {}
  int UndoOnLevelStart() const override { return 0; }
  bool HavePreviousState() const override { return false; }
  void Undo() override {}
  bool HaveUndoCount() const override { return count > 0; }
  void WatchAdToGetUndoes() override {}
  // The callback is dropped and an empty subscription returned, so setting the count notifies
  // nobody.
  engine::Subscription OnUndoCountChanged(std::function<void(const UndoCountChanged&)>) override { return {}; }
  int count = 0;
};

// Offers both an absolute setter and a relative add on the same count: from 2, setting 3 leaves 3,
// while adding 3 leaves 5. Trying to get a bottle changes nothing.
class CountingBottles final : public IAdditionalBottleSystem {
 public:
  int AdditionalBottlesCount() const override { return count; }
  void SetAdditionalBottlesCount(int value) override { count = value; }
  float AdditionalBottleUsed() const override { return 0; }
  bool HaveAdditionalBottles() const override { return count > 0; }
  float AdBottleUsed() const override { return 0; }
  bool DEV_FreeBottles() const override { return false; }
  void SetDEV_FreeBottles(bool) override {}
  bool AbleToUseAdditionalBottle() const override { return false; }
  void TryGetAdditionalBottle() override {}
  void AddAdditionalBottles(int value) override { count += value; }
  engine::Subscription OnAdditionalBottlesCountChanged(std::function<void(const AdditionalBottlesCountChanged&)>) override {
    return {};
  }
  engine::Subscription OnAbleToUseAdditionalBottleChanged(
      std::function<void(const AbleToUseAdditionalBottleChanged&)>) override {
    return {};
  }
  int count = 0;
};

// Hints change only by relative amounts through the interface; a test that needs a starting value
// writes `count` directly.
class CountingHints final : public Shapes::IHintProvider {
 public:
  int HintCount() const override { return count; }
  int UsedHintCount() const override { return 0; }
  int UsedPaidHintCount() const override { return 0; }
  engine::Subscription OnHintCountChange(std::function<void(const Shapes::HintCountChanged&)>) override { return {}; }
  engine::Subscription OnHintUsed(std::function<void()>) override { return {}; }
  void AddHints(int value) override { count += value; }
  void TryUseHint() override {}
  bool HintedFiguresNotOnPositions() const override { return false; }
  bool NotHintedFiguresNotOnPositions() const override { return false; }
  // Stops at zero instead of going negative: removing 5 from 2 gives max(0, -3), which is 0.
  void RemoveHints(int value) override { count = std::max(0, count - value); }
  int count = 0;
};

// Records the windows the bundles ask for; the in-level button window is a bare one, its button an object
// of its own, over the services given.
class RecordingBundleWindows final : public IBundleOfferWindows {
 public:
  // The weak reference does not keep the window's object or clean it up, so it is destroyed here.
  // Going through FindButtonWindow skips a window that is already gone or closing.
  ~RecordingBundleWindows() override {
    if (BundleButtonWindow* window = FindButtonWindow()) engine::Destroy(window->GetGameObject());
  }
  bool IsOfferWindowOpen() const override { return open; }
  // Only the product id is kept and the timer is ignored. `open` is left as it was, so a test that
  // wants the offer to count as open sets it itself.
  void OpenOfferWindow(const IapBundleProduct& product, std::shared_ptr<IapBundleTimer>) override {
    offers.push_back(product.Id());
  }
  void OpenClaimWindow(const IapBundleProduct& product) override { claims.push_back(product.Id()); }
  // A closing window counts as none, so a caller can create its successor before the old one has
  // disappeared.
  BundleButtonWindow* FindButtonWindow() override {
    BundleButtonWindow* window = buttonWindow_.Get();
    return window != nullptr && !window->IsClosing() ? window : nullptr;
  }
  // Builds a new window on every call, and `buttonWindow_` follows only the latest, so call it
  // when FindButtonWindow returns null.
  BundleButtonWindow& CreateButtonWindow() override {
    engine::GameObject& root = engine::GameObject::CreateWith<engine::RectTransform>("BundleButtonWindow");
    engine::GameObject& button = engine::GameObject::CreateWith<engine::RectTransform>("Button", &root.GetTransform());
    // Starts hidden, so a button found active later was switched on after this point.
    button.SetActive(false);
    auto& window = root.AddComponent<BundleButtonWindow>();
    window.Inject(buttonSignals, buttonController, buttonSettings);
    window.SetParts({.button = &button, .needInitFromStart = false});
    buttonWindow_ = engine::MakeWeak(&window);
    ++buttonWindowsCreated;
    return window;
  }
  bool IsLevelProgressWindowOpen() override { return levelShown; }

  bool open = false;
  // Starts true, unlike `open`: the level window counts as shown unless a test clears this.
  bool levelShown = true;
  std::vector<std::string> offers;
  std::vector<std::string> claims;
  // Lets a test tell reuse of an existing window from the creation of another.
  int buttonWindowsCreated = 0;
  std::shared_ptr<engine::SignalBus> buttonSignals;
  std::shared_ptr<IapBundlesController> buttonController;
  std::shared_ptr<IapBundleProductsSettings> buttonSettings;

 private:
  engine::WeakRef<BundleButtonWindow> buttonWindow_;
};

}  // namespace Game::InAppPurchases::testing
