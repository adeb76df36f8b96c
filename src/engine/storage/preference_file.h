// One SQLite file with the table prefs(key, value). Private to the preference store.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/storage/preferences.h"

namespace dunholt {

struct StorageError : std::runtime_error {
  StorageError(const std::string& what, bool isDamage, DiskTrouble trouble = DiskTrouble::Other)
      : runtime_error(what), isDamage(isDamage), trouble(trouble) {}

  // The content is bad, as opposed to the file being out of reach for now.
  bool isDamage;
  DiskTrouble trouble;
};

// What the system's error number says of the disk.
DiskTrouble TroubleOf(int systemError);

// Both throw StorageError. Neither keeps the file open, so nothing is locked between saves.

// Repairing: opened for writing where possible, which undoes the half-written work of a killed
// game. Untouched: nothing is written, for a look into the file of another running game.
enum class Access { Repairing, Untouched };

// Checks the whole file on the way.
PreferenceStore::Values ReadPreferenceFile(const std::filesystem::path& file,
                                           Access access = Access::Repairing);

enum class Durability { SurvivesPowerLoss, SurvivesKill };

// Makes the file hold exactly `values`, in one transaction.
void WritePreferenceFile(const std::filesystem::path& file, const PreferenceStore::Values& values,
                         Durability durability);

}  // namespace dunholt
