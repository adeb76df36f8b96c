// What bites and what it weighs. A draw is a real number from 0 to 100.
#pragma once

#include "minigames/fishing/fishing_container.h"

namespace dunholt {

// The bonuses are paid for by Common, and what that cannot pay by the next rarities up, so the sum
// stays the rod's. Legendary may end below 0; Mythical never pays.
FishPercents CatchPercents(const FishPercents& rod, const FishPercents& bait,
                           const FishPercents& goldenTime = {});

// Common when the percents fall short of the draw.
FishType RarityOfDraw(const FishPercents& percents, float draw);

// The id of a fish of that rarity; 0 when their rates fall short of the draw.
int FishOfDraw(const std::vector<FishStat>& fish, FishType type, float draw);

// The draw chooses the class, and chance the kilograms within it.
int WeightOfDraw(const FishingContainer& fishing, const FishStat& fish, float draw);

float DrawPercent();

}  // namespace dunholt
