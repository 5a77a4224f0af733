/*
 * Checks the conversion between RGBA and RGB pixels, and how capture requests are queued,
 * cancelled and served. The fixture's render function counts its calls and returns a fixed frame,
 * so the tests can tell how often a drawing was made.
 */
#include "engine/render/ScreenCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RgbImageTest, DropsAlphaAndComesBackOpaque) {
  FrameBuffer frame(2, 1);
  // Alpha 0 and 128 show that the colours are copied as they are, not multiplied by alpha.
  frame.Set(0, 0, {10, 20, 30, 0});
  frame.Set(1, 0, {40, 50, 60, 128});
  const RgbImage image = RgbImage::From(frame);
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 1);
  EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{10, 20, 30, 40, 50, 60}));
  const FrameBuffer back = image.ToFrameBuffer();
  EXPECT_EQ(back.At(0, 0), (Rgba8{10, 20, 30, 255}));
  EXPECT_EQ(back.At(1, 0), (Rgba8{40, 50, 60, 255}));
}

class ScreenCaptureTest : public ::testing::Test {
 protected:
  // Declared before the capture, whose render function returns a reference to it. Its RGB image
  // takes 3 * 2 * 3 = 18 bytes.
  FrameBuffer frame_{3, 2, {1, 2, 3, 255}};
  int renders_ = 0;
  ScreenCapture capture_{[this]() -> const FrameBuffer& {
                           ++renders_;
                           return frame_;
                         },
                         [](Sprite) {}};
};

TEST_F(ScreenCaptureTest, EveryWaitingRequestGetsOneImageOfOneDrawing) {
  std::vector<std::shared_ptr<const RgbImage>> served;
  capture_.RequestEndOfFrame([&](std::shared_ptr<const RgbImage> image) { served.push_back(image); });
  capture_.RequestEndOfFrame([&](std::shared_ptr<const RgbImage> image) { served.push_back(image); });
  capture_.ServeRequests();
  ASSERT_EQ(served.size(), 2u);
  // Compares the pointers, so both callbacks must hold the same image, not equal copies.
  EXPECT_EQ(served[0], served[1]);
  EXPECT_EQ(served[0]->width, 3);
  EXPECT_EQ(served[0]->pixels.size(), 18u);
  EXPECT_EQ(renders_, 1);
  capture_.ServeRequests();  // nothing waits: nothing drawn
  EXPECT_EQ(renders_, 1);
}

TEST_F(ScreenCaptureTest, ACancelledRequestIsNotServedAndARequestFromACallbackWaitsAFrame) {
  int cancelled = 0;
  int again = 0;
  const auto id = capture_.RequestEndOfFrame([&](auto) { ++cancelled; });
  // The inner request is made while the outer one is being served, so it runs only in the second
  // ServeRequests call.
  capture_.RequestEndOfFrame([&](auto) { capture_.RequestEndOfFrame([&](auto) { ++again; }); });
  capture_.Cancel(id);
  capture_.ServeRequests();
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(again, 0);
  EXPECT_TRUE(capture_.HasRequests());
  capture_.ServeRequests();
  EXPECT_EQ(again, 1);
}

}  // namespace
}  // namespace engine
