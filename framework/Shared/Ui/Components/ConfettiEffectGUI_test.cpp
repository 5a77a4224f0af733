/*
 * Runs the confetti effect in a small UI scene and checks its bursts, its repeatability and the
 * fall speed of its pieces. The fixture writes two templates into a temporary folder, builds the
 * stores over it and instantiates the effect, whose pieces become children of the "Pieces"
 * transform. Each test starts a burst, steps the engine by frames or seconds and reads the pieces
 * back through Pieces(). All of them draw from the one shared random generator, so the fixture
 * seeds it anew for every test.
 */
#include "framework/Shared/Ui/Components/ConfettiEffectGUI.h"

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "engine/math/Random.h"
#include "engine/ui/testing/UiTestScene.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "engine/ui/UiTemplateTypes.h"

namespace Corvath::Ui {
namespace {

// A lifetime of one second, not the default seven, keeps the simulated time short and makes a
// piece's alpha simply one minus the seconds it has flown.
constexpr const char* PieceTemplate = R"({"name": "Piece", "transform": {"type": "RectTransform"},
  "components": [{"type": "Image", "sprite": "confetti_piece"}, {"type": "ConfettiPiece", "maxConfettiPieceLifetime": 1}]})";
constexpr const char* EffectTemplate = R"({"name": "Confetti", "transform": {"type": "RectTransform"},
  "components": [{"type": "ConfettiEffectGUI", "confettiTemplate": "UI/ConfettiPiece", "canvasGUI": "Pieces",
                  "colors": [{"frontColor": [1, 0, 0, 1], "backColor": [0.5, 0, 0, 1]},
                             {"frontColor": [0, 1, 0, 1], "backColor": [0, 0.5, 0, 1]},
                             {"frontColor": [0, 0, 1, 1], "backColor": [0, 0, 0.5, 1]}]}],
  "children": [{"name": "Pieces", "transform": {"type": "RectTransform", "stretch": true}}]})";

class ConfettiEffectGUITest : public ::testing::Test {
 protected:
  ConfettiEffectGUITest() {
    engine::UiTemplateTypes::Register(registry_);
    RegisterUiComponents(registry_);
    effect_ = templates_.Instantiate("UI/Confetti", &scene_.Root()).GetComponent<ConfettiEffectGUI>();
    effect_->Inject(templates_);
    pieces_ = effect_->canvasGUI.Get();
    engine::Random::Shared().InitState(7);
  }

  std::vector<ConfettiPiece*> Pieces() const {
    std::vector<ConfettiPiece*> pieces;
    for (int i = 0; i < pieces_->ChildCount(); ++i) {
      pieces.push_back(pieces_->GetChild(i)->GetGameObject().GetComponent<ConfettiPiece>());
    }
    return pieces;
  }

  engine::testing::UiTestScene scene_;
  // The store indexes its folder once: the templates are written first.
  struct Templates : engine::testing::TempDir {
    Templates() {
      Write("UI/ConfettiPiece.json", PieceTemplate);
      Write("UI/Confetti.json", EffectTemplate);
    }
  } folder_;
  engine::ResourceStore resources_{folder_.Path()};
  engine::ComponentRegistry registry_;
  // Built after the two members it takes. The registry is still empty here; the constructor body
  // fills it before the first Instantiate.
  engine::TemplateStore templates_{resources_, registry_};
  ConfettiEffectGUI* effect_ = nullptr;
  engine::Transform* pieces_ = nullptr;
};

TEST_F(ConfettiEffectGUITest, BurstsAddUpNeverUseTheLastColourAndThePiecesGoWhenTheirLifetimeEnds) {
  effect_->StartConfetti({500, 800, 0});
  scene_.Engine().Seconds(0.5);
  effect_->StartConfetti({500, 800, 0});
  // A burst is 20 pieces, and after half a second the first burst has lost none.
  ASSERT_EQ(pieces_->ChildCount(), 40);

  for (ConfettiPiece* piece : Pieces()) {
    // Only the third colour has any blue, on its front and its back, so this holds whichever side
    // a piece shows.
    const engine::Color color = piece->GetGameObject().GetComponent<engine::Image>()->GetColor();
    EXPECT_EQ(color.b, 0) << "the third colour is never picked";
  }
  const ConfettiPiece& early = *Pieces().front();
  EXPECT_NEAR(early.ColorAlpha(), 0.5, 0.05);
  EXPECT_GT(early.GetTransform().Position().y, 800);  // launched upwards

  // The first burst is now 1.1 s old and past its second of life, the other only 0.6 s.
  scene_.Engine().Seconds(0.6);
  EXPECT_EQ(pieces_->ChildCount(), 20);  // the first burst is gone
  scene_.Engine().Seconds(0.6);
  EXPECT_EQ(pieces_->ChildCount(), 0);
}

TEST_F(ConfettiEffectGUITest, TheSameSeedFliesTheSameWay) {
  auto flight = [&] {
    engine::Random::Shared().InitState(42);
    effect_->StartConfetti({300, 300, 0});
    scene_.Engine().Frames(10);
    std::vector<engine::Vector3> positions;
    for (ConfettiPiece* piece : Pieces()) positions.push_back(piece->GetTransform().Position());
    for (ConfettiPiece* piece : Pieces()) engine::Destroy(piece->GetGameObject());
    // Gives the destroyed pieces a frame to leave their parent, so that the next flight collects
    // only its own 20.
    scene_.Engine().Frame();
    return positions;
  };
  const auto first = flight();
  EXPECT_EQ(first.size(), 20u);
  EXPECT_EQ(flight(), first);
}

TEST_F(ConfettiEffectGUITest, APieceFallsNoFasterThanItsTerminalVelocity) {
  effect_->terminalVelocityMin = effect_->terminalVelocityMax = 2;
  effect_->gravityConfettiMin = effect_->gravityConfettiMax = 1;
  effect_->StartConfetti();
  ConfettiPiece& piece = *Pieces().front();
  EXPECT_LT(piece.Velocity().y, -10);  // upwards at launch
  // A launch is at most 15 upwards and gravity adds 1 a frame, so 17 frames are enough to reach 2.
  scene_.Engine().Frames(30);
  EXPECT_FLOAT_EQ(piece.Velocity().y, 2);
}

}  // namespace
}  // namespace Corvath::Ui
