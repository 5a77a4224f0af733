/*
 * Shows an ad break's announcement and animates it in and out. Awake hides a visible medium
 * rectangle, shrinks the parts to nothing and listens for both close signals; SetupWindow then
 * fills in the reward, and the opening animation ends by calling back to whoever runs the break. A
 * close signal plays the parts out and closes the window, which brings the rectangle back if it
 * was hidden here. The template registration at the end fills the parts from JSON; parts that are
 * absent are skipped when drawing and animating.
 */
#include "game/Ads/AdBreakWindow.h"

#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Ads/AdsBackground.h"
#include "game/Shared/Views/TemplateParts.h"

namespace Game::Ads {
namespace {

std::string FormatAmount(const std::string& format, int amount) {
  std::string text = format;
  for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
    // The search goes on from the inserted number, which holds only digits and perhaps a minus, so
    // the loop ends. "+{0}" with 50 becomes "+50".
    text.replace(at, 3, std::to_string(amount));
  }
  return text;
}

void SetScale(engine::Transform* transform, float scale) {
  if (transform != nullptr) transform->SetLocalScale({scale, scale, scale});
}

}  // namespace

void AdBreakWindow::SetParts(Parts parts) {
  parts_ = std::move(parts);
}

// Must come before Awake, which uses the advertiser and the signal bus without a null check.
void AdBreakWindow::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                           std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
                           std::shared_ptr<HideMRecCommand> hideMrec, std::shared_ptr<ShowMRecCommand> showMrec) {
  signalBus_ = std::move(signalBus);
  advertiser_ = std::move(advertiser);
  hideMrec_ = std::move(hideMrec);
  showMrec_ = std::move(showMrec);
}

void AdBreakWindow::Awake() {
  Window::Awake();
  // The template's own text is the format; its parts are all built by now.
  if (parts_.rewardText != nullptr) rewardFormat_ = parts_.rewardText->GetText();
  // Read before the hide command runs and kept until closing: afterwards the advertiser could no
  // longer tell whether the rectangle had been showing.
  isMrecVisible_ = advertiser_->IsMrecVisible();
  if (isMrecVisible_) hideMrec_->Run();
  // Zero scale keeps the parts unseen until the opening animation grows them to 1.
  SetScale(parts_.headerTransform, 0);
  SetScale(parts_.rewardContainerTransform, 0);
  SetScale(parts_.cupIconTransform, 0);
  subscriptions_.push_back(signalBus_->Subscribe<CloseAppOpenAdProposalWindow>([this] { OnCloseSignal(); }));
  subscriptions_.push_back(signalBus_->Subscribe<CloseIdleAdWindow>([this] { OnCloseSignal(); }));
}

void AdBreakWindow::SetupWindow(int rewardAmount, RewardType rewardType) {
  if (parts_.rewardIcon != nullptr) {
    std::string sprite;
    for (const RewardIcons& entry : parts_.iconsList) {
      // The first matching entry wins. A type without an entry leaves the sprite name empty, and
      // the image is switched off instead of keeping an earlier reward's icon.
      if (entry.appOpenInterstitialRewardType == rewardType) {
        sprite = entry.icon;
        break;
      }
    }
    parts_.rewardIcon->SetSprite(sprite);
    parts_.rewardIcon->SetEnabled(!sprite.empty());
  }
  // Formats from the text kept in Awake, not from the text on screen, so a second call still finds
  // its placeholder.
  if (parts_.rewardText != nullptr) parts_.rewardText->SetText(FormatAmount(rewardFormat_, rewardAmount));
}

engine::Sequence AdBreakWindow::ScaleAll(float to, engine::Ease lastEase) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.AppendInterval(parts_.animationsDelay);
  // The parts scale one after another, header first and cup last; only the cup takes the given
  // ease.
  for (engine::Transform* transform : {parts_.headerTransform, parts_.rewardContainerTransform}) {
    if (transform != nullptr) sequence.Append(engine::TransformTweens::Scale(*transform, to, parts_.scaleSpeed));
  }
  if (parts_.cupIconTransform != nullptr) {
    sequence.Append(engine::TransformTweens::Scale(*parts_.cupIconTransform, to, parts_.scaleSpeed).SetEase(lastEase));
  }
  // The break pauses the game; the window plays on.
  sequence.SetUpdate(true).SetTarget(*this);
  return sequence;
}

void AdBreakWindow::PlayStartupAnimations(std::function<void()> callback) {
  // Whatever still plays is stopped first, or two sequences would pull the same parts towards
  // different scales.
  StopSequence();
  sequence_ = ScaleAll(1, parts_.scaleInEase);
  sequence_.AppendCallback([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void AdBreakWindow::PlayClosingAnimations(std::function<void()> callback) {
  StopSequence();
  sequence_ = ScaleAll(0, parts_.scaleOutEase);
  sequence_.AppendCallback([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void AdBreakWindow::OnCloseSignal() {
  // Unsubscribing first means a second close signal cannot start the closing animation over.
  StopHandlers();
  // The weak pointer covers a window destroyed before the animation ends.
  PlayClosingAnimations([self = engine::MakeWeak(this)] {
    if (self) self->Close();
  });
}

void AdBreakWindow::BeforeClosing() {
  // Brings back only a rectangle that this window hid; one that was already hidden stays so.
  if (isMrecVisible_) showMrec_->Run();
}

void AdBreakWindow::OnDestroy() {
  StopHandlers();
  StopSequence();
  Window::OnDestroy();
}

void AdBreakWindow::StopSequence() {
  // Nothing has played before the first animation, so there may be no sequence to stop.
  if (sequence_.IsActive()) sequence_.Kill();
}

void RegisterAdTemplates(engine::ComponentRegistry& registry) {
  using nlohmann::json;
  namespace Parts = TemplateParts;
  Corvath::Ui::UiTemplateTypes::RegisterWindow<AdBreakWindow>(
      registry, "AdBreakWindow", [](AdBreakWindow& window, const json& p, const engine::TemplateContext& context) {
        AdBreakWindow::Parts parts;
        parts.rewardText = Parts::Optional<engine::Text>(context, p, "rewardText");
        parts.rewardIcon = Parts::Optional<engine::Image>(context, p, "rewardIcon");
        for (const json& entry : p.value("iconsList", json::array())) {
          // A missing or unknown type name counts as Coins. As SetupWindow takes the first match,
          // such an entry placed before the real Coins entry would supply the coins icon.
          const auto type = engine::EnumFromName<RewardType>(entry.value("appOpenInterstitialRewardType", "Coins"));
          parts.iconsList.push_back({type.value_or(RewardType::Coins), entry.value("icon", std::string())});
        }
        parts.headerTransform = Parts::Transform(context, p, "headerTransform");
        parts.rewardContainerTransform = Parts::Transform(context, p, "rewardContainerTransform");
        parts.cupIconTransform = Parts::Transform(context, p, "cupIconTransform");
        // The fallback is the value the fresh Parts already holds, so a template without this key
        // keeps the 0.1 set in the header.
        parts.animationsDelay = p.value("animationsDelay", parts.animationsDelay);
        parts.scaleSpeed = p.value("scaleSpeed", parts.scaleSpeed);
        parts.scaleInEase = Parts::Ease(p, "scaleInEase", parts.scaleInEase);
        parts.scaleOutEase = Parts::Ease(p, "scaleOutEase", parts.scaleOutEase);
        window.SetParts(std::move(parts));
      });
  registry.Register<AdBackgroundView>("AdBackgroundView", [](AdBackgroundView& view, const json& p,
                                                             const engine::TemplateContext& context) {
    view.SetNoAdsButton(Parts::Optional<NoAdsBackgroundButton>(context, p, "noAdsBackgroundButton"));
  });
  registry.Register<NoAdsBackgroundButton>("NoAdsBackgroundButton");
}

}  // namespace Game::Ads
