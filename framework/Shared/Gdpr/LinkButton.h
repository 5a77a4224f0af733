#pragma once

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "platform/device/IUrlOpener.h"

namespace Game::Gdpr {

// A button that opens its address with the platform's URL opener.
class LinkButton final : public engine::Component {
 public:
  void Inject(std::shared_ptr<platform::device::IUrlOpener> opener) { opener_ = std::move(opener); }

  std::string url;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<platform::device::IUrlOpener> opener_;
  engine::Button* button_ = nullptr;
  engine::UiEvent<>::ListenerId listener_ = 0;
};

}  // namespace Game::Gdpr
