/*
 * Checks, with a real container and input state, when registered debug actions fire. The fixture
 * binds one shared Counter and registers the keyboard action, so the injected action and the
 * assertions see the same count. Frame feeds key events, begins an input frame and steps the
 * registry once, which makes each call stand for one frame of play.
 */
#include "framework/Shared/Input/HotKeyDebug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VelloricGames::Input {
namespace {

struct Counter {
  int fired = 0;
};

// Ctrl + Alt + F with its counter injected, the way the game's level shortcuts get their signal bus.
class FailLevelAction final : public KeyboardAction {
 public:
  void Inject(std::shared_ptr<Counter> counter) { counter_ = std::move(counter); }
  void InjectMembers(engine::DiContainer& container) override { container.Inject(*this); }
  std::string Key() const override { return "f"; }
  std::function<void()> Action() const override {
    // Captures the shared pointer by value, so the returned callback keeps the counter alive by
    // itself.
    return [counter = counter_] { ++counter->fired; };
  }

 private:
  std::shared_ptr<Counter> counter_;
};

class ShiftClickAction final : public LeftMouseClickAction {
 public:
  explicit ShiftClickAction(int& fired) : fired_(fired) {}
  std::vector<std::string> Keys() const override { return {"shift"}; }
  std::function<void()> Action() const override {
    // Captures `this`, so the callback must not outlive the action.
    return [this] { ++fired_; };
  }

 private:
  int& fired_;
};

class HotKeyDebugTest : public ::testing::Test {
 protected:
  HotKeyDebugTest() {
    // The binding has to exist before RegisterAction, which injects the action at once.
    container_.Bind<Counter>().FromInstance(counter_);
    hotKeys_.RegisterAction(std::make_shared<FailLevelAction>());
  }
  // One frame: the events, then the registry stepped once, as a development build's tick would.
  void Frame(const std::vector<std::pair<std::string, bool>>& keys) {
    for (const auto& [key, down] : keys) down ? state_.KeyDown(key) : state_.KeyUp(key);
    // Events go in before BeginFrame so that UpdateActions sees them as this frame's presses; an
    // empty Frame leaves keys held with no new press.
    state_.BeginFrame();
    hotKeys_.UpdateActions(state_);
  }

  engine::DiContainer container_;
  std::shared_ptr<Counter> counter_ = std::make_shared<Counter>();
  HotKeyDebug hotKeys_{container_};
  engine::InputState state_;
};

TEST_F(HotKeyDebugTest, CtrlAltAndALetterFireOncePerPressNotWhileHeld) {
  Frame({{"ctrl", true}, {"alt", true}, {"f", true}});
  Frame({});
  Frame({});
  EXPECT_EQ(counter_->fired, 1);
  // Only the letter is released; ctrl and alt stay down, so pressing f again is enough for the
  // second count.
  Frame({{"f", false}});
  Frame({{"f", true}});
  EXPECT_EQ(counter_->fired, 2);
}

TEST_F(HotKeyDebugTest, TheLetterAloneOrWithCtrlOnlyNeverFires) {
  Frame({{"f", true}});
  Frame({{"f", false}, {"ctrl", true}});
  Frame({{"f", true}});
  // Swaps ctrl for alt, so the two modifiers are never down together in this test.
  Frame({{"f", false}, {"ctrl", false}, {"alt", true}});
  Frame({{"f", true}});
  EXPECT_EQ(counter_->fired, 0);
}

TEST_F(HotKeyDebugTest, NothingFiresWithoutTheStepAndTheTickDoesNothing) {
  state_.KeyDown("ctrl");
  state_.KeyDown("alt");
  state_.KeyDown("f");
  state_.BeginFrame();
  hotKeys_.Tick();
  EXPECT_EQ(counter_->fired, 0);
}

TEST_F(HotKeyDebugTest, AClickActionNeedsThePressAndEveryKey) {
  int clicks = 0;
  hotKeys_.RegisterAction(std::make_shared<ShiftClickAction>(clicks));
  // The first click comes without shift and the second with it, so one of the two counts.
  state_.PointerDown({1, 1});
  Frame({});
  state_.PointerUp({1, 1});
  state_.PointerDown({1, 1});
  Frame({{"shift", true}});
  Frame({});  // still held, no new press
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace VelloricGames::Input
