#include "playtest/picture_writer.h"

#include "engine/platform/png.h"

namespace dunholt::playtest {

PictureWriter::~PictureWriter() {
  // A script that failed has already said why; the picture it was writing no longer matters.
  if (pending_.valid()) pending_.wait();
}

void PictureWriter::Write(Bitmap picture, std::filesystem::path file) {
  Finish();
  pending_ = std::async(std::launch::async, [picture = std::move(picture), file = std::move(file)] {
    WritePng(picture, file);
  });
}

void PictureWriter::Finish() {
  if (pending_.valid()) pending_.get();
}

}  // namespace dunholt::playtest
