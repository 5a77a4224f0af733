#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Corvath::Analytics {

// What a business event bought or spent; either part may be absent.
class SpendingInfo {
 public:
  SpendingInfo() = default;
  SpendingInfo(std::optional<std::string> itemType, std::optional<std::string> itemId)
      : itemType_(std::move(itemType)), itemId_(std::move(itemId)) {}

  static SpendingInfo Empty() { return {}; }

  const std::optional<std::string>& ItemType() const { return itemType_; }
  const std::optional<std::string>& ItemId() const { return itemId_; }
  // Both parts present and non-empty.
  bool IsValid() const { return itemType_ && !itemType_->empty() && itemId_ && !itemId_->empty(); }
  // "'type':'id'"; an absent part is empty between its quotes.
  std::string ToString() const { return "'" + itemType_.value_or("") + "':'" + itemId_.value_or("") + "'"; }

 private:
  std::optional<std::string> itemType_;
  std::optional<std::string> itemId_;
};

}  // namespace Corvath::Analytics
