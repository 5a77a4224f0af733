/*
 * Answers the shop window's lookups of texts and templates, and fills values into text formats.
 * The three template getters share one search by group and differ only in the list and the default
 * they pass to it.
 */
#include "game/Shop/Settings/ShopViewSettings.h"

#include <algorithm>

namespace Game::Shop {

namespace {

// The result refers to an element of views or to fallback itself, so neither may be a temporary;
// the getters pass members.
const std::string& ViewOfGroup(const std::vector<ShopItemViewSettings>& views, ShopGroup group,
                               const std::string& fallback) {
  const auto found = std::find_if(views.begin(), views.end(),
                                  [group](const ShopItemViewSettings& view) { return view.shopGroup == group; });
  return found == views.end() ? fallback : found->item;
}

}  // namespace

std::string FormatShopValue(std::string format, std::int32_t value) {
  const std::string text = std::to_string(value);
  // The search resumes behind the inserted text. "{0}/{0}" with 25 first becomes "25/{0}", then
  // the search from position 2 finds the second mark at 3, giving "25/25".
  for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + text.size())) {
    format.replace(at, 3, text);
  }
  return format;
}

std::optional<std::string> ShopGeneralSettings::GetOpenToBuyConditionText(OpenToBuyCondition condition) const {
  const auto found = std::find_if(
      openToBuyConditionTexts.begin(), openToBuyConditionTexts.end(),
      [condition](const OpenToBuyConditionItemText& text) { return text.OpenToBuyCondition == condition; });
  if (found == openToBuyConditionTexts.end()) return std::nullopt;
  return found->Text;
}

const std::string& ShopTemplateSettings::GetShopItemView(Game::Shop::ShopGroup group) const {
  return ViewOfGroup(Items, group, DefaultItem);
}

const std::string& ShopTemplateSettings::GetDummyShopItemView(Game::Shop::ShopGroup group) const {
  return ViewOfGroup(DummyItems, group, DefaultDummyItem);
}

const std::string& ShopTemplateSettings::GetShopItemPreview(Game::Shop::ShopGroup group) const {
  return ViewOfGroup(ItemsPreviews, group, DefaultItemPrevies);
}

}  // namespace Game::Shop
