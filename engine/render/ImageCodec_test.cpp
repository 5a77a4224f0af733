/*
 * Checks the codec by round trips in memory and through files in a temporary folder. PNG must
 * return each pixel exactly, while JPEG is held only to a tolerance; failures must arrive as the
 * right exception type.
 */
#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/testing/TempDir.h"

namespace engine {
namespace {

// Unequal sides expose swapped dimensions, and alpha falling from 255 to 195 shows whether PNG
// keeps translucent pixels unchanged.
FrameBuffer Pattern() {
  FrameBuffer image(7, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      image.Set(x, y, {static_cast<std::uint8_t>(x * 36), static_cast<std::uint8_t>(y * 60), 200,
                       static_cast<std::uint8_t>(255 - x * 10)});
    }
  }
  return image;
}

TEST(ImageCodec, PngRoundTripIsExact) {
  const FrameBuffer image = Pattern();
  const FrameBuffer decoded = ImageCodec::Decode(ImageCodec::EncodePng(image), "test");
  ASSERT_EQ(decoded.Width(), 7);
  ASSERT_EQ(decoded.Height(), 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) EXPECT_EQ(decoded.At(x, y), image.At(x, y)) << x << "," << y;
  }
}

TEST(ImageCodec, WriteFileChoosesJpegByNameAndReportsUnwritablePaths) {
  testing::TempDir dir;
  const FrameBuffer image(16, 16, {200, 40, 40, 255});
  ImageCodec::WriteFile(image, dir / "shot.JPG", 80);
  ImageCodec::WriteFile(image, dir / "shot.png");
  const Bytes jpeg = files::ReadAllBytes(dir / "shot.JPG");
  ASSERT_GE(jpeg.size(), 2u);
  // A JPEG stream opens with the bytes FF D8. A PNG signature has 'P' as its second byte, which
  // tells the two files apart below.
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  const FrameBuffer decoded = ImageCodec::Decode(jpeg, "shot.JPG");
  // JPEG is lossy, so the flat red of 200 is only expected to come back within 6.
  EXPECT_NEAR(decoded.At(8, 8).r, 200, 6);
  EXPECT_EQ(files::ReadAllBytes(dir / "shot.png")[1], 'P');

  EXPECT_THROW(ImageCodec::WriteFile(image, dir / "missing-folder" / "shot.png"), FileError);
}

TEST(ImageCodec, DecodingGarbageNamesTheSource) {
  try {
    ImageCodec::Decode(Bytes{1, 2, 3}, "'Sprites/broken'");
    // Reached only if Decode did not throw.
    FAIL();
  } catch (const ImageCodecError& error) {
    EXPECT_NE(std::string(error.what()).find("Sprites/broken"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
