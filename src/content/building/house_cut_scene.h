// The stages as they stand on the site, and the cut scene in which each of them goes up.
#pragma once

namespace dunholt {

class HouseBuilder;

// Both build under the builder's object and wire it.
void AddHouseStages(HouseBuilder& site);
void AddHouseCutScene(HouseBuilder& site);

}  // namespace dunholt
