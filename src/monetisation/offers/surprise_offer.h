// The time-limited bundle that the remote value "surprise_offer" describes (docs/services.md).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "framework/singleton.h"

namespace dunholt {

class Json;
class RemoteValuesService;
enum class ActionIAP;

// "6/21/2025" or "06/21/2025 18:30:00", taken as UTC.
std::optional<DateTime> ParseOfferTime(std::string_view text);

// An offer that is never shown, and the part that the shown one shares with it.
struct BackupOfferData {
  std::string Key;
  // Listed amounts by item name, in the document's order. Twice as much is granted.
  std::vector<std::pair<std::string, int>> ItemValues;

  // Grants it without its dialog: the currencies wait in PopupRewardIAP.
  void ExternalResolve() const;
};

struct SurpriseOfferData : BackupOfferData {
  DateTime StartTime;
  DateTime EndTime;
  // The title in each language.
  std::vector<std::string> Localizations;
  Observable<bool> IsPurchased;
  // It was granted through its dialog.
  Event<const std::string&> OnPurchase;

  bool IsInTime() const;
  bool IsExpired() const;
  bool IsLastDay() const;
  int GetDiscountTier() const;
  std::string GetDiscountText() const;
  std::string GetTitle() const;
  std::string GetTimeLeftText() const;
  // Credits its items at once.
  void HandleReward() const;
};

// Must exist before the remote values arrive.
class SurpriseOfferManager : public SingletonDontDestroy<SurpriseOfferManager> {
 public:
  static constexpr int OFFER_LEVEL_TARGET = 9;
  static constexpr int BAIT_ID = 3;
  // The preference that remembers granted offers until they have ended.
  static constexpr std::string_view PURCHASED_OFFER_REF = "surprise_offer";
  static constexpr std::string_view CASH = "cash", MCOIN = "mcoin", TICKET = "ticket", BOX = "box",
                                    BAIT = "bait", HOUSE = "house";

  // Null without an offer.
  std::shared_ptr<SurpriseOfferData> Current;
  std::optional<BackupOfferData> Backup;
  // The player has reached the offer's level during this run.
  Event<> ON_REQUIREMENT_MET;
  // An offer has been read from the remote values, which may come after the HUD is up.
  Event<> ON_OFFER_LOADED;

  static bool HasReachedLevel();
  // There is no offer, or not at this time.
  bool IsExpired() const { return !Current || !Current->IsInTime(); }
  void ShowOffer();
  // Asks the pack service for the current offer.
  void Buy();
  // For the current offer or the backup, when its dialog is not open.
  void GrantFromOutside(std::string_view key);

  static void SavePurchaseStatus(const std::string& key, DateTime endTime);
  static void ClearData();

 private:
  void Created() override;

  void LoadOffer(RemoteValuesService& config);
  bool LoadOffers(const std::string& json);
  void FilterOffer();
  Routine AwaitLevel();
  Routine ShowPopup(ActionIAP action);
};

}  // namespace dunholt
