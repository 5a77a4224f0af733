#pragma once

#include "engine/tweens/Sequence.h"

namespace Game::Shapes {

// Slots for the running sequences of a long tap, a selection and a put-in-hole move.
struct SequencesHolder {
  engine::Sequence LongTapAction;
  engine::Sequence SelectionSequence;
  engine::Sequence PutInHoleSequence;
};

}  // namespace Game::Shapes
