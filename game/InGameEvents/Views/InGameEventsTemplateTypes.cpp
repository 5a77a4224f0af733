/*
 * Ties the template type names of the live-event reward windows to their classes and fills their
 * parts from JSON. For each type a configure function looks up the referenced objects, hands them
 * over through SetParts and connects buttons where the window has them. One registration call also
 * brings in the daily event and daily championship types, so a caller needs no other call for
 * those.
 */
#include "game/InGameEvents/Views/InGameEventsTemplateTypes.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/InGameEvents/DailyChampionship/Views/DCViewsTemplateTypes.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventTemplateTypes.h"
#include "game/InGameEvents/Views/InGameEventRewardViews.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game {
namespace {

using engine::TemplateContext;
using nlohmann::json;
namespace Parts = TemplateParts;

void ConfigureGoldCoinsPanel(GoldCoinsPanel& panel, const json& p, const TemplateContext& context) {
  // SetParts receives every field, so the 0.5 here decides, not the default in Parts; keep the two
  // equal. The fallback covers a missing key only: a value that is not a number makes nlohmann
  // throw.
  panel.SetParts({.coinsText = Parts::Optional<TextNumberIncreaseAnimation>(context, p, "coinsText"),
                  .coinsMovementAnimation =
                      Parts::Optional<LevelScoreMovementAnimation>(context, p, "coinsMovementAnimation"),
                  .levelScoreFader = Parts::Optional<engine::CanvasGroup>(context, p, "levelScoreFader"),
                  .delayBeforeCoinsAnim = p.value("delayBeforeCoinsAnim", 0.5f)});
}

// "giftBoxView" (the template's "stageGiftBoxView" or "rankGiftBoxView"), "showGiftButtons" and
// "closeButtons".
template <class T>
void ConfigureGiftWindow(T& window, const json& p, const TemplateContext& context, const char* boxKey) {
  window.SetParts({.giftBoxView = Parts::Optional<GiftBoxView>(context, p, boxKey)});
  Parts::OnButtonsClick(context, p, "showGiftButtons", window, [](T& self) { self.ShowGift(); });
  Parts::OnButtonsClick(context, p, "closeButtons", window, [](T& self) { self.Claim(); });
}

void ConfigureRankPointsWindow(RankPointsInGameEventRewardWindow& window, const json& p,
                               const TemplateContext& context) {
  window.SetParts({.rankPanel = Parts::Optional<RankPanel>(context, p, "rankPanel"),
                   .rankGiftBoxView = Parts::Optional<GiftBoxView>(context, p, "rankGiftBoxView")});
  // Claim serves both uses of this window: it grants the box after a rank-up and otherwise just
  // closes.
  Parts::OnButtonsClick(context, p, "closeButtons", window,
                        [](RankPointsInGameEventRewardWindow& self) { self.Claim(); });
}

}  // namespace

void RegisterInGameEventsTemplates(engine::ComponentRegistry& registry) {
  using Corvath::Ui::UiTemplateTypes;
  // The string is the name under which templates refer to the type, so renaming it here means
  // renaming it in the templates too.
  registry.Register<GoldCoinsPanel>("GoldCoinsPanel", ConfigureGoldCoinsPanel);
  UiTemplateTypes::RegisterWindow<GoldCoinsInGameEventRewardWindow>(
      registry, "GoldCoinsInGameEventRewardWindow",
      [](GoldCoinsInGameEventRewardWindow& window, const json& p, const TemplateContext& context) {
        // No buttons are connected, because this window closes itself when the coins fly off.
        window.SetParts({.coinsPanel = Parts::Optional<GoldCoinsPanel>(context, p, "coinsPanel")});
      });
  UiTemplateTypes::RegisterWindow<GreenGiftInGameEventRewardWindow>(
      registry, "GreenGiftInGameEventRewardWindow",
      [](GreenGiftInGameEventRewardWindow& window, const json& p, const TemplateContext& context) {
        ConfigureGiftWindow(window, p, context, "stageGiftBoxView");
      });
  UiTemplateTypes::RegisterWindow<RedGiftInGameEventRewardWindow>(
      registry, "RedGiftInGameEventRewardWindow",
      [](RedGiftInGameEventRewardWindow& window, const json& p, const TemplateContext& context) {
        // The red window reads its box from "rankGiftBoxView", the green one from
        // "stageGiftBoxView"; with the wrong key the box would not be found under its name.
        ConfigureGiftWindow(window, p, context, "rankGiftBoxView");
      });
  UiTemplateTypes::RegisterWindow<RankPointsInGameEventRewardWindow>(registry, "RankPointsInGameEventRewardWindow",
                                                                     ConfigureRankPointsWindow);
  UiTemplateTypes::RegisterWindow<BoosterInGameEventRewardWindow>(
      registry, "BoosterInGameEventRewardWindow",
      [](BoosterInGameEventRewardWindow& window, const json& p, const TemplateContext& context) {
        window.SetParts({.boosterParent = Parts::Transform(context, p, "boosterParent")});
        // The button only closes: the booster has been claimed before the window opens, so there
        // is nothing left to grant.
        Parts::OnButtonsClick(context, p, "closeButtons", window,
                             [](BoosterInGameEventRewardWindow& self) { self.CloseWindow(); });
      });
  RegisterDailyEventTemplates(registry);
  RegisterDailyChampionshipViewTemplates(registry);
}

}  // namespace Game
