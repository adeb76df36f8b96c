// Takes every touch until it is dismissed.
#pragma once

#include <functional>

#include "framework/popups/popup.h"

namespace dunholt {

class PopupBlockOperation : public Popup<PopupBlockOperation> {
 public:
  // Calls back after `time` game seconds, and stays.
  static void Show(float time, std::function<void()> onComplete) {
    Popup::Show();
    if (onComplete) Instance()->StartRoutine(DelayCallback(time, std::move(onComplete)));
  }
};

}  // namespace dunholt
