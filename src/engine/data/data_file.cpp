/*
 * Reads a whole file of the data folder into a string, byte for byte, and fails with its full path
 * when it cannot be opened.
 */
#include "engine/data/data_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/folders.h"

namespace dunholt {

std::string ReadDataFile(std::string_view file) {
  const std::filesystem::path path = Folders::Data() / file;
  std::ifstream stream(path, std::ios::binary);
  if (!stream) Fail("Cannot read the data file {}", path.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace dunholt
