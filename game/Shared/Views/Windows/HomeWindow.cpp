/*
 * Turns the home page's template into taps that fire flow signals on the shared bus.
 * ConfigureHomeWindow resolves operation names to member pointers and hands over the mode buttons
 * with their two sets of heights; UpdateView, run at each showing, refreshes the pages, places
 * those buttons and reopens the leaving guard. The delayed mode switches and
 * SwitchToMordaneWithCleanUp share that guard, so the first one to start blocks the rest until the
 * next UpdateView. Inject has to come before UpdateView or an operation, since they use the bus
 * without a null check.
 */
#include "game/Shared/Views/Windows/HomeWindow.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/Shared/Views/DelayedSignals.h"
#include "game/Shared/Views/Windows/HomeWindowPage.h"

namespace Game {
namespace {

// Names as templates write them in "calls". The lookup is by name, so the order is free, but
// renaming an entry breaks the templates that use it.
constexpr std::array<std::pair<std::string_view, HomeWindow::Operation>, 8> kOperations{{
    {"SwitchToMordane", &HomeWindow::SwitchToMordane},
    {"SwitchToVantrel", &HomeWindow::SwitchToVantrel},
    {"SwitchToDailyChallenges", &HomeWindow::SwitchToDailyChallenges},
    {"SwitchToJigsawGallery", &HomeWindow::SwitchToJigsawGallery},
    {"SwitchToMordaneWithCleanUp", &HomeWindow::SwitchToMordaneWithCleanUp},
    {"SettingsButton", &HomeWindow::SettingsButton},
    {"FadeIn", &HomeWindow::FadeIn},
    {"SwitchToTimeAttack", &HomeWindow::SwitchToTimeAttack},
}};

// A name's index is its enum value: "TimeAttack" at index 2 becomes
// MainWindowButtonType::TimeAttack, which is 2. Keep this order in step with the enum.
constexpr std::array<std::string_view, 4> kButtonTypeNames{"Sort", "Shapes", "TimeAttack", "OpenRoulette"};

MainWindowButtonType ButtonTypeNamed(const std::string& name) {
  for (std::size_t i = 0; i < kButtonTypeNames.size(); ++i) {
    if (kButtonTypeNames[i] == name) return static_cast<MainWindowButtonType>(i);
  }
  throw std::invalid_argument("unknown button type '" + name + "'");
}

// Names are resolved while the template is configured, so an unknown operation or button type
// throws here and not at a tap. Missing "clicks", "buttons" or position lists count as empty, but
// an entry in "clicks" without "calls", or one in "buttons" without "type" or "rect", throws.
void ConfigureHomeWindow(HomeWindow& window, const nlohmann::json& p, const engine::TemplateContext& context) {
  for (const auto& click : p.value("clicks", nlohmann::json::array())) {
    std::vector<HomeWindow::Operation> calls;
    for (const auto& name : click.at("calls")) {
      const auto operation = HomeWindow::OperationNamed(name.get<std::string>());
      if (!operation) throw std::invalid_argument("unknown operation '" + name.get<std::string>() + "'");
      calls.push_back(*operation);
    }
    // The operations run in the order the template lists them, all within the one click, so
    // "FadeIn" followed by "SwitchToVantrel" starts the darkening and then the delayed switch.
    Corvath::Ui::OnTemplateButtonClick(context, click, "button", window, [calls](HomeWindow& target) {
      for (HomeWindow::Operation call : calls) (target.*call)();
    });
  }
  std::vector<MainWindowButton> buttons;
  for (const auto& button : p.value("buttons", nlohmann::json::array())) {
    buttons.push_back({ButtonTypeNamed(button.at("type").get<std::string>()),
                       engine::MakeWeak(&context.RequireComponent<engine::RectTransform>(button.at("rect").get<std::string>()))});
  }
  // The position lists are matched to the buttons by index, so all three lists in the template
  // have to keep the same order.
  window.SetButtons(std::move(buttons), p.value("buttonsCenteredPositions", std::vector<float>{}),
                    p.value("buttonsLoweredPositions", std::vector<float>{}));
  if (p.contains("rankPanel")) window.SetRankPanel(context.FindObject(p["rankPanel"].get<std::string>()));
}

}  // namespace

namespace {

// Fills a page's place when its feature is not registered. Initialize and UpdateView are pure
// virtual and the window calls them on the pages it finds, so both are defined to do nothing.
class EmptyHomeWindowPage final : public HomeWindowPage {
 public:
  void Initialize() override {}
  void UpdateView() override {}
};

class NoReminder final : public engine::Component {};

// An offer's button on the home page or in the settings window without its feature: hidden.
class AbsentOfferButton final : public engine::Component {
 protected:
  void Awake() override { GetGameObject().SetActive(false); }
};

}  // namespace

std::optional<HomeWindow::Operation> HomeWindow::OperationNamed(std::string_view name) {
  for (const auto& [operationName, operation] : kOperations) {
    if (operationName == name) return operation;
  }
  return std::nullopt;
}

// Each fallback is registered only if its name is still free, so a feature has to register its own
// component before this call for the check to find it.
void HomeWindow::RegisterTemplateType(engine::ComponentRegistry& registry) {
  Corvath::Ui::UiTemplateTypes::RegisterWindow<HomeWindow>(registry, "HomeWindow", ConfigureHomeWindow);
  // The challenges page and its tab's mark are the challenges feature's, the gallery page and its tab's mark the
  // gallery's; without them they stay empty.
  if (!registry.HasComponent("ChallengesScreen")) registry.Register<EmptyHomeWindowPage>("ChallengesScreen");
  if (!registry.HasComponent("ChallengesReminder")) registry.Register<NoReminder>("ChallengesReminder");
  if (!registry.HasComponent("JigsawGalleryScreen")) registry.Register<EmptyHomeWindowPage>("JigsawGalleryScreen");
  if (!registry.HasComponent("JigsawPuzzleReminder")) registry.Register<NoReminder>("JigsawPuzzleReminder");
  // The sign-up reward's two buttons are the sign-up reward's own.
  if (!registry.HasComponent("SignupRewardButton")) registry.Register<AbsentOfferButton>("SignupRewardButton");
  if (!registry.HasComponent("SignUpSettingsButton")) registry.Register<AbsentOfferButton>("SignUpSettingsButton");
  // The daily events page and its tab's badge are the daily event's; without them the page stays empty.
  if (!registry.HasComponent("DailyEventPage")) registry.Register<EmptyHomeWindowPage>("DailyEventPage");
  if (!registry.HasComponent("DailyEventHomeButtonReminder")) registry.Register<NoReminder>("DailyEventHomeButtonReminder");
  // The open-roulette button is the roulette's.
  if (!registry.HasComponent("OpenRouletteButton")) registry.Register<AbsentOfferButton>("OpenRouletteButton");
  // The offer bundles' button is the bundles' own.
  if (!registry.HasComponent("BundleButton")) registry.Register<AbsentOfferButton>("BundleButton");
  if (!registry.HasComponent("BundleButtonShine")) registry.Register<AbsentOfferButton>("BundleButtonShine");
  // The championship's events page is the championship's; without it the page stays empty.
  if (!registry.HasComponent("InGameEventsPage")) registry.Register<EmptyHomeWindowPage>("InGameEventsPage");
  if (!registry.HasComponent("InGameEventsPageReminder")) registry.Register<NoReminder>("InGameEventsPageReminder");
  // The offer ladder's button is the ladder's own.
  if (!registry.HasComponent("ProposalsLadderButton")) registry.Register<AbsentOfferButton>("ProposalsLadderButton");
}

void HomeWindow::SetButtons(std::vector<MainWindowButton> buttons, std::vector<float> centered,
                            std::vector<float> lowered) {
  buttons_ = std::move(buttons);
  centeredPositions_ = std::move(centered);
  loweredPositions_ = std::move(lowered);
}

void HomeWindow::Initialize() {
  for (HomeWindowPage* page : GetGameObject().GetComponentsInChildren<HomeWindowPage>(true)) page->Initialize();
}

// The rank panel is hidden at every showing, and UpdateRankPanel has to be called afterwards to
// bring it back. The guard is cleared before HomeOpened is fired, so a listener that starts a mode
// switch in answer is not refused.
void HomeWindow::UpdateView() {
  if (engine::GameObject* panel = rankPanel_.Get()) panel->SetActive(false);
  for (HomeWindowPage* page : GetGameObject().GetComponentsInChildren<HomeWindowPage>(true)) page->UpdateView();
  UpdateGameModesButtons();
  leaving_.Clear();
  signalBus_->Fire<Flow::HomeOpened>();
}

// Without a rank saver or configs the rank counts as not displayed, which keeps the buttons at
// their centred heights and the panel hidden.
bool HomeWindow::RankDisplayed() const {
  return rank_ && configs_ && RankSwitches::IsRankSystemActive(rank_->CurrentSave(), *configs_);
}

// A position list shorter than the buttons leaves the buttons past its end where they are.
void HomeWindow::UpdateGameModesButtons() {
  // With centred heights {100, -200} and lowered heights {40, -260}, a displayed rank puts the
  // first button at y 40 and the second at -260. Only y changes; x stays as the template set it.
  const std::vector<float>& positions = RankDisplayed() ? loweredPositions_ : centeredPositions_;
  for (std::size_t i = 0; i < buttons_.size() && i < positions.size(); ++i) {
    // A button that has been destroyed is skipped without shifting the heights of those after it.
    if (engine::RectTransform* rect = buttons_[i].ButtonRectTr.Get()) {
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, positions[i]});
    }
  }
}

// The first button of the type wins if the template lists several. The result is null when there
// is none, or when its rect is gone, so callers have to check it.
engine::RectTransform* HomeWindow::GetButton(MainWindowButtonType type) const {
  for (const MainWindowButton& button : buttons_) {
    if (button.ButtonType == type) return button.ButtonRectTr.Get();
  }
  return nullptr;
}

void HomeWindow::UpdateRankPanel() {
  if (engine::GameObject* panel = rankPanel_.Get()) panel->SetActive(RankDisplayed());
}

// The guard is taken before the delay begins, so a second tap within that second returns at once.
// Both signals go into one call to keep them together, the statistics one ahead of the switch.
void HomeWindow::SwitchToMordane() {
  if (!leaving_.Start()) return;
  FireAfter("HomeWindow", kSwitchDelaySeconds, std::weak_ptr(signalBus_), Flow::SetContinueLevelTypeInStatistics{}, Flow::SwitchToMordane{});
}

// The signal fired is Flow::SwitchToSort, whatever the operation's name suggests.
void HomeWindow::SwitchToVantrel() {
  if (!leaving_.Start()) return;
  FireAfter("HomeWindow", kSwitchDelaySeconds, std::weak_ptr(signalBus_), Flow::SwitchToSort{});
}

void HomeWindow::SwitchToDailyChallenges() {
  if (!leaving_.Start()) return;
  FireAfter("HomeWindow", kSwitchDelaySeconds, std::weak_ptr(signalBus_), Flow::SwitchToDailyChallenges{});
}

void HomeWindow::SwitchToTimeAttack() {
  if (!leaving_.Start()) return;
  // The namespace is needed: inside the class, plain SwitchToTimeAttack means this method.
  FireAfter("HomeWindow", kSwitchDelaySeconds, std::weak_ptr(signalBus_), Game::SwitchToTimeAttack{});
}

void HomeWindow::SwitchToJigsawGallery() {
  if (!leaving_.Start()) return;
  // The signal carries its source, so a listener can tell that the gallery was opened from the
  // home page.
  FireAfter("HomeWindow", kSwitchDelaySeconds, std::weak_ptr(signalBus_), Flow::SwitchToJigsawGallery{Flow::SwitchSource::HomeWindow});
}

// Fires without the delay but still takes the guard, so it does nothing once another switch has
// started. SwitchOffSaves goes first, so its listeners hear it before the mode changes.
void HomeWindow::SwitchToMordaneWithCleanUp() {
  if (!leaving_.Start()) return;
  signalBus_->Fire<Flow::SwitchOffSaves>();
  signalBus_->Fire<Flow::SwitchToMordane>();
}

// One frame later, so that a screenshot taken for a support report shows the page without the window.
void HomeWindow::SettingsButton() {
  for (const auto& reporter : reporters_) reporter->MakeScreenshot();
  // The guard is not consulted, so settings can still be opened while a mode switch is waiting.
  // The waiting call holds the bus only weakly and does not prolong its life.
  FireAfter("HomeWindow", 0.0f, std::weak_ptr(signalBus_), OpenPauseWindow{});
}

// Takes no guard: each call fires the signal, even during a pending switch.
void HomeWindow::FadeIn() { signalBus_->Fire<Game::FadeIn>(); }

bool HomeWindow::IsShown(Corvath::Ui::UiBuilder& windows) {
  const HomeWindow* home = windows.FindWindow<HomeWindow>();
  return home != nullptr && home->GetGameObject().ActiveSelf();
}

}  // namespace Game
