#pragma once

#include "engine/ui/GridLayoutGroup.h"

namespace Corvath::Ui {

// The toolkit's grid, except that the last line along the start axis is aligned as a block of its own: with
// a centred child alignment a short last row sits centred under the full rows. The game's grids of offer
// contents derive from it.
class CustomGridLayoutGroup : public engine::GridLayoutGroup {
 protected:
  void SetCellsVertically() override;
};

}  // namespace Corvath::Ui
