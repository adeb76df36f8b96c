/*
 * Takes the event's experience from a gain to a claimed milestone. A gain arriving through
 * GameEvent::ClaimXP is added to the save, then split among flying icons, and each arrival moves
 * the display on by its share. Until the last one lands, the bar, number and tiles can therefore
 * lag behind the save, while a claim is judged by the saved total. The tiles must be loaded before
 * any state is set, because each reads its milestone through a pointer that LoadInfor stores.
 */
#include "monetisation/seven_day/experience_track.h"

#include <algorithm>

#include "engine/motion/tween_clip.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "monetisation/rewards/bonus_popups.h"
#include "shell/config/product_container.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr float kFlightSeconds = 0.3f;
constexpr float kBumpScale = 1.2f;
constexpr float kBumpSeconds = 0.1f;

SevenDayPrefs& Saved() { return DataManager::Instance()->SevenDayPrefs(); }
const std::vector<SevenDayXPStat>& Milestones() {
  return ProductContainer::Shipped().listSevenDayXP;
}

void Bump(SceneObject& object) {
  tween::Sequence(object)
      .Append(tween::Scale(object, Vec3(kBumpScale), kBumpSeconds).Eased(Ease::Linear))
      .Append(tween::Scale(object, kOne, kBumpSeconds).Eased(Ease::Linear))
      .Unscaled();
}

}  // namespace

void SevenDayRewardUI::LoadInfor(const SevenDayXPStat& stat) {
  // Only the address is kept, so the milestone must outlive the tile's use of it.
  sevenDaysStat = &stat;
  xpTarget->SetText(std::to_string(stat.target));
  if (rewardText) rewardText->SetText("+" + std::to_string(stat.amount));
  // Closed at each opening, for the same reason as at a claim.
  if (specialReward) specialReward->Off();
  CheckCurrentItem();
  SetState(Saved().sevenDayXp);
}

void SevenDayRewardUI::CheckCurrentItem() {
  const bool hasStocker = DataManager::Instance()->WarehousePrefs().isBuyStaff;
  for (const Ref<SceneObject>& look : staffLooks) look->SetActive(!hasStocker);
  for (const Ref<SceneObject>& look : giftLooks) look->SetActive(hasStocker);
}

// Flags are stored by position, so milestone ids have to start at 1: id 1 uses entry 0.
bool SevenDayRewardUI::IsClaimed() const { return Saved().claimedXPReward[sevenDaysStat->id - 1]; }

// The caller chooses the total: the count on display while icons arrive, or the saved one after a
// claim. A claimed tile stays complete whichever is passed.
void SevenDayRewardUI::SetState(int xp) {
  const bool reached = xp >= sevenDaysStat->target;
  claimable->SetActive(reached && !IsClaimed());
  if (previewButton) previewButton->SetInteractable(!IsClaimed());
  complete->SetActive(IsClaimed());
  Check(reached);
}

void SevenDayRewardUI::Check(bool reached) {
  const bool beckons = reached && !IsClaimed();
  for (const Ref<SceneObject>& effect : vfx) effect->SetActive(beckons);
  if (!beckons) {
    _animatorImg->Rewind();
  } else if (!_animatorImg->IsPlaying()) {
    // Restarted only when it has stopped. This runs at every step of the count, and restarting
    // each time would hold the clip at its beginning.
    _animatorImg->Restart();
  }
}

void SevenDayRewardUI::Claim() {
  // Two fingers released on the tile in one frame would pay it twice.
  if (IsClaimed()) return;
  if (Saved().sevenDayXp < sevenDaysStat->target) return SpecialRewardView();
  // Once the target is reached a tap claims, so an open note could never be closed again.
  if (specialReward) specialReward->Off();
  Grant();
  Saved().claimedXPReward[sevenDaysStat->id - 1] = true;
  SetState(Saved().sevenDayXp);
}

void SevenDayRewardUI::SpecialRewardView() {
  if (specialReward) specialReward->SetActive(!specialReward->IsActiveSelf());
  // Changes only the order among the siblings. The list of tiles keeps its own order, so tiles and
  // milestones still match.
  Object().MoveToLast();
}

void SevenDayRewardUI::Grant() {
  const SevenDayXPStat& stat = *sevenDaysStat;
  if (stat.xpRewardType == XPRewardType::Mcoin) {
    CurrencyManager::Instance()->AddMcoin(stat.amount, rewardImg, PointType::seven_day);
  } else if (stat.xpRewardType == XPRewardType::Ticket) {
    CurrencyManager::Instance()->AddTicket(stat.amount, rewardImg);
  } else {
    PopupReward::Show(stat.xpRewardType);
  }
}

void SevenDayXPReward::Shown() {
  Listen(GameEvent::ClaimXP, &SevenDayXPReward::AddXP);
  for (std::size_t i = 0; i < Milestones().size(); ++i) {
    // at() throws if there are fewer tiles than milestones.
    _sevenDayRewardUIs.at(i)->LoadInfor(Milestones()[i]);
  }
  // Relies on the milestones being in ascending order, as GetXPProcess does too.
  maxTarget = Milestones().back().target;
  process->SetRange(0, maxTarget);
  // An old count must not write over the saved total set next. That total also makes up for shares
  // whose icons did not arrive before the dialog was hidden.
  counting.Kill();
  currentXp = Saved().sevenDayXp;
  ShowXP(currentXp);
}

// Interpolates between neighbouring tiles, then converts the place back to the slider's range.
// With targets 100 and 300, a bar from x 0 to 600 and the first tile at 150, 200 xp lies halfway
// between 150 and 600, at 375, which gives 0.625 of 300, or 187.5. Above the last target the bar
// stays full.
float SevenDayXPReward::GetXPProcess(float xp) const {
  const float start = startTrans->LocalPosition().x;
  const float finish = finishTrans->LocalPosition().x;
  float fromXp = 0;
  float fromX = start;
  for (std::size_t i = 0; i < Milestones().size(); ++i) {
    const float toXp = Milestones()[i].target;
    const bool isLast = i + 1 == Milestones().size();
    const float toX = isLast ? finish : _sevenDayRewardUIs[i]->Object().LocalPosition().x;
    if (xp <= toXp) {
      return maxTarget *
             InverseLerp(start, finish, Lerp(fromX, toX, InverseLerp(fromXp, toXp, xp)));
    }
    fromXp = toXp;
    fromX = toX;
  }
  return maxTarget;
}

void SevenDayXPReward::AddXP(int value, Ref<SceneObject> spawnTrans) {
  Saved().sevenDayXp += value;
  // A claim whose place is gone would throw; its icons start at the counter instead.
  StartRoutine(SpawnIcons(value, (spawnTrans ? spawnTrans : xpRewardTrans)->Position()));
}

Routine SevenDayXPReward::SpawnIcons(int value, Vec3 origin) {
  for (int i = 1; i <= spawnIconNumber; ++i) {
    // The last icon carries the remainder so that the shares add up: 25 xp over 10 icons makes
    // nine shares of 2 and one of 7.
    const int rest = i == spawnIconNumber ? value % spawnIconNumber : 0;
    StartRoutine(Fly(origin, value / spawnIconNumber + rest));
    co_await Seconds(duration / spawnIconNumber);
  }
}

// An icon goes back to its pool when it is hidden, by itself or with the dialog.
Routine SevenDayXPReward::Fly(Vec3 origin, int share) {
  // Half the side to either way: a size of 200 scatters icons up to 100 from the origin on each
  // axis.
  const float reach = squareSpawnsSize / 2;
  const Vec3 offset{scatter.Range(-reach, reach), scatter.Range(-reach, reach), 0};
  const Ref<SceneObject> icon = Pool::Named("Items UI").Spawn("IconXP", Object());
  icon->Get<Widget>()->LayoutNow();  // or its first layout would move it again
  icon->SetLocalPosition(Object().ToLocal(origin) + offset);
  icon->SetLocalScale(0);
  // With the default values an icon grows for 0.15 seconds, rests for 0.2 and flies for 0.3, while
  // a new one starts every 0.125, so several are under way at once.
  co_await tween::Scale(*icon, kOne, durationSpawnIcon / 4).Eased(Ease::Linear).Unscaled();
  co_await Seconds(durationAnim / 4);
  co_await tween::Move(*icon, xpRewardTrans->Position(), kFlightSeconds)
      .Eased(Ease::Linear)
      .Unscaled();
  icon->Off();
  Bump(*xpRewardTrans);
  // Adds to the goal, not to the number on screen, so a count cut short by the next arrival loses
  // nothing.
  UpdateXPProcess(currentXp + share, duration / spawnIconNumber);
}

void SevenDayXPReward::UpdateXPProcess(int value, float timeUpdateText) {
  // The goal moves at once, and the new count starts from the old goal even if the display had not
  // reached it.
  const int from = std::exchange(currentXp, value);
  // The previous count would otherwise write its older numbers over this one's.
  counting.Kill();
  counting = tween::Value(*this, from, value, timeUpdateText,
                          [this](float xp) { ShowXP(RoundToInt(xp)); });
}

void SevenDayXPReward::ShowXP(int xp) {
  process->SetValue(GetXPProcess(xp));
  currentXpText->SetText(std::to_string(xp));
  SetRewardState(xp);
}

void SevenDayXPReward::SetRewardState(int xp) {
  for (const Ref<SevenDayRewardUI>& tile : _sevenDayRewardUIs) tile->SetState(xp);
}

}  // namespace dunholt
