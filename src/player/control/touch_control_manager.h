// Which finger steers and which one looks.
#pragma once

#include "engine/core/launch_state.h"

namespace dunholt {

struct Touch_Control_Manager {
  int moveTouchID = 0;
  int lookTouchID = 0;
  bool islooking = false;  // from the look touch's first frame until it ends
  bool isMoving = false;   // the joystick is held

  static Touch_Control_Manager& Get() {
    static LaunchState<Touch_Control_Manager> state;
    return *state;
  }
};

}  // namespace dunholt
