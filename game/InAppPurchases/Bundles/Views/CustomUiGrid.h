#pragma once

#include "framework/Shared/Ui/Components/CustomGridLayoutGroup.h"

namespace Game::InAppPurchases {

// The grid of a bundle's contents in the offer and claim windows: a short last line is aligned by itself, so
// with a centred alignment five items sit as four and a centred one.
class CustomUiGrid final : public Corvath::Ui::CustomGridLayoutGroup {};

}  // namespace Game::InAppPurchases
