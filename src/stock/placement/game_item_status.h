// The flags of a placeable or tappable item. Rules Set them and displays Observe them.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

enum class GameItemState { None, Highlighted, Holding, Moving };

class GameItemStatus : public Component {
 public:
  // Aimed at.
  Observable<bool> isHighlighted;
  // Being moved, and whether it may be put down where it is.
  Observable<bool> movingValid;
  Observable<bool> positionValid;
  Observable<bool> openBox;
  // Unlike the flags it tells of real changes only: use SetIfChanged.
  Observable<GameItemState> currentState;
};

}  // namespace dunholt
