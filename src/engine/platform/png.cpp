#include "engine/platform/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/core/log.h"

namespace dunholt {
namespace {

constexpr int kChannels = 4;

}  // namespace

Bitmap ReadPng(const std::filesystem::path& file) {
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
      stbi_load(file.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
  if (!bytes) Fail("Cannot read the picture {}: {}", file.string(), stbi_failure_reason());
  Bitmap picture = Bitmap::Sized(width, height);
  std::copy_n(bytes.get(), picture.rgba.size(), picture.rgba.begin());
  return picture;
}

void WritePng(const Bitmap& picture, const std::filesystem::path& file) {
  if (picture.rgba.empty() ||
      !stbi_write_png(file.c_str(), picture.width, picture.height, kChannels, picture.rgba.data(),
                      picture.width * kChannels)) {
    Fail("Cannot write the picture {}", file.string());
  }
}

}  // namespace dunholt
