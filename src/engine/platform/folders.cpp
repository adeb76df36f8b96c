/*
 * Finds the data folder from the running program, keeps the chosen profile folder for the process,
 * and makes temporary folders that delete themselves.
 */
#include "engine/platform/folders.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace dunholt {
namespace fs = std::filesystem;

namespace Folders {
namespace {

fs::path profile;

fs::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

const fs::path& Data() {
  static const fs::path data = fs::read_symlink("/proc/self/exe").parent_path() / "data";
  return data;
}

const fs::path& Profile() {
  if (profile.empty()) Fail("No profile folder has been chosen");
  return profile;
}

bool HasProfile() { return !profile.empty(); }

void SetProfile(fs::path folder) {
  // Stored even if the folder cannot be made, which only logs a warning.
  profile = std::move(folder);
  std::error_code error;
  fs::create_directories(profile, error);
  if (error) Log::Warning("Cannot create {}: {}", profile.string(), error.message());
}

fs::path DefaultProfile() {
  const fs::path data = FromEnvironment("XDG_DATA_HOME");
  // A relative or unset XDG_DATA_HOME is passed over for .local/share under HOME.
  return (data.is_absolute() ? data : FromEnvironment("HOME") / ".local/share") / "dunholt";
}

}  // namespace Folders

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "dunholt-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place.
  if (!mkdtemp(pattern.data())) Fail("Cannot create a folder like {}", pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // Errors go into the code, since a destructor must not throw.
  fs::remove_all(path_, ignored);
}

}  // namespace dunholt
