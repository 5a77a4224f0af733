#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/io/Files.h"
#include "engine/render/FrameBuffer.h"

namespace engine {

class ImageCodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// PNG and JPEG encoding, and decoding of the formats stb_image reads, to and from RGBA8 frame buffers.
class ImageCodec {
 public:
  static Bytes EncodePng(const FrameBuffer& image);
  // quality 1..100
  static Bytes EncodeJpeg(const FrameBuffer& image, int quality);
  // Throws ImageCodecError naming `what` (a file or resource) when the bytes are no image.
  static FrameBuffer Decode(const Bytes& bytes, const std::string& what);

  // JPEG when the name ends in .jpg or .jpeg (any case), PNG otherwise. Throws FileError when the file
  // cannot be written.
  static void WriteFile(const FrameBuffer& image, const std::filesystem::path& path, int jpegQuality = 90);
};

}  // namespace engine
