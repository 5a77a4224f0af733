#pragma once

#include <memory>

#include "framework/Shared/Input/IInputProvider.h"
#include "game/SortGame/Boosters/SortPourEvents.h"

namespace Game {

// Every tap of the play input, taken by the field or not, as SortFieldTapped: the idle reminder starts
// its wait again on each.
class SortFieldTapSource {
 public:
  SortFieldTapSource(std::shared_ptr<VelloricGames::Input::IInputProvider> input,
                     std::shared_ptr<SortPourEvents> pours);
  ~SortFieldTapSource();
  SortFieldTapSource(const SortFieldTapSource&) = delete;
  SortFieldTapSource& operator=(const SortFieldTapSource&) = delete;

 private:
  std::shared_ptr<VelloricGames::Input::IInputProvider> input_;
  VelloricGames::Input::PointerEvent::Id tapListener_ = 0;
};

}  // namespace Game
