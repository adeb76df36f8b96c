/*
 * Shows one day's missions as rows and handles their buttons. A ChangeDailyMission event makes
 * DalilyMission pick the day's list and load a row for each mission; the row reads its saved
 * record and derives the status that its buttons, the sorting and Claim depend on. A claim adds
 * cash, raises ClaimXP for the event's experience and marks the record. The rows are sorted only
 * when a day is loaded, so a claimed one keeps its place until then.
 */
#include "monetisation/seven_day/mission_list.h"

#include <algorithm>
#include <optional>

#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "monetisation/seven_day/popup_7day.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_manager.h"
#include "shell/currency/currency_views.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/shop/popup_shop.h"

namespace dunholt {
namespace {

// The range tests depend on the order of the mission ids, so a new id placed between two bounds
// joins that tab. An id that matches nothing gives no tab, and GoNow then only closes the dialog.
std::optional<ShopType> ShopTabFor(int missionId) {
  using namespace MissionId;
  if (missionId >= kHappyCustomer && missionId <= kOrderFrozen) return ShopType::Product;
  if (missionId >= kBuyFruitShelf && missionId <= kBuyFridge) return ShopType::Funiture;
  if (missionId == kBuyLicense) return ShopType::License;
  if (missionId == kBuySection) return ShopType::Extend;
  if (missionId == kBuyWarehouse) return ShopType::Warehouse;
  return std::nullopt;
}

}  // namespace

std::string MissionUI::ReplaceStandaloneX(std::string_view input, const std::string& replacement) {
  // The untranslated description is itself part of the key, so rewording it also means changing
  // the key of its translation.
  const std::string* translation = Localisation::Find("Mission/" + std::string(input));
  if (translation && !translation->empty())
    return Localisation::Fill(*translation, {{"0", replacement}});

  // The place before the first character wraps round to beyond the last.
  const auto isBreak = [input](std::size_t i) {
    return i >= input.size() || std::string_view(" \t\r\n,.").find(input[i]) != input.npos;
  };
  std::string text;
  for (std::size_t i = 0; i < input.size(); ++i) {
    // "Serve X customers" with 5 becomes "Serve 5 customers", but the X of "XP" stays because P is
    // not a break.
    const bool standsAlone = input[i] == 'X' && isBreak(i - 1) && isBreak(i + 1);
    text += standsAlone ? std::string_view(replacement) : input.substr(i, 1);
  }
  return text;
}

MissionPrefs& MissionUI::Record() const {
  return DataManager::Instance()->SevenDayPrefs().missionPrefs[idSave];
}

void MissionUI::LoadInfor(const Mission& mission, int dayIndex) {
  _currentMissions = &mission;
  // Record() looks up by this key, so it must be set before the progress is read below. The day in
  // the key counts from 1, dayIndex from 0.
  idSave = GameManager::MissionKey(dayIndex + 1, mission.id);
  Object().name = "Mission_" + std::to_string(mission.id);
  // The login mission names its day instead of its target: dayIndex 2 puts 3 in the text.
  const int number = mission.id == MissionId::kLogin ? dayIndex + 1 : mission.target;
  _missionDes->SetText(ReplaceStandaloneX(mission.des, std::to_string(number)));
  _xpRewardText->SetText(std::to_string(mission.xpReward));
  _cashRewardText->SetText(std::to_string(mission.cashReward));

  const float progress = Record().currentProcess;
  const bool adds = mission.processType == MissionProcessType::AddValue;
  const int goal = adds ? mission.target : 1;
  _missionProcess->SetRange(0, goal);
  // A mission that adds up fills the bar step by step. For the others it is empty or full: with a
  // target of 5, progress 4 gives 0 and progress 5 gives 1.
  _missionProcess->SetValue(adds ? progress : progress >= mission.target);
  _currentProcessText->SetText(std::to_string(static_cast<int>(progress)) + "/" +
                               std::to_string(goal));
  SetState(Record());
}

void MissionUI::SetState(const MissionPrefs& record) {
  const bool isDone = record.currentProcess >= _currentMissions->target;
  // The claimed mark is tested first, since a claimed mission has normally reached its target as
  // well and would otherwise be offered again.
  status = record.claimed ? Status::Claimed : isDone ? Status::Claimable : Status::InProgress;
  _claimBtn->SetActive(status == Status::Claimable);
  _goNowBtn->SetActive(status == Status::InProgress);
  _complete->SetActive(status == Status::Claimed);
}

void MissionUI::Claim() {
  // Two fingers released on the button in one frame would claim twice.
  if (status != Status::Claimable) return;
  CurrencyManager::Instance()->AddCash(_currentMissions->cashReward, _cashIconTrans,
                                       CashInPoint::seven_day);
  // Carries the icon's place along, so the experience icons start from this row.
  GameEvent::ClaimXP.Raise(_currentMissions->xpReward, _xpIconTrans);
  Record().claimed = true;
  // Needed after the mark is set: it moves status off Claimable, which is what turns away a second
  // call.
  SetState(Record());
  GameManager::Instance()->RemoveMissionClaimed(idSave);
}

void MissionUI::GoNow() {
  // Dismissing alone would leave the HUD's currency buttons off when no shop opens.
  GamePlayEvent::SetCurrencyStateButton.Raise(true);
  Popup7day::Dismiss();
  if (const std::optional<ShopType> tab = ShopTabFor(_currentMissions->id)) PopupShop::Show(*tab);
}

void DalilyMission::Shown() {
  Listen(GameEvent::ChangeDailyMission, &DalilyMission::UpdateMissionInfor);
  Listen(scrollRect->onValueChanged, &DalilyMission::CloseHiddenInfoPanels);
}

void DalilyMission::UpdateMissionInfor(int dayIndex) {
  // An index past the last day shows the last day: 7 becomes 6.
  const int day = std::min(dayIndex, OneDayStat::kDays - 1);
  const std::vector<Mission>& missions =
      ProductContainer::Shipped().sevenDaysStat[day].dailyMisison;
  for (std::size_t i = 0; i < _listMissionUi.size(); ++i) {
    _listMissionUi[i]->SetActive(i < missions.size());
    if (i < missions.size()) _listMissionUi[i]->LoadInfor(missions[i], day);
  }

  // A copy is sorted, because _listMissionUi pairs rows with missions by position at the next
  // load.
  std::vector<Ref<MissionUI>> sorted = _listMissionUi;
  // Descending status puts claimable rows first, then those in progress, then claimed ones. A
  // stable sort keeps the missions' own order within each group.
  std::ranges::stable_sort(sorted, std::greater(), [](const auto& row) { return row->status; });
  // Sending each row to the end in turn leaves the siblings in the sorted order.
  for (const Ref<MissionUI>& row : sorted) row->Object().MoveToLast();
  scrollRect->SetVerticalNormalizedPosition(1);
}

// Runs whenever the scroll position changes. A row that is even partly outside the viewport has
// its info panel closed; fully visible rows are left as they are.
void DalilyMission::CloseHiddenInfoPanels() {
  for (const Ref<MissionUI>& row : _listMissionUi) {
    if (UtilsOfPellin::IsScrollViewFullVisible(*row->Get<Widget>(), scrollRect->Viewport()))
      continue;
    row->currencyViewBtn->SetView(false);
  }
}

}  // namespace dunholt
