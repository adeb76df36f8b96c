#include "engine/text/line_breaks.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <memory>

#include "engine/core/log.h"

namespace dunholt {
namespace {

struct Closer {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// Opening one loads the rules and dictionaries, which takes long; setting a text on it does not.
UBreakIterator& Iterator() {
  thread_local const std::unique_ptr<UBreakIterator, Closer> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* opened = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    if (U_FAILURE(status)) Fail("The line breaking rules cannot be read: {}", u_errorName(status));
    return std::unique_ptr<UBreakIterator, Closer>(opened);
  }();
  return *iterator;
}

bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) ||
         (c >= 0x3130 && c <= 0x318F);
}

}  // namespace

std::vector<bool> LineBreakOpportunities(std::u32string_view text) {
  std::vector<bool> opportunities(text.size(), false);
  std::u16string units;
  // The character that each code unit belongs to.
  std::vector<std::size_t> characterAt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool isValid = text[i] <= 0x10FFFF && (text[i] < 0xD800 || text[i] > 0xDFFF);
    const char32_t c = isValid ? text[i] : 0xFFFD;
    if (c < 0x10000) {
      units += static_cast<char16_t>(c);
    } else {
      units += static_cast<char16_t>(U16_LEAD(c));
      units += static_cast<char16_t>(U16_TRAIL(c));
    }
    characterAt.resize(units.size(), i);
  }
  if (units.empty()) return opportunities;

  UBreakIterator& iterator = Iterator();
  UErrorCode status = U_ZERO_ERROR;
  ubrk_setText(&iterator, units.data(), static_cast<int32_t>(units.size()), &status);
  if (U_FAILURE(status)) Fail("Cannot find the line breaks of a text: {}", u_errorName(status));
  for (int32_t at = ubrk_following(&iterator, 0); at != UBRK_DONE; at = ubrk_next(&iterator)) {
    if (static_cast<std::size_t>(at) < units.size()) opportunities[characterAt[at]] = true;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The Thai marks of repetition and abbreviation close the word before them, even after a space.
    if (text[i] == U'ๆ' || text[i] == U'ฯ') opportunities[i] = false;
    // Korean is read word by word, and its words are spaced: a word keeps its syllables together.
    if (i > 0 && IsHangul(text[i - 1]) && IsHangul(text[i])) opportunities[i] = false;
  }
  return opportunities;
}

}  // namespace dunholt
