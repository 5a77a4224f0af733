#pragma once

#include "engine/core/EnumNames.h"

namespace platform::ads {

// Where the first ad network places the user for its consent flow.
enum class ConsentFlowUserGeography { Unknown = 0, Gdpr = 1, Other = 2 };

// Whether a consent dialog applies to the user, as the first network reports it when it has initialised.
enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

struct SdkConfiguration {
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
  ConsentFlowUserGeography userGeography = ConsentFlowUserGeography::Unknown;
};

}  // namespace platform::ads

MORDANE_ENUM_NAMES(platform::ads::ConsentFlowUserGeography,
                   {platform::ads::ConsentFlowUserGeography::Unknown, "Unknown"},
                   {platform::ads::ConsentFlowUserGeography::Gdpr, "Gdpr"},
                   {platform::ads::ConsentFlowUserGeography::Other, "Other"});
MORDANE_ENUM_NAMES(platform::ads::ConsentDialogState, {platform::ads::ConsentDialogState::Unknown, "Unknown"},
                   {platform::ads::ConsentDialogState::Applies, "Applies"},
                   {platform::ads::ConsentDialogState::DoesNotApply, "DoesNotApply"});
