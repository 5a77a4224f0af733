/*
 * Wraps three stored booleans in optionals that stay empty until Initialize builds them. Reads go
 * through one helper that accepts the empty state, while the setters dereference directly, so
 * Initialize has to come before the first write.
 */
#pragma once

#include <optional>

#include "engine/di/Injection.h"
#include "engine/di/IInitializable.h"
#include "framework/Scripts/Utils/StoredPreference.h"

namespace Game {

// The jigsaw tutorial's flags in the preferences store.
class JigsawTutorialStatus final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<>;
  void Initialize() override;

  bool GiftBoxJigsawTutorialShown() const { return Read(giftBoxShown_); }
  void SetGiftBoxJigsawTutorialShown(bool value) { giftBoxShown_->SetValue(value); }
  bool JigsawGalleryTutorialShown() const { return Read(galleryShown_); }
  void SetJigsawGalleryTutorialShown(bool value) { galleryShown_->SetValue(value); }
  bool IsJigsawGalleryHomeButtonEnabled() const { return Read(homeButtonEnabled_); }
  void SetIsJigsawGalleryHomeButtonEnabled(bool value) { homeButtonEnabled_->SetValue(value); }

 private:
  using Flag = std::optional<Corvath::Utils::StoredPreference<bool>>;
  // An empty flag reads as false, so a query made before Initialize answers "not shown".
  static bool Read(const Flag& flag) { return flag && flag->Value(); }

  Flag giftBoxShown_;
  Flag galleryShown_;
  Flag homeButtonEnabled_;
};

}  // namespace Game
