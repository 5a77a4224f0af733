#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Corvath::Ui {

// Which UI root hosts a window: the one kept for the whole run, or the current content scene's.
enum class UiRootType : std::int32_t { Global = 0, Local = 1 };

}  // namespace Corvath::Ui

MORDANE_ENUM_NAMES(Corvath::Ui::UiRootType, {Corvath::Ui::UiRootType::Global, "Global"},
                   {Corvath::Ui::UiRootType::Local, "Local"});
