/*
 * Cuts a type name after its last "::", so "Game::ShopSettings" gives "ShopSettings"; an
 * unqualified name stays whole.
 */
#include "framework/Scripts/Flow/BinderExtensions.h"

namespace Corvath::Commands {

std::string BinderExtensions::ShortName(std::string_view typeName) {
  const std::size_t colon = typeName.rfind("::");
  return std::string(colon == std::string_view::npos ? typeName : typeName.substr(colon + 2));
}

}  // namespace Corvath::Commands
