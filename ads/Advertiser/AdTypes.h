#pragma once

#include <string>

#include "engine/core/EnumNames.h"

namespace Corvath::Ads {

enum class AdType { Banner = 0, Mrec = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4 };

enum class AdResult { NULL_ = 0, Watched = 1, NotAvailable = 2, OnCooldown = 3, Disabled = 4, DisplayFailed = 5 };

// What is known of a loaded or shown ad.
struct AdInfo {
  std::string AdMediator;
  double Revenue = 0;
  std::string CreativeName;
  std::string AdUnitName;
  std::string AdSource;
  std::string ErrorCode;

  // Of an adapter, with nothing else known.
  static AdInfo Empty(std::string mediator) { return {std::move(mediator), 0, "", "", "", ""}; }
};

struct ShownAdResult {
  Corvath::Ads::AdResult AdResult = Corvath::Ads::AdResult::NULL_;
  Corvath::Ads::AdInfo AdInfo;
};

// A screen rectangle: x, y of the top-left corner, width and height.
struct AdRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// The revenue of a shown ad, as analytics reports it.
struct AdRevenueInfo {
  std::string AdMediator;
  std::string AdUnitIdentifier;
  AdType AdFormat = AdType::Interstitial;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;
  double Revenue = 0;
  std::string Currency;
  std::string Country;
};

}  // namespace Corvath::Ads

MORDANE_ENUM_NAMES(Corvath::Ads::AdType, {Corvath::Ads::AdType::Banner, "Banner"}, {Corvath::Ads::AdType::Mrec, "Mrec"},
                   {Corvath::Ads::AdType::Interstitial, "Interstitial"}, {Corvath::Ads::AdType::Rewarded, "Rewarded"},
                   {Corvath::Ads::AdType::AppOpen, "AppOpen"});
MORDANE_ENUM_NAMES(Corvath::Ads::AdResult, {Corvath::Ads::AdResult::NULL_, "NULL"},
                   {Corvath::Ads::AdResult::Watched, "Watched"}, {Corvath::Ads::AdResult::NotAvailable, "NotAvailable"},
                   {Corvath::Ads::AdResult::OnCooldown, "OnCooldown"}, {Corvath::Ads::AdResult::Disabled, "Disabled"},
                   {Corvath::Ads::AdResult::DisplayFailed, "DisplayFailed"});
