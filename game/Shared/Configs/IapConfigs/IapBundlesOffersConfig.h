/*
 * Describes as plain data how long bundle offers last and which counters and moments govern them.
 * An offer may carry start settings, which in turn may carry several sets of counter thresholds
 * and show points. The optional members keep "not configured" apart from "configured with default
 * values", a difference readers of these structs must respect.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/configs/ConfigJson.h"

namespace Game {

enum class CountersInteractionType : std::int32_t { And = 0, Or = 1 };

// Thresholds of a bundle's start or show; a negative threshold is switched off and counts as met.
struct BundleShowCounters {
  // The member has the same name as its type, so the type is qualified here and wherever else this
  // pattern appears.
  Game::CountersInteractionType CountersInteractionType = Game::CountersInteractionType::And;
  // Zero is not negative, so a threshold left at its default is still switched on. Switching one
  // off takes an explicit negative value such as -1.
  std::int32_t InterstitialCounter = 0;
  std::int32_t LevelsOverallCounter = 0;
  std::int32_t LevelsSortCounter = 0;
  std::int32_t LevelsMordaneCounter = 0;
  std::int32_t LevelsTimeAttackCounter = 0;
  std::int32_t LevelsSessionCounter = 0;
  std::int32_t PlaytimeOverallHours = 0;
};

// The moments at which a bundle is considered.
struct ShowPoints {
  // With each flag false by default, a present but empty ShowPoints names no moment at all.
  bool LevelEnd = false;
  bool LevelStart = false;
  bool GameStart = false;
  bool BeforeInterstitial = false;
  bool AfterInterstitial = false;
};

struct BundleNotificationSettings {
  float PercentOfDurationNotification = 0;
  float HoursOfDurationNotification = 0;
};

struct OfferStartSettings {
  // An absent set of counters is not the same as an empty one, which holds seven thresholds of 0
  // joined by And.
  std::optional<BundleShowCounters> BundleShowCountersFirst;
  std::optional<BundleShowCounters> BundleShowCountersSecond;
  std::optional<BundleShowCounters> StartRepeatCounters;
  bool NoRepeatInStart = false;
  std::optional<BundleShowCounters> ShowRepeatCounters;
  std::optional<ShowPoints> StartPointsFirst;
  std::optional<ShowPoints> StartPointsNext;
};

// When and how long one bundle is offered.
struct IapBundleOfferConfig {
  // IapConfigs::GetIapBundleOffer matches this ignoring case and takes the first hit, so a second
  // entry for the same bundle is not reached through it.
  std::string BundleId;
  // Fractions are allowed: 0.5 is thirty minutes.
  float BundleOfferDurationHours = 0;
  std::int32_t BundleOfferLevelsDuration = 0;
  // For the remove-ads discount bundle: how many remove-ads offer shows the discount lasts.
  std::int32_t BundleOfferShowCountDuration = 0;
  bool AllowRestart = false;
  std::optional<Game::BundleNotificationSettings> BundleNotificationSettings;
  std::optional<Game::OfferStartSettings> OfferStartSettings;
};

// "product_bundles_offers".
struct IapBundlesOffersConfig {
  std::vector<IapBundleOfferConfig> BundleOfferConfigs;
};

// Records of nested types come before those of the types that hold them; keep that order when
// adding one.
MORDANE_CONFIG_RECORD(BundleShowCounters, CountersInteractionType, InterstitialCounter, LevelsOverallCounter,
                      LevelsSortCounter, LevelsMordaneCounter, LevelsTimeAttackCounter, LevelsSessionCounter,
                      PlaytimeOverallHours)
MORDANE_CONFIG_RECORD(ShowPoints, LevelEnd, LevelStart, GameStart, BeforeInterstitial, AfterInterstitial)
MORDANE_CONFIG_RECORD(BundleNotificationSettings, PercentOfDurationNotification, HoursOfDurationNotification)
MORDANE_CONFIG_RECORD(OfferStartSettings, BundleShowCountersFirst, BundleShowCountersSecond, StartRepeatCounters,
                      NoRepeatInStart, ShowRepeatCounters, StartPointsFirst, StartPointsNext)
MORDANE_CONFIG_RECORD(IapBundleOfferConfig, BundleId, BundleOfferDurationHours, BundleOfferLevelsDuration,
                      BundleOfferShowCountDuration, AllowRestart, BundleNotificationSettings, OfferStartSettings)
MORDANE_CONFIG_RECORD(IapBundlesOffersConfig, BundleOfferConfigs)

}  // namespace Game

// Ties each value to its written name, so a new enumerator needs an entry here as well.
MORDANE_ENUM_NAMES(Game::CountersInteractionType, {Game::CountersInteractionType::And, "And"},
                   {Game::CountersInteractionType::Or, "Or"});
