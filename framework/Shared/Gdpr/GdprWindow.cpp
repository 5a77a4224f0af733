/*
 * Accepting fires ConsentFlowCompleted before closing, and the closing hook gives back the play
 * input that Start turned off.
 */
#include "framework/Shared/Gdpr/GdprWindow.h"

#include "engine/core/Log.h"
#include "framework/Shared/Gdpr/GdprSignals.h"

namespace Game::Gdpr {

void GdprWindow::Accept() {
  engine::Log::Info("[Custom GDPR] Consent accepted (custom window).");
  signals_->Fire<ConsentFlowCompleted>();
  Close();
}

void GdprWindow::BeforeClosing() {
  Window::BeforeClosing();
  input_->Enable();
}

}  // namespace Game::Gdpr
