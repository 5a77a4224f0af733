/*
 * Turns ad start and end signals into a panel shown beneath the ad. Ad signals are subscribed only
 * when InitializeHome fires, after the screen density has been read. A start arms a delayed call;
 * when it runs, the ad's rectangle is converted from dp to canvas units and the slot's panel is
 * made or reused, placed and shown. An end cancels the call and hides the panel. Beside this,
 * level and move signals switch one flag, which the panel's button checks before it fires the
 * offer signal.
 */
#include "game/Ads/AdsBackground.h"

#include <cmath>
#include <sstream>

#include "ads/Advertiser/AdSignals.h"
#include "engine/core/Log.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Context/LoadedScenes.h"
#include "framework/Shared/Ui/UiRoot.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Ads {
namespace {

// A Local root without a Canvas is passed over, so the caller can use the Canvas of the result
// unchecked. Null means that no loaded scene has such a root.
engine::GameObject* CurrentRootCanvas() {
  for (Corvath::Ui::UiRoot* root : Corvath::Core::LoadedScenes::FindAll<Corvath::Ui::UiRoot>()) {
    if (root->Type() != Corvath::Ui::UiRootType::Local) continue;
    if (root->GetGameObject().GetComponent<engine::Canvas>() != nullptr) return &root->GetGameObject();
  }
  return nullptr;
}

std::string Text(engine::Vector2 value) {
  std::ostringstream out;
  out << "(" << value.x << ", " << value.y << ")";
  return out.str();
}

}  // namespace

// A key left out keeps the template path the struct already holds; a value that is not a string
// throws.
void from_json(const nlohmann::json& json, AdsCustomVisualSettings& value) {
  value.MrecBackground = json.value("MrecBackground", value.MrecBackground);
  value.BannerBackground = json.value("BannerBackground", value.BannerBackground);
}

AdPanelPlacement PlaceAdPanel(const Corvath::Ads::AdRect& rectDp, float density, engine::Vector2 canvasScale,
                              engine::Vector2 offsetDp) {
  // Dp times density gives pixels, and pixels over the canvas scale give canvas units: 320 dp at
  // density 2.625 and scale 1 is 840 units.
  const float width = rectDp.width * density / canvasScale.x;
  const float height = rectDp.height * density / canvasScale.y;
  // The ad's y runs down and the anchored y runs up, hence the minus. The centre uses the ad's own
  // size without the offset, so the offset only makes the panel larger: {0, 0, 320, 50} at density
  // 2, scale 2 and offset {10, 4} gives centre (160, -25) and size 330 x 54.
  return {{rectDp.x * density / canvasScale.x + width / 2, -(rectDp.y * density / canvasScale.y + height / 2)},
          {width + offsetDp.x * density / canvasScale.x, height + offsetDp.y * density / canvasScale.y}};
}

void NoAdsBackgroundButton::Awake() {
  if (auto* button = GetGameObject().GetComponent<engine::Button>()) {
    // The listener holds the component weakly, so a click that outlives it does nothing.
    button->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->ShowNoAdsPopup();
    });
  }
}

void NoAdsBackgroundButton::ShowNoAdsPopup() {
  // Both references are empty until Setup runs, and the adjuster may be gone by the time of a
  // press; either way the press is ignored. The flag is read at the press, so a visible button can
  // be without effect.
  const auto adjuster = adjuster_.lock();
  if (signalBus_ && adjuster && adjuster->AllowNoAdsOfferToBeShown()) signalBus_->Fire<ShowNoAdsOffer>();
}

// Only the first network is kept, as the source of the screen density. With none the density stays
// 1, which makes one dp one pixel.
AdsBackgroundAdjuster::AdsBackgroundAdjuster(std::shared_ptr<engine::SignalBus> signalBus,
                                             std::shared_ptr<MordaneConfigs> configs,
                                             std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
                                             std::shared_ptr<Corvath::Ads::IAdDisabler> disabler,
                                             std::shared_ptr<AdsCustomVisualSettings> settings,
                                             engine::TemplateStore& templates,
                                             std::vector<std::shared_ptr<platform::ads::IPrimaryAdNetwork>> networks,
                                             std::vector<std::shared_ptr<IModeMoves>> modeMoves)
    : signalBus_(std::move(signalBus)),
      configs_(std::move(configs)),
      advertiser_(std::move(advertiser)),
      disabler_(std::move(disabler)),
      settings_(std::move(settings)),
      templates_(templates),
      network_(networks.empty() ? nullptr : networks.front()),
      modeMoves_(std::move(modeMoves)) {}

void AdsBackgroundAdjuster::Initialize() {
  subscriptions_.push_back(signalBus_->Subscribe<Flow::InitializeHome>([this] { OnInitializeHome(); }));
}

void AdsBackgroundAdjuster::OnInitializeHome() {
  if (network_) screenDensity_ = network_->ScreenDensity();
  FollowNoAdsMoments();
  const AdsCustomVisualConfig& visual = configs_->AdsCustomVisualConfig;
  // The two Use flags are read here alone, so turning one on later adds no subscription. The
  // offsets are read again at each Adjust.
  if (visual.UseMrecBackground) {
    subscriptions_.push_back(signalBus_->Subscribe<Corvath::Ads::MrecStarted>([this] { OnAdStarted(mrec_); }));
    subscriptions_.push_back(signalBus_->Subscribe<Corvath::Ads::MrecEnded>([this] { OnAdEnded(mrec_); }));
  }
  if (visual.UseBannerBackground) {
    subscriptions_.push_back(signalBus_->Subscribe<Corvath::Ads::BannerStarted>([this] { OnAdStarted(banner_); }));
    subscriptions_.push_back(signalBus_->Subscribe<Corvath::Ads::BannerEnded>([this] { OnAdEnded(banner_); }));
  }
}

// The offer may open from the level-end windows' start until the next level starts, never during play: a
// level's start closes it as its moves and its win do.
void AdsBackgroundAdjuster::FollowNoAdsMoments() {
  // Makes a handler that stores one fixed value, so the latest signal decides. Until the first of
  // them the flag keeps its initial true.
  const auto allow = [this](bool value) { return [this, value] { allowNoAdsOffer_ = value; }; };
  subscriptions_.push_back(signalBus_->Subscribe<LevelCompletedWindowOpened>(allow(true)));
  subscriptions_.push_back(signalBus_->Subscribe<GiftBoxWindowOpening>(allow(true)));
  subscriptions_.push_back(signalBus_->Subscribe<LevelStarted>(allow(false)));
  subscriptions_.push_back(signalBus_->Subscribe<LevelCompleting>(allow(false)));
  for (const auto& moves : modeMoves_) moves->Follow(*signalBus_, allow(false), subscriptions_);
}

void AdsBackgroundAdjuster::OnAdStarted(Slot& slot) {
  // The disabler is asked here and not again in Adjust: a panel already armed or visible goes away
  // through OnAdEnded.
  if (disabler_->ShouldDisableAds()) return;
  // A second start within the delay begins the wait anew, so a single Adjust runs, 0.3 s after the
  // latest start.
  slot.pending.Kill();
  slot.pending = engine::Tweens::DelayedCall(
      ShowDelaySeconds, [weak = weak_from_this(), &slot] {
        // The slot is a member of this object, so its reference may be used only once the lock has
        // shown that the object still lives.
        if (auto self = weak.lock()) self->Adjust(slot);
      },
      true);
}

void AdsBackgroundAdjuster::OnAdEnded(Slot& slot) {
  // Without this an ad that ends within the delay would get its panel afterwards. The panel itself
  // is only switched off, ready for the next start.
  slot.pending.Kill();
  if (AdBackgroundView* panel = slot.panel.Get()) panel->GetGameObject().SetActive(false);
}

void AdsBackgroundAdjuster::Adjust(Slot& slot) {
  engine::GameObject* canvas = CurrentRootCanvas();
  if (canvas == nullptr) return;
  const Corvath::Ads::AdRect rect = slot.isBanner ? advertiser_->GetBannerRect() : advertiser_->GetMrecRect();
  // The diagonal is 0 when the advertiser reports no size. Returning before PanelUnder means that
  // no panel is made for it.
  if (std::sqrt(rect.width * rect.width + rect.height * rect.height) <= 0) return;
  AdBackgroundView* panel = PanelUnder(slot, *canvas);
  const AdsCustomVisualConfig& visual = configs_->AdsCustomVisualConfig;
  const engine::Vector2 offsetDp = slot.isBanner
                                       ? engine::Vector2{visual.HorizontalBackOffsetBannerDp, visual.VerticalBackOffsetBannerDp}
                                       : engine::Vector2{visual.HorizontalBackOffsetMrecDp, visual.VerticalBackOffsetMrecDp};
  const float scale = canvas->GetComponent<engine::Canvas>()->ScaleFactor();
  const AdPanelPlacement placement = PlaceAdPanel(rect, screenDensity_, {scale, scale}, offsetDp);
  engine::RectTransform* transform = engine::RectTransform::Of(panel->GetGameObject());
  // Set on every show, not just when the panel is made, since the rectangle and the offsets may
  // have changed.
  transform->SetAnchoredPosition(placement.anchoredPosition);
  transform->SetSizeDelta(placement.size);
  // Over the windows opened since it was made, under the ad itself.
  transform->SetAsLastSibling();
  // Comes after the placing, so a reused panel does not appear at its last position.
  panel->GetGameObject().SetActive(true);
  if (slot.isBanner) {
    engine::Log::Info("[AdBg] BannerBackground adjusted bannerRect.size=" +
                      Text({rect.width, rect.height}) + " * density " + std::to_string(screenDensity_) +
                      ", rect position " + Text({rect.x, rect.y}) + ", offsets px " +
                      Text({offsetDp.x * screenDensity_, offsetDp.y * screenDensity_}) + ", position " +
                      Text(placement.anchoredPosition) + ", size " + Text(placement.size));
  }
}

AdBackgroundView* AdsBackgroundAdjuster::PanelUnder(Slot& slot, engine::GameObject& canvas) {
  // A living panel is returned whatever canvas was passed; only after it has been destroyed is
  // another made under the given one.
  if (AdBackgroundView* panel = slot.panel.Get()) return panel;
  const AdsCustomVisualConfig& visual = configs_->AdsCustomVisualConfig;
  engine::GameObject& object =
      templates_.Instantiate(slot.isBanner ? settings_->BannerBackground : settings_->MrecBackground, &canvas.GetTransform());
  auto* panel = object.GetComponent<AdBackgroundView>();
  if (panel == nullptr) throw std::runtime_error("The ad background template has no AdBackgroundView");
  // A panel may have no such button. Whether the button shows is settled here, when the panel is
  // made, so a later change of configuration reaches only a newly made panel.
  if (NoAdsBackgroundButton* button = panel->NoAdsButton()) {
    button->SetButtonEnabled(slot.isBanner ? visual.EnableNoAdsButtonBannerBg : visual.EnableNoAdsButtonMrecBg);
    button->Setup(signalBus_, weak_from_this());
  }
  slot.panel = engine::MakeWeak(panel);
  return panel;
}

}  // namespace Game::Ads
