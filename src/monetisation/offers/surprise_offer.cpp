/*
 * Loads a limited-time offer from remote config, queues its dialog once the player's level allows,
 * and grants what is bought. LoadOffer parses the text into Current and an optional Backup;
 * FilterOffer then marks an offer already bought, from records in the preferences, before
 * listeners and the dialog hear of it. Buy grants directly while the dialog exists, and otherwise
 * GrantFromOutside gives the goods as pending rewards and writes the record itself. Offer times
 * are read and compared in UTC.
 */
#include "monetisation/offers/surprise_offer.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "framework/popups/event_sequencer.h"
#include "monetisation/countdown.h"
#include "monetisation/offers/popup_surprise_offer.h"
#include "monetisation/packs/iap_manager.h"
#include "monetisation/packs/pack_grant_processor.h"
#include "player/hud/popup_game_play.h"
#include "player/menu/language.h"
#include "player/player_value_manager.h"
#include "services/remote_values.h"
#include "shell/save/data_manager.h"
#include "shell/save/pastime_prefs.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

using Manager = SurpriseOfferManager;

// The dialog shows the listed amount in its main row and again in its bonus row, so 50 listed
// means 100 granted.
constexpr int kGrantedPerListed = 2;
// Above this, twice the amount would not fit in an int, and the grant would turn negative.
constexpr int kMostListed = std::numeric_limits<int>::max() / kGrantedPerListed;
// Each listed box is two deliveries at once: thousands would bury the street and stall the game.
constexpr int kMostBoxesListed = 50;

// Three numbers at most; a missing or bad one is -1, or `absent` when the text ends early.
std::array<int, 3> NumbersOf(std::string_view text, char separator, int absent) {
  const std::vector<std::string_view> pieces = Split(text, separator);
  // The array holds three, so a longer text is refused before the copy below could run past its
  // end.
  if (pieces.size() > 3) return {-1, -1, -1};
  std::array<int, 3> numbers{absent, absent, absent};
  // Overwrites just the leading entries: with `absent` 0, "18:30" gives {18, 30, 0} and "18:x"
  // gives {18, -1, 0}.
  std::ranges::transform(pieces, numbers.begin(),
                         [](std::string_view piece) { return ParseInt(piece).value_or(-1); });
  return numbers;
}

// Fills the offer as it goes, so one left half filled by a false return has to be dropped, as both
// callers do. A single bad amount refuses the whole list.
bool ReadItems(const Json& json, BackupOfferData& offer) {
  const Json& items = json["items"];
  if (!json["key"].IsText() || !items.IsObject()) return false;
  offer.Key = json["key"].AsText();
  for (std::size_t i = 0; i < items.Size(); ++i) {
    const std::string& name = items.Keys()[i];
    const std::int64_t amount = items.Items()[i].AsInt64(-1);
    // A negative amount, or one that is no whole number, would take from the player.
    if (amount < 0 || amount > (name == Manager::BOX ? kMostBoxesListed : kMostListed))
      return false;
    offer.ItemValues.emplace_back(name, static_cast<int>(amount));
  }
  return true;
}

std::shared_ptr<SurpriseOfferData> ReadOffer(const Json& json) {
  auto offer = std::make_shared<SurpriseOfferData>();
  const std::optional<DateTime> start = ParseOfferTime(json["start_time"].AsText());
  const std::optional<DateTime> end = ParseOfferTime(json["end_time"].AsText());
  if (!start || !end || !ReadItems(json, *offer)) return nullptr;
  offer->StartTime = *start;
  offer->EndTime = *end;
  for (const Json& title : json["localizations"].Items()) {
    offer->Localizations.push_back(title.AsText());
  }
  return offer;
}

// Gives the goods of an item, and returns its currencies for the caller to give.
Bundle GrantGoods(std::string_view name, int listed) {
  const int amount = kGrantedPerListed * listed;
  if (name == Manager::BOX) Grants::DeliverRandomProducts(amount);
  if (name == Manager::BAIT) {
    DataManager::Instance()->FishingPrefs().currentBaitNumber.at(Manager::BAIT_ID) += amount;
  }
  // Boxes and bait were handed over above, so the bundle returned for them is zero throughout.
  return {.cash = name == Manager::CASH ? amount : 0,
          .mcoin = name == Manager::MCOIN ? amount : 0,
          .ticket = name == Manager::TICKET ? amount : 0};
}

Json RememberedOffers() {
  // Nothing stored, unreadable text and a value that is no array all count as no purchases, so
  // callers can loop or push without a check.
  const auto stored = Json::Parse(Preferences().GetString(Manager::PURCHASED_OFFER_REF));
  return stored && stored->IsArray() ? *stored : Json::Array();
}

}  // namespace

// Reads month/day/year with an optional time, as UTC. A date alone means midnight, since the time
// then defaults to "0" and its missing parts to 0. A bad or missing date part is passed on as -1,
// which leaves its refusal to DateTime::Parse.
std::optional<DateTime> ParseOfferTime(std::string_view text) {
  const std::vector<std::string_view> words = Split(Trim(text), ' ');
  if (words.empty() || words.size() > 2) return std::nullopt;
  const auto [month, day, year] = NumbersOf(words[0], '/', -1);
  const auto [hour, minute, second] = NumbersOf(words.size() == 2 ? words[1] : "0", ':', 0);
  return DateTime::Parse(
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", year, month, day, hour, minute, second));
}

// For a grant without the dialog: currencies are added as pending, and a reward popup is requested
// per item, where HandleReward credits them from a place in the world.
void BackupOfferData::ExternalResolve() const {
  for (const auto& [name, listed] : ItemValues) {
    Grants::AddPending(GrantGoods(name, listed));
    PopupRewardIAP::Show({});
  }
}

void SurpriseOfferData::HandleReward() const {
  const BundleOrigins origins = BundleOrigins::All(PlayerValueManager::Instance()->spawnCashWorld);
  for (const auto& [name, listed] : ItemValues) {
    Grants::Credit(GrantGoods(name, listed), origins, CashInPoint::surpirse_offer,
                   PointType::surprise_offer);
  }
}

bool SurpriseOfferData::IsInTime() const {
  return StartTime <= Clock::UtcNow() && Clock::UtcNow() <= EndTime;
}

bool SurpriseOfferData::IsExpired() const {
  return IsPurchased.Value() || Clock::UtcNow() > EndTime;
}

bool SurpriseOfferData::IsLastDay() const {
  const double days = (EndTime - Clock::UtcNow()).TotalDays();
  // With 36 hours left, days is 1.5 and this is false; at exactly 24 hours it is 1 and true. At
  // the end time it is 0, and false again.
  return days > 0 && days <= 1;
}

int SurpriseOfferData::GetDiscountTier() const {
  if (!IsLastDay()) return 0;
  // Tier 1 is shown as 30% and tier 2 as 50%, so a player with buyInApp set sees the smaller
  // figure.
  return DataManager::Instance()->UserPrefs().buyInApp ? 1 : 2;
}

std::string SurpriseOfferData::GetDiscountText() const {
  const int tier = GetDiscountTier();
  if (tier == 0) return "";
  return tier == 1 ? "Sale\n30%" : "Sale\n50%";
}

std::string SurpriseOfferData::GetTitle() const {
  const std::size_t index = LanguageManager::Instance()->GetIdLanguage();
  // A language without a title of its own falls back to the first one, and an offer without titles
  // to an empty string.
  if (index < Localizations.size()) return Localizations[index];
  return Localizations.empty() ? "" : Localizations.front();
}

std::string SurpriseOfferData::GetTimeLeftText() const {
  return OfferCountdownText(EndTime - Clock::UtcNow());
}

void SurpriseOfferManager::Created() {
  SingletonDontDestroy::Created();
  // A duplicate must not subscribe, or one fetch would load the offer twice.
  if (IsDuplicate()) return;
  RemoteConfigManager::OnRemoteConfigFetchComplete.Subscribe(*this, &Manager::LoadOffer);
}

bool SurpriseOfferManager::HasReachedLevel() {
  return DataManager::Instance()->UserPrefs().level >= OFFER_LEVEL_TARGET;
}

void SurpriseOfferManager::LoadOffer(RemoteValuesService& config) {
  const std::string json = config.Text("surprise_offer").value_or("");
  if (json.empty()) return Log::Info("No surprise offer data found in remote config.");
  if (!LoadOffers(json)) return Log::Warning("The surprise offer cannot be read, so there is none");
  // Dereferences Current, so it needs the successful load above. It also precedes the event, so
  // that the HUD button does not appear for an offer already bought.
  FilterOffer();
  ON_OFFER_LOADED.Raise();
  if (HasReachedLevel()) {
    EventSequencer::AddEvent(*this, ShowPopup(ActionIAP::auto_show));
  } else {
    EventSequencer::Schedule(AwaitLevel());
  }
}

bool SurpriseOfferManager::LoadOffers(const std::string& json) {
  Log::Info("Load surprise offer data: {}", json);
  const Json document = Json::Parse(json).value_or(Json());
  Current = ReadOffer(document["current"]);
  BackupOfferData backup;
  // Read into a local first, so a bad backup leaves Backup as it was and does not fail the load.
  if (Current && ReadItems(document["backup"], backup)) Backup = std::move(backup);
  return Current != nullptr;
}

void SurpriseOfferManager::FilterOffer() {
  if (Preferences().GetString(PURCHASED_OFFER_REF).empty()) return;
  const Json remembered = RememberedOffers();
  Json kept = Json::Array();
  for (const Json& entry : remembered.Items()) {
    const std::optional<DateTime> end = ParseOfferTime(entry["end_time"].AsText());
    // On the UTC clock, as the offer's own window: on a local clock ahead of UTC the record would
    // go before the offer ends, and the offer already granted would be sold again.
    if (!end || Clock::UtcNow() > *end) continue;
    kept.Push(entry);
    if (entry["key"].AsText() == Current->Key) Current->IsPurchased.Set(true);
  }
  // Written back without the ended records, which keeps the list from growing with each offer
  // bought.
  Preferences().SetString(PURCHASED_OFFER_REF, kept.Pretty());
}

void SurpriseOfferManager::SavePurchaseStatus(const std::string& key, DateTime endTime) {
  Json remembered = RememberedOffers();
  const auto hasKey = [&key](const Json& entry) { return entry["key"].AsText() == key; };
  // Saving the same key twice leaves one record. The time is written month first, the order in
  // which ParseOfferTime reads it back.
  if (std::ranges::none_of(remembered.Items(), hasKey)) {
    remembered.Push(
        Json::Object({{"key", key}, {"end_time", endTime.Text("MM/dd/yyyy HH:mm:ss")}}));
  }
  Preferences().SetString(PURCHASED_OFFER_REF, remembered.Pretty());
}

void SurpriseOfferManager::ClearData() { Preferences().Delete(PURCHASED_OFFER_REF); }

Routine SurpriseOfferManager::AwaitLevel() {
  co_await Until(HasReachedLevel);
  // Queued here rather than at load, so that the dialog does not open below the level. The event
  // then brings up the HUD button.
  EventSequencer::AddEvent(*this, ShowPopup(ActionIAP::auto_show));
  ON_REQUIREMENT_MET.Raise();
}

void SurpriseOfferManager::ShowOffer() {
  EventSequencer::AddEvent(*this, ShowPopup(ActionIAP::click));
}

// Holds up the queue of offers until the dialog has closed.
Routine SurpriseOfferManager::ShowPopup(ActionIAP action) {
  const Ref<PopupGamePlay> hud = PopupGamePlay::Instance();
  // Checked when the queue gets here, not when the event was added: by then the offer may have
  // ended or been bought, or the HUD may be gone.
  if (!hud || !Current || Current->IsExpired()) co_return;
  Ref<PopupSurpriseOffer> popup = hud->GetInChildren<PopupSurpriseOffer>();
  if (!popup) {
    // Spawned switched off, since Show has to hand it the offer before it turns on.
    popup = Templates::Spawn(PopupSurpriseOffer::kTemplate, hud->Object(), &SceneObject::Off)
                .Get<PopupSurpriseOffer>();
  }
  popup->Object().MoveToLast();
  popup->Show(Current, action);
  co_await NextFrame();
  // The null test lets the queue go on if the dialog is destroyed instead of closed.
  co_await Until([&popup] { return !popup || !popup->IsShown(); });
}

void SurpriseOfferManager::Buy() {
  if (!Current || Current->IsExpired()) return;
  IAPManager::Instance()->Request("surprise_" + Current->Key, [this] {
    if (!Scenes::FindFirst<PopupSurpriseOffer>()) return GrantFromOutside(Current->Key);
    // The flag comes first and tells the HUD button. OnPurchase follows, on which the dialog
    // writes the purchase record, and the goods come last, when that record is already in place.
    Current->IsPurchased.Set(true);
    Current->OnPurchase.Raise(Current->Key);
    Current->HandleReward();
  });
}

void SurpriseOfferManager::GrantFromOutside(std::string_view key) {
  // A key that matches neither offer grants nothing. The purchase of the current one is recorded
  // here because no dialog is there to do it.
  if (Current && Current->Key == key) {
    Current->IsPurchased.Set(true);
    Current->ExternalResolve();
    SavePurchaseStatus(Current->Key, Current->EndTime);
  } else if (Backup && Backup->Key == key) {
    Backup->ExternalResolve();
  }
}

}  // namespace dunholt
