// Grants packs that no shop row hands over: their effects come at once, and their currencies wait
// in the save until the player claims them in PopupRewardIAP.
#pragma once

#include <string>
#include <vector>

#include "framework/popups/popup.h"
#include "framework/singleton.h"
#include "monetisation/packs/entitlements.h"

namespace dunholt {

class Button;
class Text;
class UiParticles;

class PackGrantProcessor : public SingletonDontDestroy<PackGrantProcessor> {
 public:
  // Keys that name no EntitlementType are skipped.
  void GrantBatch(const std::vector<std::string>& keys);

 private:
  void Calculator(EntitlementType type);
  void ApplyEffects(EntitlementType type);

  Bundle totals;
  // What the dialog lists beside the currencies.
  std::vector<EntitlementType> giveEntitlement;
};

// A row of PopupRewardIAP.
class EntitlementIAP : public Component {
 public:
  EntitlementType entitlementType = EntitlementType::cash_01;
  Ref<Text> entitlementText;

  void SetText(std::string_view text);
};

class PopupRewardIAP : public Popup<PopupRewardIAP> {
 public:
  // Cash, mcoin and tickets, and then the single items.
  std::vector<Ref<EntitlementIAP>> entitlementIAPs;
  Ref<UiParticles> confetti1;
  Ref<UiParticles> confetti2;
  Ref<Button> claimButton;

  // Lists these items and the pending amounts.
  static void Show(std::vector<EntitlementType> entitlementTypes);
  void Init() override;

 private:
  void Created() override;
  void Claim();

  std::vector<EntitlementType> entitlementTypes;
};

}  // namespace dunholt
