/*
 * Pairs each base name with each ending in one list, built on the first request and shared by all
 * later ones.
 */
#include "framework/utils/bot_name.h"

#include "engine/core/random.h"

namespace dunholt::BotName {
namespace {

// 43 names in 20 styles.
constexpr const char* kNames[] = {
    "Ada",    "Ben",  "Cleo",   "Dan",   "Edie", "Finn",  "Greta", "Hugo",  "Iris",
    "Jonas",  "Kim",  "Leo",    "Mabel", "Ned",  "Olive", "Pip",   "Quinn", "Rosa",
    "Sam",    "Tess", "Uma",    "Vic",   "Wren", "Zed",   "Minh",  "Lan",   "Thảo",
    "Dũng",   "Ivan", "Katya",  "Misha", "Olga", "สมชาย", "มะลิ",   "นิด",    "さくら",
    "ひろし", "ゆき", "はると", "小明",  "小红", "阿强",  "美玲"};
constexpr const char* kEndings[] = {"",      " A.",  " B.", " K.",    " M.",     " S.",    " T.",
                                    "_7",    "_21",  "_42", "88",     "99",      "123",    "_shop",
                                    "_mart", "_pro", " Jr", " Baker", " Fisher", " Miller"};

}  // namespace

const std::vector<std::string>& All() {
  // A static local is initialized once, even with several threads, so the references handed out
  // stay valid between calls.
  static const std::vector<std::string> botName = [] {
    std::vector<std::string> names;
    for (const char* name : kNames) {
      // Names with the same base stay together, 20 in a row: index 27 is base 1 with ending 7,
      // "Ben_7".
      for (const char* ending : kEndings) names.push_back(std::string(name) + ending);
    }
    return names;
  }();
  return botName;
}

const std::string& GetRandomBotName() { return Random::Pick(All()); }

}  // namespace dunholt::BotName
