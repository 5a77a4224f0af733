/*
 * Runs the gift box and gift sequences against the packaged clips, views and settings, and samples
 * them at chosen times. The box fixture sets up an icon, its target and a clip player; the gift
 * fixture extends it with the templates for gift views. Expected states follow from the flight
 * time set here plus the waits built into the animations, so a change to either shifts the sample
 * times. Landing checks compare a view with the marker it was sent to.
 */
#include "game/Shared/Views/GiftBox/GiftBoxAnimations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// A box on the packaged clip player: its icon starts small below its target.
class GiftBoxAnimationTest : public ::testing::Test, protected testing::HomeViewsFixture {
 protected:
  GiftBoxAnimationTest() {
    // Filled in the base constructor, so the registry is ready before GiftAnimationTest builds its
    // `templates_` member on it.
    RegisterTemplateTypes(registry_);
    icon_ = &Scene().Add("Icon", {490, 1200, 100, 100});
    for (const char* part : {"Body", "Lid", "Glow"}) Scene().Add(part, {0, 0, 10, 10}, icon_);
    target_ = &Scene().Add("Target", {490, 600, 100, 100});
    animator_ = &icon_->GetGameObject().AddComponent<GiftBoxAnimator>();
    animator_->Inject(resources_);
    // The icon's own object is the clip player, so the clips play on the very object that flies.
    animator_->SetClipPlayer(&icon_->GetGameObject(), "Animations/GiftBox");
    // Half size, so that reaching the target scale of 1 shows that the scaling took place.
    icon_->SetLocalScale({0.5f, 0.5f, 1});
  }

  template <class T>
  T& MakeBox() {
    // The box component sits on an object of its own. A test can destroy it and still read the
    // icon and the clip player.
    T& box = Scene().Add("Box", {0, 0, 10, 10}).GetGameObject().AddComponent<T>();
    BaseGiftBoxAnimation::Settings settings;
    settings.giftBoxIcon = icon_;
    settings.targetTransform = target_;
    settings.giftBoxAnimator = animator_;
    // Short of the default 0.5, so the flight ends at 0.4 seconds; the sample times in the tests
    // count from that. The scale curve is left without keys, which gives the default ease.
    settings.duration = 0.4f;
    settings.targetScale = 1;
    box.SetSettings(settings);
    return box;
  }

  // The clip player's state at each of `times` (seconds from now, rising).
  std::vector<std::string> StatesAt(std::initializer_list<double> times) {
    std::vector<std::string> states;
    double now = 0;
    for (double at : times) {
      // Steps by the difference to the previous time: {0.2, 0.6, 1.1} advances by 0.2, 0.4 and
      // 0.5. That is why the times have to rise.
      Scene().Engine().Seconds(at - now);
      now = at;
      // The animator is added with the first clip, so an empty name means that nothing has been
      // played yet, as during the flight.
      states.push_back(animator_->Player() ? animator_->Player()->CurrentStateName() : "");
    }
    return states;
  }

  std::shared_ptr<engine::ResourceStore> resources_ =
      std::make_shared<engine::ResourceStore>(engine::ResourceStore::PackagedRoot());
  engine::ComponentRegistry registry_;
  engine::RectTransform* icon_ = nullptr;
  engine::RectTransform* target_ = nullptr;
  GiftBoxAnimator* animator_ = nullptr;
};

// The self-opening box flies to its place growing, jellies, opens and its lid floats; the sequence ends
// once, with the box where its target is.
TEST_F(GiftBoxAnimationTest, TheSelfOpeningBoxFliesJelliesOpensAndFloatsItsLid) {
  GiftBoxAnimation& box = MakeBox<GiftBoxAnimation>();
  int ended = 0;
  box.StartAnimation().OnComplete([&] { ++ended; });
  // The flight lasts until 0.4 seconds, the jelly until 0.4 + 0.8 = 1.2 and the opening until 2.2,
  // when the lid starts to float. Each sample falls inside one of these stretches.
  EXPECT_THAT(StatesAt({0.2, 0.6, 1.1, 1.5, 2.5}),
              ElementsAre("", "JellyBox", "JellyBox", "BoxOpening", "FloatingTop"));
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(icon_->Position().y, target_->Position().y, 0.5f);
  EXPECT_NEAR(icon_->LocalScale().x, 1, 1e-3f);
  // Long after the end the lid must still float: nothing may play another clip once the sequence
  // is over.
  Scene().Engine().Seconds(5);
  EXPECT_EQ(animator_->Player()->CurrentStateName(), "FloatingTop");
}

// The rewarded box stays closed after its flight and jellies every two seconds until the loop is stopped.
TEST_F(GiftBoxAnimationTest, TheRewardedBoxJelliesAgainEveryTwoSecondsUntilStopped) {
  RewardedGiftBoxAnimation& box = MakeBox<RewardedGiftBoxAnimation>();
  box.TouchedAnimationSequence();
  EXPECT_THAT(StatesAt({0.1}), ElementsAre("BoxTouched"));
  box.StartAnimation();
  Scene().Engine().Seconds(1.5);
  // Taken only now, because Player is null until a clip has been played.
  engine::Animator& player = *animator_->Player();
  EXPECT_EQ(player.CurrentStateName(), "JellyBox");
  // The jelly began 0.4 seconds after the start and has had 1.1 seconds. A normalized time above 1
  // means that the clip has run through once.
  EXPECT_GT(player.NormalizedTime(), 1);  // the jelly has played out: the box waits, closed
  engine::Sequence loop = box.PlayRepetitiveJellyBox();
  // The first repeat comes at 2.0 seconds, so the clip is only 0.1 seconds in. The next check, at
  // 4.1, is 0.1 seconds after the second repeat.
  Scene().Engine().Seconds(2.1);
  EXPECT_LT(player.NormalizedTime(), 0.5f) << "jellied again";
  Scene().Engine().Seconds(2);
  EXPECT_LT(player.NormalizedTime(), 0.5f) << "and again";
  box.StopRepetitiveJellyBox();
  EXPECT_FALSE(loop.IsActive());
  // A loop still running would have jellied at 6 and 8 seconds, and this check at 8.1 would find a
  // clip that had just begun.
  Scene().Engine().Seconds(4);
  EXPECT_GT(player.NormalizedTime(), 1) << "no jelly after the stop";

  loop = box.PlayRepetitiveJellyBox();
  engine::Destroy(box.GetGameObject());
  Scene().Engine().Frame();
  // `loop` is a handle to the box's own sequence, so it can still be asked after the box has gone.
  EXPECT_FALSE(loop.IsActive()) << "destruction ends the loop";
}

// Gifts shown from the packaged views: each jumps to its landing place at full size, shown and counted.
class GiftAnimationTest : public GiftBoxAnimationTest {
 protected:
  // Start, peak and landing marks are children of the same root the view is created under, so
  // their anchored positions can be compared directly. In these coordinates y grows downwards: the
  // peak at -300 is above both the start at 95 and the landing at -100.
  SingleGiftAnimation& MakeGift(const char* name, float landX) {
    engine::RectTransform& root = Scene().Add(name, {440, 800, 200, 200});
    auto& gift = root.GetGameObject().AddComponent<SingleGiftAnimation>();
    gift.Inject(views_, templates_);
    SingleGiftAnimation::Settings settings;
    settings.initialTransform = &Scene().Add("Start", {95, 95, 10, 10}, &root);
    settings.firstTargetTransform = &Scene().Add("Peak", {95, -300, 10, 10}, &root);
    settings.secondTargetTransform = &Scene().Add("Land", {95 + landX, -100, 10, 10}, &root);
    settings.duration = 0.5f;
    gift.SetSettings(settings);
    return gift;
  }
  static void ExpectLanded(const SingleGiftAnimation& gift, const engine::RectTransform& land) {
    engine::GameObject* view = gift.View();
    // A fatal check leaves only this helper, not the test that called it, but it does keep the
    // lines below from using a null view.
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ActiveSelf());
    auto& rect = dynamic_cast<engine::RectTransform&>(view->GetTransform());
    EXPECT_NEAR(rect.AnchoredPosition().x, land.AnchoredPosition().x, 0.5f);
    EXPECT_NEAR(rect.AnchoredPosition().y, land.AnchoredPosition().y, 0.5f);
    EXPECT_NEAR(rect.LocalScale().x, 1, 1e-3f);
    EXPECT_FLOAT_EQ(view->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(view->GetTransform().Find("Count")->GetGameObject().GetComponent<engine::Text>()->GetText(), "x1");
  }

  std::shared_ptr<GiftViewsVariants> views_ = std::make_shared<GiftViewsVariants>(
      resources_->LoadSettings<GiftViewsVariants>("Settings/Shared/GiftViewsVariants"));
  engine::TemplateStore templates_{*resources_, registry_};
};

TEST_F(GiftAnimationTest, OneGiftIsHiddenUntilItsShowAndLandsWithABounce) {
  SingleGiftAnimation& gift = MakeGift("Gift", 0);
  gift.Initialize(GiftBoxModel{GiftSource::RankUpdate, {{GiftType::SortUndo, GameMode::Sort, 1}}});
  ASSERT_NE(gift.View(), nullptr);
  // Initialize makes the view at once but leaves it switched off; the show's first callback
  // switches it on.
  EXPECT_FALSE(gift.View()->ActiveSelf()) << "out of sight before its show";
  int ended = 0;
  gift.ShowGift().OnComplete([&] { ++ended; });
  // With a duration of 0.5 the fade ends at 0.2 seconds and the rise at 0.45, so at 0.4 the view
  // is close to its largest scale of 1.3.
  Scene().Engine().Seconds(0.4);
  EXPECT_GT(gift.View()->GetTransform().LocalScale().x, 1.05f) << "it grows on the way up";
  // The fall adds 0.5 seconds and ends the show at 0.95, well before this point at 1.4.
  Scene().Engine().Seconds(1);
  EXPECT_EQ(ended, 1);
  ExpectLanded(gift, *static_cast<engine::RectTransform*>(gift.GetTransform().Find("Land")));
}

TEST_F(GiftAnimationTest, TwoGiftsShowOneAfterTheOther) {
  // The two land on opposite sides, so gifts sent to each other's place would fail the landing
  // check.
  SingleGiftAnimation& first = MakeGift("First", -100);
  SingleGiftAnimation& second = MakeGift("Second", 100);
  auto& both = Scene().Add("Both", {0, 0, 10, 10}).GetGameObject().AddComponent<DoubleGiftAnimation>();
  both.SetGifts(&first, &second);
  both.Initialize(GiftBoxModel{GiftSource::StageGoalReached,
                               {{GiftType::SortUndo, GameMode::Sort, 1}, {GiftType::SortAdditionalBottle, GameMode::Sort, 1}}});
  both.ShowGift();
  // One show takes 0.95 seconds, so the first is still falling here. The second runs from 0.95 to
  // 1.9, and both have landed by the check at 2.5.
  Scene().Engine().Seconds(0.5);
  EXPECT_TRUE(first.View()->ActiveSelf());
  EXPECT_FALSE(second.View()->ActiveSelf()) << "the second waits for the first";
  Scene().Engine().Seconds(2);
  ExpectLanded(first, *static_cast<engine::RectTransform*>(first.GetTransform().Find("Land")));
  ExpectLanded(second, *static_cast<engine::RectTransform*>(second.GetTransform().Find("Land")));
}

}  // namespace
}  // namespace Game
