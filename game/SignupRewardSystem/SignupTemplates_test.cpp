#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Shared/Views/testing/HomeViewsFixture.h"
#include "game/Shared/Views/testing/LayoutTypes.h"

namespace Game {
namespace {

// The sign-up windows and the two screens that carry its buttons, on every standard screen: nothing
// interactable overlaps a sibling or leaves the safe area, and every label fits. The buttons stand in
// shown, as they are while the offer is on.
TEST(SignupTemplatesTest, LayOutCleanlyWithTheOfferButtonsShown) {
  engine::ComponentRegistry registry;
  testing::HomeViewsFixture::RegisterTemplateTypes(registry);
  testing::RegisterShellLayoutTypes(registry);
  testing::RegisterWindowStandIns(registry, {"SignupRewardWindow", "SignupCheckFakeWindow", "SignupClaimWindow",
                                             "SettingsWindow"});
  testing::RegisterPartStandIns(registry, {"SignUpRewardView", "SignupRewardButton", "SignUpSettingsButton",
                                           "ShellSettingsToggle", "SoundSettingsToggle", "MusicSettingsToggle",
                                           "VibroSettingsToggle", "ConsentFlowSettingsButton", "OpenShopButton",
                                           "ShopReminder"});
  testing::ExpectCleanLayouts(registry, {"UI/SignupRewardWindow", "UI/SignupCheckFakeWindow", "UI/SignupClaimWindow",
                                         "UI/SignUpRewardViewMain", "UI/SignUpRewardViewClaim", "UI/HomeWindow",
                                         "UI/SettingsWindow"});
}

}  // namespace
}  // namespace Game
