// The HUD's small widgets about the day: the clock, the open/closed sign and the next-day hint.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace dunholt {

class Image;
class Text;

class TimeInGame : public Component {
 public:
  Ref<Text> timeTextHour;
  Ref<Text> timeTextMinute;
  Ref<Text> timeTextStates;
  // With the minute of the day, for a dial.
  Event<int> timeShown;

  // Shows `timePlay` minutes after the minute of the day `timeStart`, in 24-hour digits.
  void UpdateTimeText(int timePlay, int timeStart);
};

// Tells whether the store is open.
class UIDisplayStatus : public Component {
 public:
  Sprite openSprite;
  Sprite closedSprite;
  // Siblings that mark its two places.
  Ref<SceneObject> openStoreTrans;
  Ref<SceneObject> closedStoreTrans;
  Ref<Image> image;
  Ref<Text> caption;

  void IsOpen(bool isOpen);

 private:
  void Shown() override;
};

// A hand on the next-day button: all the time on the first day, and later now and then.
class BtnNextDay : public Component {
 public:
  Ref<SceneObject> handTut;
  float timeDelayShowHand = 6;
  float timeShowHand = 3;

 private:
  void Shown() override;
  Routine Blink();
};

}  // namespace dunholt
