/*
 * Weighs a caught fish, keeps the best weight in the saved game and shows the results on cards and
 * list cells. A popup's static Show stores its fish first, because Init reads it. The manager's
 * list of new catches links the parts: a first catch adds an id, the cells mark the ids they find
 * there, and closing the records empties it.
 */
#include "minigames/fishing/fish_records.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/fishing/catch_roll.h"
#include "minigames/fishing/fishing_manager.h"
#include "shell/analytics/log_event.h"
#include "shell/save/pastime_prefs.h"

namespace dunholt {
namespace {

constexpr char kMysteryFishName[] = "???";

const FishingContainer& Catalogue() { return FishingManager::Instance()->fishingContainer; }
std::vector<int>& NewCatches() { return FishingManager::Instance()->newFishingBite; }
std::string WeightText(int kilograms) { return std::to_string(kilograms) + "kg"; }

void ShowIcon(Image& image, const FishStat& fish) {
  image.SetSprite(fish.icon);
  image.Object().SetLocalScale(Catalogue().fishRarityStat.fishRarity[fish.fishType].iconScale);
}

// Switches every badge, so one left on by an earlier fish goes off.
void ShowBadge(const PerFishType<Ref<SceneObject>>& badges, FishType shown) {
  for (const FishType type : EnumValues<FishType>()) badges[type]->SetActive(type == shown);
}

}  // namespace

void FishRecordLine::Show(const FishStat& fish) const {
  const int best = SavedFishing().fishRecord.at(fish.id).weight;
  recordValue->SetText(WeightText(best));
  UpdateIconRecord(fish, best);
}

void FishRecordLine::UpdateIconRecord(const FishStat& fish, int best) const {
  // The two icons are never on together. With silver from 5 and gold from 9, a best of 8 shows
  // silver, 9 shows gold and 4 shows neither.
  silverRecordIcon->SetActive(best >= fish.minSilverWeight && best < fish.minGoldWeight);
  goldRecordIcon->SetActive(best >= fish.minGoldWeight);
}

void PopupRewardFishing::Show(int fishId) {
  // The id has to be in place before the popup is shown, since Init looks the fish up by it.
  Prepare().fishId = fishId;
  Popup::Show();
}

void PopupRewardFishing::Init() {
  BasePopup::Init();
  // This also rolls the weight, so it must come before SaveFishRecord, which would otherwise
  // compare the record with a weight not yet drawn.
  LoadFishInfor();
  SaveFishRecord();
  LogEvent(event_analytics::fishing_end);
}

void PopupRewardFishing::LoadFishInfor() {
  const FishStat& fish = Catalogue().fishContainer.at(fishId);
  ShowIcon(*fishIcon, fish);
  ShowBadge(fishTypes, fish.fishType);
  fishNameText->SetText(fish.fishName);
  SetWeightValue();
  vfxGlow->SetActive(fish.fishType >= FishType::Rare);
}

void PopupRewardFishing::SetWeightValue() {
  const float draw = DrawPercent();
  Log::Info("Random Weight Rarity {}", draw);
  // The result is kept as well as shown, so that the record gets the same number the player sees.
  weightValue = WeightOfDraw(Catalogue(), Catalogue().fishContainer.at(fishId), draw);
  weight->SetText(WeightText(weightValue));
}

void PopupRewardFishing::SaveFishRecord() const {
  FishRecord& record = SavedFishing().fishRecord.at(fishId);
  // The flag is tested before it is set below, so only the first catch of a species enters the
  // list and later ones add no duplicate.
  if (!record.bite) NewCatches().push_back(fishId);
  record.bite = true;
  // A lighter catch leaves the record alone: a best of 7 stays 7 after a 4 and becomes 9 after a
  // 9.
  record.weight = std::max(record.weight, weightValue);
}

void FishRecordItemUI::Started() {
  viewFishInforBtn->onClick.Subscribe(*this, &FishRecordItemUI::ShowFishInfor);
}

void FishRecordItemUI::LoadInfor(const FishStat& fishStat) {
  // The cell only points at the record, which belongs to the catalogue and outlives it. Loading
  // another fish replaces the pointer, so everything below is set again for either state, caught
  // or not.
  stat = &fishStat;
  const bool isCaught = SavedFishing().fishRecord.at(stat->id).bite;
  fishTypeBgImg->SetSprite(RarityGround(stat->fishType));
  ShowIcon(*fishIcon, *stat);
  ShowIcon(*notBitFishIcon, *stat);
  fishIcon->SetActive(isCaught);
  notBitFishIcon->SetActive(!isCaught);
  if (isCaught) {
    fishName->SetText(stat->fishName);
  } else {
    fishName->SetText(kMysteryFishName);
  }
  recordInfor->SetActive(isCaught);
  record.Show(*stat);
  // Details can be opened only for a caught fish; the others keep their name hidden.
  viewFishInforBtn->SetInteractable(isCaught);
  newFishBite->SetActive(std::ranges::count(NewCatches(), stat->id) > 0);
}

void FishRecordItemUI::ShowFishInfor() {
  // A click before the cell has been given a fish does nothing.
  if (stat) PopupInforFish::Show(*stat);
}

void FishRecordContent::UpdateListFish() {
  // This runs whenever the content is shown, so without clearing the list would repeat every fish.
  fishStats.clear();
  for (const FishStat& fish : Catalogue().fishContainer) fishStats.push_back(&fish);
}

void FishRecordContent::SetCell(SceneObject& cell, int index) {
  cell.Get<FishRecordItemUI>()->LoadInfor(*fishStats.at(index));
}

void PopupFishingRecord::ButtonClose() {
  Dismiss();
  // The cells read this list as they load, so their marks are gone the next time they are filled.
  NewCatches().clear();
}

void PopupInforFish::Show(const FishStat& fishStat) {
  Prepare().stat = &fishStat;
  Popup::Show();
}

void PopupInforFish::Init() {
  BasePopup::Init();
  fishTypeBgImg->SetSprite(RarityGround(stat->fishType));
  ShowIcon(*fishIcon, *stat);
  // The prefix and the name make the term, and the plain name goes along as the second argument.
  fishName->SetTerm(kFishingTerms + stat->fishName, stat->fishName);
  fishDes->SetTerm(kFishingTerms + stat->fishDescription, stat->fishDescription);
  record.Show(*stat);
  ShowBadge(fishTypes, stat->fishType);
}

}  // namespace dunholt
