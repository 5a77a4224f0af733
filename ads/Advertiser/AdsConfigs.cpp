/*
 * Hands the AdsConfigs class to the auto-configurable registry through one macro call.
 */
#include "ads/Advertiser/AdsConfigs.h"

#include "framework/configs/AutoConfigurableRegistry.h"

MORDANE_AUTO_CONFIGURABLE(AdsConfigs, Corvath::Ads::AdsConfigs)
