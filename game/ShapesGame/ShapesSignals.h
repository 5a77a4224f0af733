#pragma once

// The mode's signals stand at the bottom of the mode, in Signals/; the installers and the layers above
// the mode still name them here.
#include "game/ShapesGame/Signals/ShapesSignals.h"
