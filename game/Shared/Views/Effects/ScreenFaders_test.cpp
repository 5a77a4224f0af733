/*
 * Checks the two faders by firing signals on the fixture's bus, letting engine time pass and
 * reading the image's alpha. The middle of a fade is compared with a tolerance, the end exactly.
 * Waits of 1.1 s leave a margin over the one-second fades.
 */
#include "game/Shared/Views/Effects/ScreenFaders.h"

#include <gtest/gtest.h>

#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"

namespace Game {
namespace {

class ScreenFadersTest : public ::testing::Test, protected testing::HomeViewsFixture {
 protected:
  template <class T>
  T& MakeFader() {
    engine::RectTransform& rect = Scene().Add("Fader", {0, 0, 1080, 1920});
    // Kept inactive while it is put together, so that the fader wakes with its bus and image
    // already set; it subscribes on waking.
    rect.GetGameObject().SetActive(false);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetColor(engine::Color::Black().WithAlpha(0));
    auto& fader = rect.GetGameObject().AddComponent<T>();
    fader.Inject(SharedSignals(), {});
    fader.SetImage(&image);
    rect.GetGameObject().SetActive(true);
    return fader;
  }
  void Seconds(double seconds) { Scene().Engine().Seconds(seconds); }
};

TEST_F(ScreenFadersTest, TheHomeFaderDarkensInASecondToItsMaximumAndLiftsFromWhereItIs) {
  auto& fader = MakeFader<FromHomeWindowFader>();
  Signals().Fire<FadeIn>();
  Seconds(0.5);
  // Half of a linear one-second fade to 0.85 is 0.425.
  EXPECT_NEAR(fader.Alpha(), 0.425f, 0.03f);
  Signals().Fire<FadeIn>();  // twice in a row: still ends at the maximum
  Seconds(1.1);
  EXPECT_FLOAT_EQ(fader.Alpha(), 0.85f);
  Signals().Fire<Flow::HomeOpened>();
  Seconds(0.5);
  EXPECT_NEAR(fader.Alpha(), 0.425f, 0.03f);
  Signals().Fire<SwitchingToHome>();  // darkening again starts from the alpha reached
  Seconds(0.05);
  // From about 0.425, a twentieth of the remaining 0.425 adds 0.02, giving roughly 0.446.
  EXPECT_NEAR(fader.Alpha(), 0.45f, 0.04f);
  Seconds(1.1);
  Signals().Fire<LevelCreated>();
  Seconds(1.1);
  EXPECT_FLOAT_EQ(fader.Alpha(), 0);
}

TEST_F(ScreenFadersTest, TheHomeFaderLiftsWhenTheGalleryOpensOnlyWhereAGalleryDeclaresIt) {
  // The order matters: this fader wakes before the signal is declared and the next one after it,
  // so only the second listens.
  auto& withoutGallery = MakeFader<FromHomeWindowFader>();
  Signals().DeclareSignal<JigsawGalleryOpened>();
  auto& withGallery = MakeFader<FromHomeWindowFader>();
  Signals().Fire<FadeIn>();
  Seconds(1.1);
  Signals().Fire<JigsawGalleryOpened>();
  Seconds(1.1);
  EXPECT_FLOAT_EQ(withGallery.Alpha(), 0);
  EXPECT_FLOAT_EQ(withoutGallery.Alpha(), 0.85f);
}

TEST_F(ScreenFadersTest, TheLevelCompletingFaderDarkensInASecondAndLightensInAThirdOfOne) {
  auto& fader = MakeFader<LevelCompletingFader>();
  Signals().Fire<LevelCompleting>();
  Seconds(0.5);
  EXPECT_NEAR(fader.Alpha(), 0.425f, 0.03f);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(fader.Alpha(), 0.85f);
  Signals().Fire<LevelCompleted>();
  Seconds(0.15);
  // Half of the 0.3 s fade takes 0.85 down to 0.425.
  EXPECT_NEAR(fader.Alpha(), 0.425f, 0.05f);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(fader.Alpha(), 0);
}

}  // namespace
}  // namespace Game
