/*
 * Runs the packaged fader in a test application and checks what is drawn, the mask's size and the
 * end callbacks. The fixture builds the scene and pauses the game; each test then starts fades and
 * steps the engine by fixed times. Pixels are sampled at a corner and at the centre, because the
 * hole closes toward the middle.
 */
#include "framework/Game/Flow/Fader.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/ui/Screen.h"
#include "framework/Game/Flow/FadeCommands.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/Shared/Ui/UiInstaller.h"
#include "framework/Shared/Ui/testing/PackagedFiles.h"

namespace Game::Flow {
namespace {

constexpr engine::Rgba8 Black{0, 0, 0, 255};

// The packaged fader over the home screen's backdrop, drawn on a 540 x 960 screen with the game paused.
class FaderTest : public ::testing::Test {
 protected:
  FaderTest()
      : app_(Corvath::Ui::testing::PackagedFiles({"UI/Fader", "UI/LocalUiRoot", "UI/UiBackground"})),
        packaged_(engine::ResourceStore::PackagedRoot()),
        renderer_(packaged_, engine::FontFiles::Locate(), 540, 960) {
    // The same size as the renderer's, so that the layout and the sampled pixels agree. The
    // setting is static, which is why the destructor resets it.
    engine::Screen::SetSize(540, 960);
    app_.Start({Corvath::Core::Modules::AutoInstalledModuleAttribute::Of<Corvath::Ui::UiInstaller>(1)});
    // The template type must be known before "UI/Fader" is instantiated, or its Fader component
    // could not be built.
    Fader::RegisterTemplateType(app_.Services().Components);
    app_.Services().Templates.Instantiate("UI/LocalUiRoot");
    fader_ = app_.Services().Templates.Instantiate("UI/Fader").GetComponent<Fader>();
    // With game time standing still, a fade that advances at all must be running on real time.
    app_.Engine().Get().SetTimeScale(0);
  }
  ~FaderTest() override { engine::Screen::Reset(); }
  engine::Rgba8 Drawn(int x, int y) {
    // Each call renders a new frame, so the pixel shows the state at that moment.
    renderer_.Render(app_.Engine().GetWorld());
    return renderer_.Frame().At(x, y);
  }

  Corvath::Core::testing::TestApp app_;
  // Declared before renderer_, which is constructed from it; members are built in declaration
  // order.
  engine::ResourceStore packaged_;
  engine::ScreenRenderer renderer_;
  Fader* fader_ = nullptr;
};

TEST_F(FaderTest, FadesCloseInOverTheScreenOnRealTimeAndOpenItAgain) {
  ASSERT_NE(fader_, nullptr);
  EXPECT_NE(Drawn(5, 5), Black);  // the designed hole shows the whole screen
  int ends = 0;
  fader_->FadeIn([&] { ++ends; });
  // Part of the way through, the hole has left the corner but still covers the centre, and the
  // callback must not have run yet.
  app_.Engine().Seconds(0.1);
  EXPECT_EQ(Drawn(5, 5), Black) << "the cover closes in from the edges";
  EXPECT_NE(Drawn(270, 480), Black) << "while the middle still shows";
  EXPECT_EQ(ends, 0);

  // This brings the total to 0.4 s, by which time the fade must have finished.
  app_.Engine().Seconds(0.3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(fader_->MaskSize(), engine::Vector2::Zero());
  EXPECT_EQ(Drawn(270, 480), Black);

  fader_->FadeOut([&] { ++ends; });
  app_.Engine().Seconds(0.4);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(fader_->MaskSize(), Fader::OpenSize);
  EXPECT_NE(Drawn(5, 5), Black);
}

TEST_F(FaderTest, AFadeOutRightAfterAFadeInLeavesTheHoleOpen) {
  int ends = 0;
  fader_->FadeIn([&] { ++ends; });
  // Starts with the first fade still running and does not stop it. Both callbacks must run, and
  // the size left at the end must be the one set by the later fade.
  fader_->FadeOut([&] { ++ends; });
  app_.Engine().Seconds(0.5);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(fader_->MaskSize(), Fader::OpenSize);
}

TEST_F(FaderTest, ACommandWaitingForAFadeEndsWhenTheFaderGoesMidFade) {
  auto command = app_.Container().Instantiate<Commands::FadeInCommand>();
  engine::Task<void> fading = command->Execute();
  app_.Engine().Seconds(0.1);
  EXPECT_FALSE(fading.IsDone());
  // Destruction makes OnDestroy call the waiting callback, which completes the command's task. The
  // frame that follows lets this happen before the check.
  engine::Destroy(fader_->GetGameObject());
  app_.Engine().Frame();
  EXPECT_TRUE(fading.IsDone());
}

}  // namespace
}  // namespace Game::Flow
