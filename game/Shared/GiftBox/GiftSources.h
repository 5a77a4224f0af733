#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Shared/GiftType.h"

namespace Game {

// The skins the shop can still give away, by gift type, and the item the last gift opened.
class IShopBoxGiftProvider {
 public:
  virtual ~IShopBoxGiftProvider() = default;
  virtual std::vector<GiftType> GetAvailableGifts() const = 0;
  // The id of the item opened by the last gift; none when the last gift opened nothing.
  virtual const std::optional<std::string>& LastGift() const = 0;
};

// The jigsaw gallery's progress, as the gift boxes read it.
class IJigsawPuzzlesProgress {
 public:
  virtual ~IJigsawPuzzlesProgress() = default;
  virtual bool NotAllPuzzlesPassed() const = 0;
  virtual std::int32_t PassedPuzzlesCount() const = 0;
};

// The answers of a game without the shop and the jigsaw gallery: no skin and no jigsaw chips to give, no
// picture passed.
class NoShopOrJigsawGifts final : public IShopBoxGiftProvider, public IJigsawPuzzlesProgress {
 public:
  std::vector<GiftType> GetAvailableGifts() const override { return {}; }
  const std::optional<std::string>& LastGift() const override { return none_; }
  bool NotAllPuzzlesPassed() const override { return false; }
  std::int32_t PassedPuzzlesCount() const override { return 0; }

 private:
  std::optional<std::string> none_;
};

}  // namespace Game
