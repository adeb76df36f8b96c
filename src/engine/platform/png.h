// Pictures as PNG files. Both functions throw, naming the file.
#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

namespace dunholt {

Bitmap ReadPng(const std::filesystem::path& file);
void WritePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace dunholt
