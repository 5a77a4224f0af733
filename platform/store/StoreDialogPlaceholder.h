#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"

namespace platform::store {

// The player's answer in the store's purchase dialog.
enum class StoreDialogChoice { Buy = 0, Cancel = 1, Pending = 2, Fail = 3 };

// The stand-in for the store's purchase dialog: a canvas above everything (the game's windows and the ad
// stand-ins) that takes every tap, with the product's title and price and the buttons of the dialog mode:
// Buy and Cancel, and in the developer mode also Pending and Fail. It closes at the first choice.
class StoreDialogPlaceholder final : public engine::Component {
 public:
  static constexpr int SortingOrder = 32100;
  static constexpr int DeveloperMode = 2;

  static StoreDialogPlaceholder& Open(const std::string& title, const std::string& price, int mode,
                                      std::function<void(StoreDialogChoice)> chosen);

  void Choose(StoreDialogChoice choice);

 private:
  void Build(const std::string& title, const std::string& price, int mode);

  std::function<void(StoreDialogChoice)> chosen_;
  bool closed_ = false;
};

}  // namespace platform::store
