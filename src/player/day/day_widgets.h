// The HUD's small widgets about the day: the clock and the next-day hint.
#pragma once

#include "engine/scene/component.h"

namespace dunholt {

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

// Gives the text in its object one term while the store is open, and another while it is closed.
class StoreStateText : public Component {
 public:
  StoreStateText(std::string openTerm, std::string closedTerm)
      : openTerm_(std::move(openTerm)), closedTerm_(std::move(closedTerm)) {}

 private:
  void Shown() override;
  void Describe(bool open);

  std::string openTerm_;
  std::string closedTerm_;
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
