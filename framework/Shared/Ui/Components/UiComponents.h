#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Corvath::Ui {

// The template types of the small UI components: "OneClickButton", "NotificationIcon", "AnimatedValue"
// (speed), "SafeAreaScaler", "CustomGridLayoutGroup" (padding [left, right, top, bottom], cellSize, spacing,
// and by number startCorner, startAxis, childAlignment, constraint, constraintCount), "SlideOutRectangle",
// "ConfettiEffectGUI" and "ConfettiPiece" (their fields by name; references as paths in the template).
void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace Corvath::Ui
