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
  if (const std::optional<int> typed = Corvath::DebugPanel::ReadTypedIntegerAtLeast(text, 1)) points_ = *typed;
  ShowPoints();
}

void ScorePointsDebug::AddScorePoints() {
  rankSystem_->UpRankProgress(points_);
  engine::Preferences::Current().SetInt(PreferenceKey, points_);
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

void StagesSettingsDebug::Inject(std::shared_ptr<MordaneConfigs> configs,
                                 std::shared_ptr<SortStageProgressSaver> sortSaver,
                                 std::shared_ptr<Shapes::MordaneStageProgressSaver> mordaneSaver) {
  configs_ = std::move(configs);
  sortSaver_ = std::move(sortSaver);
  mordaneSaver_ = std::move(mordaneSaver);
}

void StagesSettingsDebug::SetControls(const Controls& controls) {
  inputSort_ = engine::MakeWeak(controls.inputFieldSort);
  inputMordane_ = engine::MakeWeak(controls.inputFieldMordane);
  toggleSort_ = engine::MakeWeak(controls.useCustomStageGapToggleSort);
  toggleMordane_ = engine::MakeWeak(controls.useCustomStageGapToggleMordane);
}

void StagesSettingsDebug::Start() {
  Show(sortSaver_->CurrentSave(), configs_->StagedProgressConfig.SortStagedProgressStep, toggleSort_.Get(),
       inputSort_.Get());
  Show(mordaneSaver_->CurrentSave(), configs_->StagedProgressConfig.MordaneStagedProgressStep, toggleMordane_.Get(),
       inputMordane_.Get());
}

void StagesSettingsDebug::Show(const StageGoals& goals, std::int32_t configuredStep, engine::Toggle* toggle,
                               engine::InputField* input) {
  // The switch raises its change event: a template that saves on change saves
  // the shown state.
  if (toggle != nullptr) toggle->SetIsOn(goals.UseCustomStep);
  if (input != nullptr)
    input->SetTextWithoutNotify(std::to_string(goals.UseCustomStep ? goals.CustomStep : configuredStep));
}

void StagesSettingsDebug::Update(StageGoals& goals, const engine::Toggle* toggle, const engine::InputField* input) {
  goals.UseCustomStep = toggle != nullptr && toggle->IsOn();
  if (input == nullptr) return;
  if (const std::optional<int> typed = Corvath::DebugPanel::ReadTypedIntegerAtLeast(input->GetText(), 1)) {
    goals.CustomStep = *typed;
  }
}

void StagesSettingsDebug::UpdateSort() {
  Update(sortSaver_->CurrentSave(), toggleSort_.Get(), inputSort_.Get());
  sortSaver_->Save();
}

void StagesSettingsDebug::UpdateMordane() {
  Update(mordaneSaver_->CurrentSave(), toggleMordane_.Get(), inputMordane_.Get());
  mordaneSaver_->Save();
}

}  // namespace Game::Debug
