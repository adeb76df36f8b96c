// Where the game's files are.
#pragma once

#include <filesystem>

namespace dunholt {

namespace Folders {

// Tables, tuning and texts: `data` beside the program.
const std::filesystem::path& Data();
// Everything that is stored for this player. Throws until it has been set.
const std::filesystem::path& Profile();
bool HasProfile();
// Creates the folder if it can.
void SetProfile(std::filesystem::path folder);
// `dunholt` in the user's data folder.
std::filesystem::path DefaultProfile();

}  // namespace Folders

// A new, empty folder that is removed, with its contents, together with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace dunholt
