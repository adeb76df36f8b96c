// The missions of one day of the seven-day event, as rows to claim or to go and work on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class CurrencyViewBtn;
class ScrollView;
class Slider;
class Text;
struct Mission;
struct MissionPrefs;

class MissionUI : public Component {
 public:
  // Rows are listed from the last of these to the first.
  enum class Status { Claimed = 1, InProgress, Claimable };

  Ref<SceneObject> _cashIconTrans;
  Ref<SceneObject> _xpIconTrans;
  Ref<Text> _missionDes;
  Ref<Text> _xpRewardText;
  Ref<Text> _cashRewardText;
  Ref<Text> _currentProcessText;
  Ref<Slider> _missionProcess;
  Ref<SceneObject> _claimBtn;
  Ref<SceneObject> _goNowBtn;
  Ref<SceneObject> _complete;
  Ref<CurrencyViewBtn> currencyViewBtn;
  Status status = Status::InProgress;

  void LoadInfor(const Mission& mission, int dayIndex);
  void SetState(const MissionPrefs& record);
  void Claim();
  // Closes the dialog, and opens the shop's tab for the mission if it has one.
  void GoNow();

  // The translated description; without a translation, the text with every lone "X" replaced.
  static std::string ReplaceStandaloneX(std::string_view input, const std::string& replacement);

 private:
  MissionPrefs& Record() const;

  const Mission* _currentMissions = nullptr;
  int idSave = 0;
};

class DalilyMission : public Component {
 public:
  // At least as many as the longest day has missions.
  std::vector<Ref<MissionUI>> _listMissionUi;
  Ref<ScrollView> scrollRect;

  void UpdateMissionInfor(int dayIndex);

 private:
  void Shown() override;
  void CloseHiddenInfoPanels();
};

}  // namespace dunholt
