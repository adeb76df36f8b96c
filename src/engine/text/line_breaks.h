// Where a line may end, by the rules of each script: after spaces in most and in Korean, between
// characters in Chinese and Japanese (but never before a closing mark or a small kana), and between
// the words of Thai, Lao, Khmer and Burmese, which a dictionary finds since they are written
// unspaced.
#pragma once

#include <string_view>
#include <vector>

namespace dunholt {

// One flag per character: whether a line may begin with it. The first never may; a forced break,
// after a newline, is left to the caller.
std::vector<bool> LineBreakOpportunities(std::u32string_view text);

}  // namespace dunholt
