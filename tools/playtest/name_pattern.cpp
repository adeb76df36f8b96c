/*
 * Finds scene objects by a path of globs and words the messages for when that fails. The
 * constructor splits the text into parts; the last is held against an object's name and the others
 * against the objects above it. AllMatches applies this to both scene roots and leaves the ordinal
 * out of account.
 */
#include "playtest/name_pattern.h"

#include <fnmatch.h>

#include <charconv>

#include "engine/scene/scenes.h"

namespace dunholt::playtest {
namespace {

constexpr std::size_t kSuggestions = 5;

bool Fits(const std::string& glob, const std::string& name) {
  // Comparing literally first lets a name such as `Box [1]` match itself, although fnmatch reads
  // the brackets as a set.
  return glob == name || fnmatch(glob.c_str(), name.c_str(), 0) == 0;
}

// The edits that turn `wanted` into some stretch of `name`, ignoring case.
std::size_t EditsToFind(std::string_view wanted, std::string_view name) {
  // Starting with zeros lets the stretch begin anywhere in `name`, and taking the minimum at the
  // end lets it stop anywhere. So "dor" is one edit away from "Front Door".
  std::vector<std::size_t> row(name.size() + 1, 0);
  for (const unsigned char letter : wanted) {
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      const bool same =
          std::tolower(letter) == std::tolower(static_cast<unsigned char>(name[i - 1]));
      diagonal = std::exchange(row[i], std::min({diagonal + !same, row[i] + 1, row[i - 1] + 1}));
    }
  }
  return std::ranges::min(row);
}

}  // namespace

NamePattern::NamePattern(std::string_view text) {
  if (const std::size_t at = text.rfind('@'); at != text.npos) {
    int ordinal = 0;
    const auto read = std::from_chars(text.begin() + at + 1, text.end(), ordinal);
    // Only a positive number that runs to the end counts as an ordinal. `Chair@2` is split, while
    // `Chair@0` and `mail@home` keep their ending as part of the name.
    if (read.ptr == text.end() && ordinal > 0) {
      ordinal_ = ordinal;
      text = text.substr(0, at);
    }
  }
  whole_ = text;
  for (std::size_t slash; (slash = text.find('/')) != text.npos; text.remove_prefix(slash + 1)) {
    if (slash > 0) parts_.emplace_back(text.substr(0, slash));
  }
  parts_.emplace_back(text);
}

bool NamePattern::Matches(const SceneObject& object) const {
  return Fits(parts_.back(), object.name) && MatchesAncestors(object.Parent().Pointer());
}

bool NamePattern::MatchesText(const SceneObject& object, const std::string& text) const {
  if (text.empty()) return false;
  // The whole text is tried first, so that a label such as `Yes/No` can be found although its
  // slash splits it into parts. The object itself counts as the first ancestor of its text.
  return text == whole_ || (Fits(parts_.back(), text) && MatchesAncestors(&object));
}

// Levels may be skipped: `Shop/Box` also fits a Box on a Shelf in the Shop. Taking the nearest fit
// for each part leaves the most ancestors for the rest.
bool NamePattern::MatchesAncestors(const SceneObject* from) const {
  std::size_t left = parts_.size() - 1;
  for (const SceneObject* above = from; above && left > 0; above = above->Parent().Pointer()) {
    if (Fits(parts_[left - 1], above->name)) --left;
  }
  return left == 0;
}

std::string NamePattern::Suggest(std::vector<std::string> known) const {
  // Sorts by edits, then by length, then by name, and drops names that occur twice.
  std::set<std::tuple<std::size_t, std::size_t, std::string>> ranked;
  for (std::string& name : known) {
    if (!name.empty()) ranked.emplace(EditsToFind(parts_.back(), name), name.size(), name);
  }
  std::string text;
  std::size_t count = 0;
  for (const auto& [edits, length, name] : ranked) {
    if (count == kSuggestions) break;
    text += fmt::format("{}\"{}\"", count++ == 0 ? "; nearest: " : ", ", name);
  }
  return text;
}

std::vector<Ref<SceneObject>> AllMatches(const NamePattern& pattern) {
  std::vector<Ref<SceneObject>> matches;
  for (SceneObject* root : {&Scenes::Root(), &Scenes::PersistentRoot()}) {
    root->Visit([&](SceneObject& object) {
      if (&object != root && pattern.Matches(object)) matches.push_back(object);
    });
  }
  return matches;
}

// Meant for an object that is inactive; it names the nearest ancestor that is off, or the scene if
// none is.
std::string WhyInactive(const SceneObject& object) {
  if (!object.IsActiveSelf()) return fmt::format("{} is switched off", object.Path());
  Ref<SceneObject> above = object.Parent();
  while (above && above->IsActiveSelf()) above = above->Parent();
  return fmt::format("{} is hidden, because {} is switched off", object.Path(),
                     above ? above->name : "its scene");
}

}  // namespace dunholt::playtest
