/*
 * Carries out the level tools: choosing a level to jump to, ending the level being played, and
 * closing the debug panel afterwards. The tools change little themselves; they call the level
 * provider and fire signals that the level flow answers. The chooser needs its services and
 * controls set before Start, which loads the remembered level and begins listening to the field.
 */
#include "game/Shared/Debug/LevelDebugTools.h"

#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "framework/debugpanel/DebugIntegerInput.h"
#include "framework/debugpanel/DebugPanel.h"
#include "game/Shared/LevelFlow/LevelHotKeys.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"

namespace Game::Debug {

void CloseDebugPanelOf(const engine::Component& component) {
  auto* panel = component.GetGameObject().GetComponentInParent<Corvath::DebugPanel::DebugPanel>();
  if (panel != nullptr) panel->GetGameObject().GetWorld().DestroyImmediate(panel->GetGameObject());
}

void ChooseLevelDebug::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                              std::shared_ptr<ILevelProvider> levelProvider,
                              std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder) {
  signalBus_ = std::move(signalBus);
  levelProvider_ = std::move(levelProvider);
  uiBuilder_ = std::move(uiBuilder);
}

void ChooseLevelDebug::SetControls(engine::InputField* field, engine::Text* currentLevelNumber) {
  field_ = engine::MakeWeak(field);
  currentLevelNumber_ = engine::MakeWeak(currentLevelNumber);
}

void ChooseLevelDebug::Start() {
  currentLevel_ = engine::Preferences::Current().GetInt(PreferenceKey, DefaultLevel);
  ShowCurrentLevel();
  if (currentLevelNumber_) {
    currentLevelNumber_->SetText("Lvl: <b>" + std::to_string(levelProvider_->CurrentLevelNumber()) + "</b>");
  }
  if (field_) {
    // The listener captures a raw this, so OnDestroy has to remove it in case the field outlives
    // the chooser.
    listening_ = field_->OnEndEdit().AddListener([this](const std::string& text) { OnEndEdit(text); });
  }
}

void ChooseLevelDebug::OnDestroy() {
  if (field_ && listening_) field_->OnEndEdit().RemoveListener(*listening_);
}

void ChooseLevelDebug::OnEndEdit(const std::string& text) {
  if (const std::optional<int> typed = Corvath::DebugPanel::ReadTypedIntegerAtLeast(text, 1)) {
    currentLevel_ = *typed;
    engine::Preferences::Current().SetInt(PreferenceKey, currentLevel_);
  }
  // Also runs for rejected text, so after 12 an entry of "x" turns back into 12.
  ShowCurrentLevel();
}

void ChooseLevelDebug::ShowCurrentLevel() {
  if (field_) field_->SetTextWithoutNotify(std::to_string(currentLevel_));
}

void ChooseLevelDebug::MoveTo() {
  // The provider moves first, so signal listeners that ask it for the level already get the new
  // one.
  levelProvider_->MoveTo(currentLevel_);
  signalBus_->Fire<BeforeMoveToLevel>();
  signalBus_->Fire(Game::MoveToLevel{.Level = currentLevel_});
  signalBus_->Fire<DebugMoveToLevel>();
  if (auto* window = uiBuilder_->FindWindow<LevelCompletedWindow>()) {
    window->GetGameObject().GetWorld().DestroyImmediate(window->GetGameObject());
  }
  // Must stay last: this destroys the panel and with it this component.
  CloseDebugPanelOf(*this);
}

template <class TSignal>
void LevelDebug::FireInLevel(const char* what) {
  // Checked at every call, since a level may end while the panel stays open.
  if (!IsLevelPlayed(*status_)) {
    engine::Log::Info(std::string("[LevelDebug] ") + what + " ignored: no level is being played");
    return;
  }
  signalBus_->Fire(TSignal{});
}

void LevelDebug::Complete() { FireInLevel<LevelCompletingDebug>("Complete"); }

void LevelDebug::Restart() { FireInLevel<LevelRestarting>("Restart"); }

void LevelDebug::Fail() { FireInLevel<OfferRevive>("Fail"); }

void CompleteLevelButton::Awake() { engine::Destroy(GetGameObject()); }

void CompleteLevelButton::CompleteLevel() { signalBus_->Fire<LevelCompletingDebug>(); }

}  // namespace Game::Debug
