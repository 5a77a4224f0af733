#pragma once

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Reporting/DatabaseReporter.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/Window.h"

namespace VelloricGames::Reporting {

// The shortest decimal form of a percentage, followed by "%": 50 -> "50%", 12.5 -> "12.5%".
std::string PercentText(float percent);

// A small form over a reporter: the description field, send and cancel, the view shown while the report is
// being sent (with its progress) and the error view, which stays errorMessageDuration milliseconds before the
// window closes. Send stays off until the reporter is ready. Destroying the window resets the reporter.
template <class TOptions, class TReporter>
class SupportWindow : public Corvath::Ui::TypedWindow<TOptions> {
 public:
  struct Parts {
    engine::Text* progress = nullptr;
    engine::Button* submitButton = nullptr;
    engine::InputField* description = nullptr;
    engine::GameObject* userReportingForm = nullptr;
    engine::GameObject* submittingMessage = nullptr;
    engine::GameObject* errorMessage = nullptr;
    int errorMessageDuration = 5000;  // milliseconds
  };
  void SetParts(const Parts& parts) {
    parts_ = parts;
    if (parts_.errorMessageDuration < 0) parts_.errorMessageDuration = 0;
  }
  const Parts& GetParts() const { return parts_; }

  void Inject(std::shared_ptr<TReporter> reporter, std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder) {
    reporter_ = std::move(reporter);
    uiBuilder_ = std::move(uiBuilder);
  }

  virtual void Submit() {
    reporter_->Submit(DescriptionText());
    SetSubmitInteractable(false);
  }
  virtual void Cancel() {
    reporter_->Cancel(Utf16Length(DescriptionText()));
    this->Close();
  }

 protected:
  TReporter& Reporter() const { return *reporter_; }
  Corvath::Ui::UiBuilder& UiBuilder() const { return *uiBuilder_; }
  std::string DescriptionText() const { return parts_.description ? parts_.description->GetText() : std::string(); }

  void Prepare() override {}
  void OnEnable() override { SetSubmitInteractable(false); }
  void Start() override {
    if (reporter_) Subscribe();
  }
  void OnDestroy() override {
    if (!reporter_) return;
    reporter_->Reset();
    Unsubscribe();
  }

  virtual void Subscribe() {
    errorId_ = reporter_->OnErrorOccured.Add([this](int length) { OnErrorOccured(length); });
    progressId_ = reporter_->OnSendingProgressChanged.Add([this](float percent) { OnSendingProgressChanging(percent); });
    readyId_ = reporter_->OnReportReadyToSend.Add([this] { OnReportReadyToSend(); });
    submittedId_ = reporter_->OnSubmitted.Add([this](int length) { OnSubmitted(length); });
  }
  virtual void OnSubmitted(int /*descriptionLength*/) {
    ClearAll();
    this->Close();
  }
  virtual void Unsubscribe() {
    reporter_->OnErrorOccured.Remove(errorId_);
    reporter_->OnSendingProgressChanged.Remove(progressId_);
    reporter_->OnReportReadyToSend.Remove(readyId_);
    reporter_->OnSubmitted.Remove(submittedId_);
  }

  void OnErrorOccured(int /*descriptionLength*/) {
    ClearAll();
    SetShown(parts_.errorMessage, true);
    CloseAfter(parts_.errorMessageDuration).BindOwner(this->Token());
  }
  void OnSendingProgressChanging(float percent) {
    if (parts_.submittingMessage == nullptr || !parts_.submittingMessage->ActiveSelf()) ShowSubmittingMessage();
    if (parts_.progress) parts_.progress->SetText(PercentText(percent));
  }
  void ShowSubmittingMessage() {
    ClearAll();
    SetShown(parts_.submittingMessage, true);
  }
  void ClearAll() {
    SetShown(parts_.errorMessage, false);
    SetShown(parts_.submittingMessage, false);
    SetShown(parts_.userReportingForm, false);
  }
  void OnReportReadyToSend() { SetSubmitInteractable(true); }

 private:
  static void SetShown(engine::GameObject* view, bool shown) {
    if (view) view->SetActive(shown);
  }
  void SetSubmitInteractable(bool interactable) {
    if (parts_.submitButton) parts_.submitButton->SetInteractable(interactable);
  }
  engine::Task<void> CloseAfter(int milliseconds) {
    co_await engine::Delay(milliseconds / 1000.0);
    this->Close();
  }

  Parts parts_;
  std::shared_ptr<TReporter> reporter_;
  std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder_;
  IUserReporter::Event<int>::Id errorId_ = 0;
  IUserReporter::Event<float>::Id progressId_ = 0;
  IUserReporter::Event<>::Id readyId_ = 0;
  IUserReporter::Event<int>::Id submittedId_ = 0;
};

// A button that opens a support window with options its provider makes at the moment of the click, then
// closes the window that holds the button. The base only closes that window; a subclass opens its support
// window first in OpenSupportWindow and then calls the base.
template <class TWindowOptionsProvider>
class SupportButton : public engine::Component {
 public:
  // Without a provider (an app without the support reports) a click does nothing.
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder,
              std::vector<std::shared_ptr<TWindowOptionsProvider>> providers) {
    uiBuilder_ = std::move(uiBuilder);
    provider_ = providers.empty() ? nullptr : providers.front();
  }
  void SetParts(engine::Button* button, Corvath::Ui::Window* currentWindow) {
    button_ = engine::MakeWeak(button);
    currentWindow_ = engine::MakeWeak(currentWindow);
  }
  void Click() {
    if (provider_) OpenSupportWindow(provider_->Options());
  }

 protected:
  Corvath::Ui::UiBuilder& UiBuilder() const { return *uiBuilder_; }

  void Start() override {
    if (engine::Button* button = button_.Get()) clickId_ = button->OnClick().AddListener([this] { Click(); });
  }
  void OnDestroy() override {
    if (engine::Button* button = button_.Get()) button->OnClick().RemoveListener(clickId_);
  }
  virtual void OpenSupportWindow(std::shared_ptr<Corvath::Ui::IWindowOptions> /*windowOptions*/) {
    if (Corvath::Ui::Window* window = currentWindow_.Get()) window->Close();
  }

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder_;
  std::shared_ptr<TWindowOptionsProvider> provider_;
  engine::WeakRef<engine::Button> button_;
  engine::WeakRef<Corvath::Ui::Window> currentWindow_;
  engine::UiEvent<>::ListenerId clickId_ = 0;
};

}  // namespace VelloricGames::Reporting
