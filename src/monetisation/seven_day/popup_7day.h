// The seven-day event's dialog, its day tabs and its HUD button.
#pragma once

#include <optional>
#include <vector>

#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class DalilyMission;
class Text;

class Popup7day : public Popup<Popup7day> {
 public:
  Ref<DalilyMission> _dailyMission;
  Ref<Text> _timeToNextDay;

  void Init() override;
  static void ButtonClose();

  // For testers.
  static void NextDayNow();
  static void CompleteMissionNow();
};

// A badge that is on while a mission of a day that has been reached waits to be claimed.
class MissionBadge : public Component {
 public:
  Ref<SceneObject> iconNoti;
  // The index of the day that it stands for; without one, it stands for all.
  std::optional<int> _id;

 protected:
  void Shown() override;

 private:
  void CheckNoti();
};

using BtnSevenDay = MissionBadge;
// A day's tab while it is selected.
using UISelectDay = MissionBadge;

// A day's tab while it is not.
class UIDailyTabBtn : public MissionBadge {
 public:
  Ref<Button> _btn;
  Ref<SceneObject> _lockImg;

  void SetLockButton(int loginDay);

 private:
  void Created() override;
};

class TabTweenSevenDays : public Component {
 public:
  // By the index of the day.
  std::vector<Ref<UIDailyTabBtn>> selectTab;
  std::vector<Ref<UISelectDay>> selectedTab;

  void ChangeTab(int dayIndex);

 private:
  void Shown() override;
};

}  // namespace dunholt
