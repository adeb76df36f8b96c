#include "engine/platform/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/core/log.h"

namespace dunholt {
namespace {

constexpr int kChannels = 4;

// Takes over what the decoder returned.
std::optional<Bitmap> Adopt(stbi_uc* decoded, int width, int height) {
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(decoded, stbi_image_free);
  if (!bytes) return std::nullopt;
  Bitmap picture = Bitmap::Sized(width, height);
  std::copy_n(bytes.get(), picture.rgba.size(), picture.rgba.begin());
  return picture;
}

}  // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  int width = 0, height = 0;
  stbi_uc* decoded =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels);
  return Adopt(decoded, width, height);
}

Bitmap ReadPng(const std::filesystem::path& file) {
  int width = 0, height = 0;
  stbi_uc* decoded = stbi_load(file.c_str(), &width, &height, nullptr, kChannels);
  std::optional<Bitmap> picture = Adopt(decoded, width, height);
  if (!picture) Fail("Cannot read the picture {}: {}", file.string(), stbi_failure_reason());
  return std::move(*picture);
}

void WritePng(const Bitmap& picture, const std::filesystem::path& file) {
  // Our pictures are mostly flat colour: filtering the rows makes them 2 % smaller, for twice the
  // time. Set once, since pictures may be written on several threads.
  static const bool unfiltered = (stbi_write_force_png_filter = 0, true);
  (void)unfiltered;
  if (picture.rgba.empty() ||
      !stbi_write_png(file.c_str(), picture.width, picture.height, kChannels, picture.rgba.data(),
                      picture.width * kChannels)) {
    Fail("Cannot write the picture {}", file.string());
  }
}

}  // namespace dunholt
