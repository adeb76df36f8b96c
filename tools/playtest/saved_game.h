// The save document, as a script reads and stages it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "playtest/playthrough.h"

namespace dunholt::playtest {

// What a save would write now; while the game is not running, what the profile holds.
Json SaveDocument(const Playthrough& run);
// Throws when nothing is there, listing what is.
Json SavedValue(const Playthrough& run, std::string_view pointer);
// A preference as the game holds it now, written or not; between launches, as the profile does.
std::optional<std::string> PreferenceText(const Playthrough& run, std::string_view key);
// The reports that the analytics services have written to the profile, oldest first.
std::vector<Json> AnalyticsJournal(const Playthrough& run);

// These change the profile of a game that is not running.
void StoreDocument(const Playthrough& run, const Json& document);
void StorePreference(const Playthrough& run, std::string_view key, std::string text);
// Also sets the one-time flags of a device on which that game has been played.
void InstallSavedGame(const Playthrough& run, const std::filesystem::path& file);
void StoreRemoteValue(const Playthrough& run, std::string_view key, Json value);

}  // namespace dunholt::playtest
