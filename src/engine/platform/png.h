// Pictures as PNG files. Reading and writing throw, naming the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace dunholt {

// Nothing for bytes that are no picture.
std::optional<Bitmap> DecodePng(std::string_view bytes);
Bitmap ReadPng(const std::filesystem::path& file);
void WritePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace dunholt
