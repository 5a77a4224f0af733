/*
 * Turns input taps into SortFieldTapped events from construction to destruction. The listener
 * shares ownership of the events, and the destructor removes it by its id.
 */
#include "game/SortGame/Boosters/SortFieldTapSource.h"

namespace Game {

SortFieldTapSource::SortFieldTapSource(std::shared_ptr<VelloricGames::Input::IInputProvider> input,
                                       std::shared_ptr<SortPourEvents> pours)
    : input_(std::move(input)) {
  tapListener_ = input_->OnTap().Add([pours = std::move(pours)](engine::Vector2) { pours->Raise(SortFieldTapped{}); });
}

SortFieldTapSource::~SortFieldTapSource() { input_->OnTap().Remove(tapListener_); }

}  // namespace Game
