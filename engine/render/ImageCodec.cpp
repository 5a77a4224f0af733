/*
 * Converts frame buffers to PNG or JPEG bytes and image bytes back to frame buffers through stb.
 * Encoders collect their output in memory through a shared callback, and WriteFile picks one by
 * file name before handing the bytes to the file layer. Failures reported by stb become
 * ImageCodecError.
 */
#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "engine/core/Text.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// stb may call this several times for one image, so each piece is appended; `context` must point
// to the Bytes being filled.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<Bytes*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// Lowering the case first makes "shot.JPG" match. A file named just ".jpg" has no extension by
// std::filesystem's rules and so counts as PNG.
bool IsJpegName(const std::filesystem::path& path) {
  const std::string extension = ToLowerAscii(path.extension().string());
  return extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

Bytes ImageCodec::EncodePng(const FrameBuffer& image) {
  Bytes out;
  if (stbi_write_png_to_func(AppendBytes, &out, image.Width(), image.Height(), 4, image.Data(), image.Width() * 4) == 0) {
    throw ImageCodecError("PNG encoding failed");
  }
  return out;
}

// Out-of-range qualities are clamped, so 0 encodes as 1 and 150 as 100. JPEG has no alpha, so that
// channel is lost.
Bytes ImageCodec::EncodeJpeg(const FrameBuffer& image, int quality) {
  Bytes out;
  if (stbi_write_jpg_to_func(AppendBytes, &out, image.Width(), image.Height(), 4, image.Data(),
                             std::clamp(quality, 1, 100)) == 0) {
    throw ImageCodecError("JPEG encoding failed");
  }
  return out;
}

FrameBuffer ImageCodec::Decode(const Bytes& bytes, const std::string& what) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 makes stb expand every image to RGBA, whatever `channels` reports, which the copy
  // below relies on. The deleter frees stb's memory even if creating the frame buffer throws.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) throw ImageCodecError("Cannot decode image " + what + ": " + stbi_failure_reason());
  FrameBuffer image(width, height);
  std::memcpy(image.Data(), pixels.get(), static_cast<std::size_t>(width) * height * 4);
  return image;
}

void ImageCodec::WriteFile(const FrameBuffer& image, const std::filesystem::path& path, int jpegQuality) {
  // Encoding finishes before the write is called, so a failed encoding leaves an existing file
  // untouched.
  files::WriteAllBytes(path, IsJpegName(path) ? EncodeJpeg(image, jpegQuality) : EncodePng(image));
}

}  // namespace engine
