#pragma once

namespace Game {

// Whether the gift-box window holds its closing for the jigsaw tutorial's first step; the jigsaw gallery
// answers. A game without the gallery binds none and the window closes as usual.
class IGreenGiftBoxJigsawTutorial {
 public:
  virtual ~IGreenGiftBoxJigsawTutorial() = default;
  // `isChipReceived`: a box of the window has just given a jigsaw chip.
  virtual bool NeedShowTutorial(bool isChipReceived) const = 0;
};

}  // namespace Game
