#include "shell/save/progress_prefs.h"

#include <algorithm>

namespace dunholt {

void TutorialPrefs::CompleteTut() {
  for (bool* done :
       {&chooseLanguageSetting, &showStory, &moveCam, &focusTut, &boxCarrier1, &putItem, &throwBox,
        &setUpPrice, &openStore, &intoCashRegister, &pickItemPayment, &pickCashOrCreditCard,
        &firstCheckoutPayment, &order, &pickItemShop, &speedUpDeivery, &boxCarrier2, &putItem2}) {
    *done = true;
  }
  payment1 = 3;
  payment2 = 10;
  boxSpawn = 3;
}

void TutorialPrefs::OnLoad() {
  for (int* count : {&boxCarrierCount, &payment1, &payment2, &boxSpawn}) Limit(*count, 0);
}

void SevenDayPrefs::OnLoad() {
  Limit(sevenDayXp, 0);
  Pad(claimedXPReward, std::vector<bool>(kMilestones));
}

void LicensePrefs::OnLoad() {
  Pad(listUnlock, OnlyFirstSet(kLicenses));
  listUnlock.front() = true;  // it is not for sale, and without it nothing can be ordered
}

void SeactionPrefs::OnLoad() {
  Pad(listUnlock, OnlyFirstSet(kSections));
  listUnlock.front() = true;  // the first room is no shop's to sell: locked, it was lost for good
}

void WarehousePrefs::OnLoad() {
  Pad(listUnlock, std::vector<bool>(kWarehouses));
  Limit(timeRemaining, -1);
}

void ServicePrefs::OnLoad() {
  Pad(listUnlock, std::vector<bool>(kServices));
  Limit(timeRemainingSecurity, -1);
}

void StartupPrefs::OnLoad() { Limit(currentProcess, 0); }

void DeliveryPrefs::OnLoad() {
  // Far beyond any real order; a line past these would bury the street or block the queue for good.
  constexpr int kMostUnits = 100;
  constexpr float kLongestSeconds = 3600;
  for (ItemCart& line : itemsCart) {
    Limit(line.number, 0, kMostUnits);
    line.deliveryTime = std::clamp(line.deliveryTime, 0.f, kLongestSeconds);
  }
  remainingTime = std::min(remainingTime, kLongestSeconds);
}

}  // namespace dunholt
