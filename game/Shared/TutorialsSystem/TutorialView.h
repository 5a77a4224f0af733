#pragma once

#include "framework/Shared/Ui/Window.h"

namespace Game {

// The base of every tutorial window.
class TutorialView : public Corvath::Ui::Window {};

}  // namespace Game
