/*
 * Finds the text for a term in up to four places in turn: the texts added for the current
 * language, its file, and then the same two for English. Translate goes through Find and FindIn,
 * then lets Fill put the parameters in. The current language is read from the preferences at each
 * such lookup, which also tells the fonts when it has changed. A language's file is loaded on the
 * first lookup that needs it and then kept.
 */
#include "engine/text/localisation.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/platform/folders.h"
#include "engine/storage/preferences.h"
#include "engine/text/fonts.h"

namespace dunholt::Localisation {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

LaunchState<std::set<std::string>> reportedTerms;

Texts LoadTexts(std::string_view language) {
  const std::string file = fmt::format("text/{}.json", language);
  const Json json = LoadDataJson(file);
  if (!json.IsObject()) Fail("{}: expected an object of terms", file);
  Texts texts;
  for (std::size_t i = 0; i < json.Size(); ++i) {
    if (!json[i].IsText()) Fail("{}: the term \"{}\" is not a text", file, json.Keys()[i]);
    texts.emplace(json.Keys()[i], json[i].AsText());
  }
  return texts;
}

std::map<std::string, Texts, std::less<>>& AddedTexts() {
  static std::map<std::string, Texts, std::less<>> added;
  return added;
}

const std::string* Lookup(const Texts& texts, std::string_view term) {
  const auto found = texts.find(term);
  return found == texts.end() ? nullptr : &found->second;
}

const Texts& TextsOf(std::string_view language) {
  // Map nodes do not move, so references and pointers into one language's texts stay good while
  // others are loaded.
  static std::map<std::string, Texts, std::less<>> loaded;
  const auto found = loaded.find(language);
  if (found != loaded.end()) return found->second;
  return loaded.emplace(language, LoadTexts(language)).first->second;
}

std::vector<std::string> ListLanguages() {
  std::vector<std::string> languages{std::string(kEnglish)};
  for (const auto& file : std::filesystem::directory_iterator(Folders::Data() / "text")) {
    const std::string code = file.path().stem().string();
    if (file.path().extension() == ".json" && code != kEnglish) languages.push_back(code);
  }
  // English is entered without looking for its file and stays in front: files ja, en and de give
  // en, de, ja.
  std::sort(languages.begin() + 1, languages.end());
  return languages;
}

bool IsOffered(std::string_view language) {
  return std::ranges::find(Languages(), language) != Languages().end();
}

}  // namespace

std::string Translate(std::string_view term, const TextParameters& parameters) {
  if (const std::string* text = Find(term)) return Fill(*text, parameters);
  if (reportedTerms->emplace(term).second) Log::Error("Unknown text term \"{}\"", term);
  return std::string(term);
}

const std::string* Find(std::string_view term) {
  const std::string* text = FindIn(Language(), term);
  return text ? text : FindIn(kEnglish, term);
}

bool Has(std::string_view term) { return Find(term) != nullptr; }

std::string Fill(std::string_view text, const TextParameters& parameters) {
  std::string filled;
  while (true) {
    // Pairs the first closing brace with the nearest opening one before it. In "Reach level
    // {level}" they stand at 18 and 12, so the name is the 5 characters from 13. The search goes
    // on behind the closing brace and not in what was filled in, so braces inside a value stay as
    // they are.
    const std::size_t close = text.find('}');
    if (close == text.npos) return filled.append(text);
    const std::size_t open = text.rfind('{', close);
    const auto parameter = std::ranges::find_if(parameters, [&](const auto& candidate) {
      return open != text.npos && candidate.first == text.substr(open + 1, close - open - 1);
    });
    if (parameter == parameters.end()) {
      filled.append(text.substr(0, close + 1));
    } else {
      filled.append(text.substr(0, open)).append(parameter->second);
    }
    text.remove_prefix(close + 1);
  }
}

const std::vector<std::string>& Languages() {
  // The folder is read on the first call; a file that is added later is not seen by this process.
  static const std::vector<std::string> languages = ListLanguages();
  return languages;
}

const std::string* FindIn(std::string_view language, std::string_view term) {
  // Without this, a code outside the list would reach LoadTexts as part of a file name.
  if (!IsOffered(language)) return nullptr;
  const auto added = AddedTexts().find(language);
  if (added != AddedTexts().end()) {
    if (const std::string* text = Lookup(added->second, term)) return text;
  }
  return Lookup(TextsOf(language), term);
}

void AddText(std::string_view language, std::string_view term, std::string text) {
  if (!IsOffered(language)) Fail("Unknown language \"{}\"", language);
  AddedTexts()[std::string(language)].insert_or_assign(std::string(term), std::move(text));
  LanguageChanged().Raise();
}

// Ends every pointer that Find or FindIn gave to an added text.
void DropAddedTexts() { AddedTexts().clear(); }

std::string Language() {
  const std::string chosen = Preferences().GetString(kLanguageKey);
  // A stored code that is not offered counts as English, and the preference is left as it is.
  std::string language = IsOffered(chosen) ? chosen : std::string(kEnglish);
  // Every translated text asks for the language before it is shaped, so the fonts learn it here.
  static std::string shapedIn;
  if (shapedIn != language) Fonts::SetLanguage(shapedIn = language);
  return language;
}

void SetLanguage(std::string_view language) {
  if (!IsOffered(language)) Fail("Unknown language \"{}\"", language);
  if (language == Language()) return;
  // Stored before the event is raised, so a listener that asks for Language gets the new one.
  Preferences().SetString(kLanguageKey, std::string(language));
  LanguageChanged().Raise();
}

Event<>& LanguageChanged() {
  static Event<> changed;
  return changed;
}

}  // namespace dunholt::Localisation
