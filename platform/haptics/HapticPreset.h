/*
 * Gives the haptic patterns fixed integer values and registers a text name for each, so that code
 * holding a preset can turn it into readable text, as the logging implementation does.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace platform {

// The haptics library's ready-made patterns.
enum class HapticPreset {
  // Negative so that it stays apart from the real patterns, which count up from 0.
  None = -1,
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

}  // namespace platform

// Stands outside the namespace, hence the qualified names; a new enumerator needs its own entry
// here too.
MORDANE_ENUM_NAMES(platform::HapticPreset, {platform::HapticPreset::None, "None"},
                   {platform::HapticPreset::Selection, "Selection"}, {platform::HapticPreset::Success, "Success"},
                   {platform::HapticPreset::Warning, "Warning"}, {platform::HapticPreset::Failure, "Failure"},
                   {platform::HapticPreset::LightImpact, "LightImpact"},
                   {platform::HapticPreset::MediumImpact, "MediumImpact"},
                   {platform::HapticPreset::HeavyImpact, "HeavyImpact"},
                   {platform::HapticPreset::RigidImpact, "RigidImpact"},
                   {platform::HapticPreset::SoftImpact, "SoftImpact"});
