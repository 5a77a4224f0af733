#include "game/Shop/Views/ReceivedShopItemPreviewWindow.h"

#include "engine/tweens/Tweens.h"

namespace Game::Shop {

void ReceivedShopItemPreviewWindow::UpdatePreview(ShopGroup shopGroup, std::string_view itemId) {
  previews_->Create(shopGroup, itemId, itemContainer_ != nullptr ? itemContainer_ : &GetTransform());
}

void ReceivedShopItemPreviewWindow::Start() {
  delayedClose_ = engine::Tweens::DelayedCall(
      showTime_,
      [self = engine::MakeWeak(this)] {
        if (self) self->Close();
      },
      true);
}

}  // namespace Game::Shop
