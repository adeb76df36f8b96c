/*
 * Builds the road of start-up rewards from the shipped table, shows how far the player has come
 * and pays the rows out. The saved number behind NextRow is the state that the rows share: lower
 * ids are claimed, the equal one is claimable, higher ones are locked. The container builds and
 * links its rows when first shown and only refreshes them afterwards. A tap passes
 * CheckCanClaimOffer, then goes straight, through an ad or through a purchase to Claim, which
 * moves the number on, pays the items and refreshes this row and the next.
 */
#include "monetisation/startup/startup_road.h"

#include <algorithm>

#include "engine/motion/tween_clip.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "framework/utils/waiting.h"
#include "monetisation/packs/iap_manager.h"
#include "monetisation/startup/popup_startup.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_views.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr int kAbsent = -1;

// The id of the row to claim next.
int& NextRow() { return DataManager::Instance()->StartupPrefs().currentProcess; }
const std::vector<StartUpRewardStat>& Road() {
  return ProductContainer::Shipped().startupContainer;
}

}  // namespace

void StartupRewardItem::LoadInfor(RewardType rewardType, int amount) {
  type = rewardType;
  value = amount;
  const int kind = static_cast<int>(type);
  for (int i = 0; i < std::ssize(icons); ++i) icons[i]->SetActive(i == kind);
  viewBtn->view = explanations[kind];
  rewardValue->SetText("+" + std::to_string(value));
}

void StartupRewardItem::SetState(int id) {
  claimable->SetActive(id == NextRow());
  claimed->SetActive(id < NextRow());
}

void StartupRewardItem::Claim() {
  // Only the item's own kind gets its amount: 50 Mcoin is credited as 0, 50, 0.
  const auto amountOf = [this](RewardType kind) { return kind == type ? value : 0; };
  Grants::Credit(
      {amountOf(RewardType::Cash), amountOf(RewardType::Mcoin), amountOf(RewardType::Ticket)},
      BundleOrigins::All(icons[static_cast<int>(type)]), CashInPoint::special_startup_pack,
      PointType::special_startup_pack);
  // Raised once per item, so a row of three raises it three times. NextRow has moved on by then,
  // and listeners see the new progress.
  GameEvent::ClaimStartup.Raise();
}

void ButtonFreeRewardStartup::SetLockState(bool locked) {
  lockButton->SetActive(locked);
  unlockButton->SetActive(!locked);
}

void ButtonFreeRewardStartup::AddListenOnLick(std::function<void()> callBack) {
  button->onClick.Subscribe(*this, std::move(callBack));
}

void StartupReward::Created() {
  freeButton->AddListenOnLick([this] { ClaimFree(); });
  adsButton->AddListenOnLick([this] { ClaimByAds(); });
  iapButton->AddListenOnLick([this] { BuyPack(); });
}

void StartupReward::LoadInfor(const StartUpRewardStat& stat) {
  // Keeps a pointer into the table, so the entry has to outlive the row's use of it.
  startupStat = &stat;
  Object().name = "Step_" + std::to_string(stat.id);
  // Group types count from 1: type 2 takes groupRewards[1], the group with two items. LoadItems
  // needs the group, and SetState needs the items, hence the order below.
  currentGroupReward = groupRewards.at(stat.groupType - 1);
  for (const Ref<TweenClip>& group : groupRewards) group->SetActive(group == currentGroupReward);
  LoadItems();
  ShowArrow();
  iapBg->SetActive(stat.rewardType == StartupRewardType::Iap);
  SetState();
}

void StartupReward::LoadItems() {
  currentRewardItems = currentGroupReward->GetAllInChildren<StartupRewardItem>();
  std::size_t filled = 0;
  for (const auto& [type, amount] : {std::pair(RewardType::Cash, startupStat->cashReward),
                                     std::pair(RewardType::Mcoin, startupStat->mcoinReward),
                                     std::pair(RewardType::Ticket, startupStat->ticketReward)}) {
    // Absent kinds leave no gap. With cash -1, Mcoin 50 and tickets 2, Mcoin fills item 0 and
    // tickets item 1. An amount of 0 still takes an item, and the group must have as many items as
    // there are amounts, or at() throws.
    if (amount != kAbsent) currentRewardItems.at(filled++)->LoadInfor(type, amount);
  }
}

void StartupReward::ShowArrow() {
  // The road goes right, down, right, up.
  constexpr std::array kArrowAfter{1, 0, 1, 2};
  const int id = startupStat->id;
  for (const Ref<SceneObject>& arrows : {normalArrowGroup, iapArrowGroup}) {
    for (int i = 0; i < arrows->ChildCount(); ++i) {
      // Row 1 points down, row 2 right, row 3 up and row 4 right, which matches the places from
      // LayOutRows while ids run from 1 in table order. The last row points nowhere.
      arrows->Child(i).SetActive(i == kArrowAfter[id % 4] && id < std::ssize(Road()));
    }
  }
}

void StartupReward::SetState() {
  const int id = startupStat->id;
  for (const Ref<StartupRewardItem>& item : currentRewardItems) item->SetState(id);
  const bool isClaimed = id < NextRow();
  claimed->SetActive(isClaimed);
  bgClaimed->SetActive(isClaimed);

  // Generic because the ads button is of another type than the other two.
  const auto showButton = [&](auto& button, StartupRewardType kind) {
    button.SetActive(!isClaimed && startupStat->rewardType == kind);
    // A saved 0 counts as 1 here, so the first row does not look locked before the road has been
    // started.
    button.SetLockState(std::max(NextRow(), 1) < id);
  };
  showButton(*freeButton, StartupRewardType::Free);
  showButton(*adsButton, StartupRewardType::Ads_Reward);
  showButton(*iapButton, StartupRewardType::Iap);

  const StartupRewardType kind = startupStat->rewardType;
  const bool isPack = kind == StartupRewardType::Iap;
  const bool isPlain = kind == StartupRewardType::Free || kind == StartupRewardType::Ads_Reward;
  normalArrowGroup->SetActive(!isClaimed && isPlain);
  iapArrowGroup->SetActive(!isClaimed && isPack);
  // Also stops the animation of a row that has just been claimed, as its id no longer matches.
  id == NextRow() ? currentGroupReward->Restart() : currentGroupReward->Rewind();
}

bool StartupReward::CheckCanClaimOffer() const {
  // Rows already claimed pass as well; Claim's own check for equality is what stops those.
  if (NextRow() >= startupStat->id) return true;
  GamePlayEvent::ShowFastNoti.Raise("claimPreviousOffer");
  return false;
}

void StartupReward::ClaimFree() {
  if (CheckCanClaimOffer()) Claim();
}

void StartupReward::ClaimByAds() {
  if (CheckCanClaimOffer()) adsButton->OnClick([this] { Claim(); });
}

void StartupReward::BuyPack() {
  if (!CheckCanClaimOffer()) return;
  // Ids 6, 12 and 18 give 0, 1 and 2, counted from startup_1. The startup entitlements must
  // therefore stay consecutive and in road order, and a pack below id 6 would come out as -1.
  const int pack = startupStat->id / PopupStartup::kRowsPerPack - 1;
  IAPManager::Instance()->Buy(EntitlementType::startup_1 + pack, *this, [this] { Claim(); });
}

void StartupReward::Claim() {
  // A claim that arrives late (after an ad, or from a second finger) would pay a row twice.
  if (NextRow() != startupStat->id) return;
  // Goes first, so that SetState below finds this row claimed and the next one claimable, and a
  // repeated call ends at the check above.
  ++NextRow();
  for (const Ref<StartupRewardItem>& item : currentRewardItems) item->Claim();
  SetState();
  if (nextReward) nextReward->SetState();
}

void StartupRewardContainer::Shown() {
  Listen(scrollRect->onValueChanged, &StartupRewardContainer::CloseHiddenInfoPanels);
  // Does nothing the first time, when BuildRows sets the states itself. Later the number may have
  // changed while the road was hidden.
  for (const Ref<StartupReward>& row : listStartupReward) row->SetState();
  if (listStartupReward.empty()) BuildRows();
  StartRoutine(WaitForEndOfFrame([this] { ScrollToCurrent(); }));
}

void StartupRewardContainer::BuildRows() {
  for (const StartUpRewardStat& stat : Road()) {
    SceneObject& object = Pool::Named("Items UI").Spawn("StartupReward", Object());
    // Each row's arrow reaches over the next, so the earlier one is drawn later.
    object.MoveToFirst();
    const Ref<StartupReward> row = object.Get<StartupReward>();
    row->LoadInfor(stat);
    if (!listStartupReward.empty()) listStartupReward.back()->nextReward = row;
    listStartupReward.push_back(row);
  }
  LayOutRows();
}

void StartupRewardContainer::LayOutRows() {
  const Vec2 size = listStartupReward.front()->Get<Widget>()->Size();
  const int count = std::ssize(listStartupReward);
  for (int i = 0; i < count; ++i) {
    // Two rows share a column, and odd columns are filled from the bottom: rows 0 to 3 land at top
    // left, bottom left, bottom right and top right.
    const int column = i / 2;
    const int line = (i - column % 2) % 2;
    listStartupReward[i]->Get<Widget>()->SetAnchoredPosition(
        {spacingX * column + (column + 0.5f) * size.x, -spacingY * line - (line + 0.5f) * size.y});
  }
  // Rounds up, so that 5 rows get 3 columns.
  Get<Widget>()->SetWidth((size.x + spacingX) * ((count + 1) / 2));
}

void StartupRewardContainer::ScrollToCurrent() {
  // NextRow is 0 before the start and one past the last id at the end; the clamp then picks the
  // first or the last row.
  const int index = std::clamp<int>(NextRow() - 1, 0, std::ssize(listStartupReward) - 1);
  UtilsOfPellin::ViewContentAnchorLeftHorizontal(*scrollRect,
                                                 *listStartupReward[index]->Get<Widget>());
}

void StartupRewardContainer::CloseHiddenInfoPanels() {
  for (const Ref<StartupReward>& row : listStartupReward) {
    if (UtilsOfPellin::IsScrollViewFullVisible(*row->Get<Widget>(), scrollRect->Viewport()))
      continue;
    row->viewBtns->SetCurrentChoose(-1);
  }
}

}  // namespace dunholt
