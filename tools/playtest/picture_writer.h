// Writes the pictures of `shot` beside the play: encoding one takes as long as drawing it.
#pragma once

#include <filesystem>
#include <future>

#include "engine/render/bitmap.h"

namespace dunholt::playtest {

class PictureWriter {
 public:
  PictureWriter() = default;
  PictureWriter(const PictureWriter&) = delete;
  PictureWriter& operator=(const PictureWriter&) = delete;
  ~PictureWriter();

  // Starts writing once the picture before is written; throws if that one failed.
  void Write(Bitmap picture, std::filesystem::path file);
  // Returns once every picture is written; throws if one failed.
  void Finish();

 private:
  std::future<void> pending_;
};

}  // namespace dunholt::playtest
