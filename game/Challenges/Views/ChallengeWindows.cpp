#include "game/Challenges/Views/ChallengeWindows.h"

#include "game/Challenges/Views/ChallengeCompletedWindow.h"

namespace Game {

Corvath::Ui::Window& ChallengeWindows::OpenCompletedWindow(bool withMrec) {
  using Corvath::Ui::UiRootType;
  if (withMrec) return builder_->CreateWindow<ChallengeCompletedWindowMrec>(UiRootType::Local);
  return builder_->CreateWindow<ChallengeCompletedWindow>(UiRootType::Local);
}

}  // namespace Game
