// Display names for made-up players.
#pragma once

#include <string>
#include <vector>

namespace dunholt::BotName {

// 860 of them.
const std::vector<std::string>& All();
const std::string& GetRandomBotName();

}  // namespace dunholt::BotName
