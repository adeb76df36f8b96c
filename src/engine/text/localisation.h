// The player's texts, by term, from data/text/<language>.json. What a language lacks is shown in
// English. A text names its parameters in braces: "Reach level {level}".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace dunholt {

// Parameter names with their values.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

namespace Localisation {

inline constexpr std::string_view kEnglish = "en";
// The preference that keeps the chosen language.
inline constexpr std::string_view kLanguageKey = "TextLanguage";

// An unknown term is logged as an error, once, and shown as it stands.
std::string Translate(std::string_view term, const TextParameters& parameters = {});
// For terms that may rightly be unknown: null then.
const std::string* Find(std::string_view term);
bool Has(std::string_view term);
// Puts the parameters into a text; braces that name none stay.
std::string Fill(std::string_view text, const TextParameters& parameters);

// The codes of the languages that have a file: English, then the others in alphabetical order.
const std::vector<std::string>& Languages();
// A term in one language, whichever is current; null when that language lacks it.
const std::string* FindIn(std::string_view language, std::string_view term);

// For the scripted player: a text that a language has over its file, until the texts are dropped.
void AddText(std::string_view language, std::string_view term, std::string text);
void DropAddedTexts();

// Kept in the preferences between launches.
std::string Language();
// Throws for a language without a file.
void SetLanguage(std::string_view language);
Event<>& LanguageChanged();

}  // namespace Localisation
}  // namespace dunholt
