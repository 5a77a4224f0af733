/*
 * Debug controls that read and change a player's progress: one adds a chosen number of score
 * points to the rank, another opens a window in which the stage length of each mode is edited.
 * Services come in through Inject and are used without a check, so they must be set before the
 * engine calls Start. The widgets are weak references tested before use, so a layout may leave
 * some of them out.
 */
#include "game/Shared/Debug/ProgressDebugTools.h"

#include "framework/debugpanel/DebugIntegerInput.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Debug {

void ScorePointsDebug::Inject(std::shared_ptr<IRankSystem> rankSystem, std::shared_ptr<engine::SignalBus> signalBus) {
  rankSystem_ = std::move(rankSystem);
  signalBus_ = std::move(signalBus);
}

void ScorePointsDebug::SetControls(engine::InputField* inputField, engine::Text* rank, engine::Text* rankProgress) {
  inputField_ = engine::MakeWeak(inputField);
  rank_ = engine::MakeWeak(rank);
  rankProgress_ = engine::MakeWeak(rankProgress);
}

// SetControls has to come first: a field set after this point gets no listener. The listener
// captures this, so its id is kept for OnDestroy to remove.
void ScorePointsDebug::Awake() {
  if (inputField_) {
    listening_ = inputField_->OnEndEdit().AddListener([this](const std::string& text) { OnEndEdit(text); });
  }
}

void ScorePointsDebug::Start() {
  rankUpdated_ = signalBus_->Subscribe<RankUpdated>([this] { UpdateView(); }, Token());
  points_ = engine::Preferences::Current().GetInt(PreferenceKey, DefaultPoints);
  ShowPoints();
  UpdateView();
}

void ScorePointsDebug::OnDestroy() {
  if (inputField_ && listening_) inputField_->OnEndEdit().RemoveListener(*listening_);
  rankUpdated_ = {};
}

void ScorePointsDebug::OnEndEdit(const std::string& text) {
  // Text that yields no number leaves points_ as it was, and ShowPoints then puts that amount back
  // over what was typed.
  if (const std::optional<int> typed = Corvath::DebugPanel::ReadTypedIntegerAtLeast(text, 1)) points_ = *typed;
  ShowPoints();
}

void ScorePointsDebug::AddScorePoints() {
  rankSystem_->UpRankProgress(points_);
  engine::Preferences::Current().SetInt(PreferenceKey, points_);
  // Refreshes directly, so the texts are right whether or not the rank system fires RankUpdated.
  UpdateView();
}

void ScorePointsDebug::UpdateView() {
  if (rank_) rank_->SetText("Rank: " + std::to_string(rankSystem_->CurrentRankLevel()));
  if (rankProgress_) {
    rankProgress_->SetText("Progress:" + std::to_string(rankSystem_->CurrentRankProgress()) + "/" +
                           std::to_string(rankSystem_->CurrentRankProgressGoal()));
  }
}

void ScorePointsDebug::ShowPoints() {
  if (inputField_) inputField_->SetTextWithoutNotify(std::to_string(points_));
}

void OpenStagesWindow::OpenStagesSettingsWindow() {
  uiBuilder_->CreateWindow<StagesSettingsDebug>(Corvath::Ui::UiRootType::Global);
}

void StagesSettingsDebug::SetControls(const Controls& controls) {
  inputSort_ = engine::MakeWeak(controls.inputFieldSort);
  inputMordane_ = engine::MakeWeak(controls.inputFieldMordane);
  toggleSort_ = engine::MakeWeak(controls.useCustomStageGapToggleSort);
  toggleMordane_ = engine::MakeWeak(controls.useCustomStageGapToggleMordane);
}

void StagesSettingsDebug::Start() {
  Show(*records_->Sort, toggleSort_.Get(), inputSort_.Get());
  Show(*records_->Mordane, toggleMordane_.Get(), inputMordane_.Get());
}

void StagesSettingsDebug::Show(IStageLengthRecord& record, engine::Toggle* toggle, engine::InputField* input) {
  const StageGoals& goals = record.Goals();
  // The switch raises its change event: a template that saves on change saves the shown state.
  if (toggle != nullptr) toggle->SetIsOn(goals.UseCustomStep);
  if (input != nullptr) {
    // With the switch off the field shows the configured step, even if the record still holds a
    // custom one.
    input->SetTextWithoutNotify(std::to_string(goals.UseCustomStep ? goals.CustomStep : record.ConfiguredStep()));
  }
}

void StagesSettingsDebug::ApplyToRecord(IStageLengthRecord& record, const engine::Toggle* toggle,
                                        const engine::InputField* input) {
  StageGoals& goals = record.Goals();
  // A missing toggle turns the custom step off; it does not keep the old setting.
  goals.UseCustomStep = toggle != nullptr && toggle->IsOn();
  if (input != nullptr) {
    // Unreadable text keeps the old CustomStep, while the switch above is still changed and saved.
    if (const std::optional<int> typed = Corvath::DebugPanel::ReadTypedIntegerAtLeast(input->GetText(), 1)) {
      goals.CustomStep = *typed;
    }
  }
  record.Save();
}

// Each update writes one mode's record and leaves the other mode's pending edits alone.
void StagesSettingsDebug::UpdateSort() { ApplyToRecord(*records_->Sort, toggleSort_.Get(), inputSort_.Get()); }

void StagesSettingsDebug::UpdateMordane() {
  ApplyToRecord(*records_->Mordane, toggleMordane_.Get(), inputMordane_.Get());
}

}  // namespace Game::Debug
