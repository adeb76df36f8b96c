/*
 * Shows the current surprise offer with a live countdown, and a HUD button that opens it through
 * the offer manager. Show takes the offer data, subscribes to its purchase event and fills the
 * slots before the dialog turns on; physics steps then refresh the time and hide the dialog on
 * expiry. That subscription also writes the purchase record, so a grant made while the dialog
 * exists depends on it. The button follows the manager's events and polls for the rest.
 */
#include "monetisation/offers/popup_surprise_offer.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/localisation.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "monetisation/offers/surprise_offer.h"
#include "monetisation/packs/iap_manager.h"
#include "shell/game_manager.h"

namespace dunholt {
namespace {

using Manager = SurpriseOfferManager;

constexpr float kOpenDelay = 0.15f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kCloseAfterGrantSeconds = 0.15f;

struct ItemNote {
  std::string_view item;
  std::string_view name;
  std::string_view term;
};

constexpr ItemNote kNotes[] = {{Manager::MCOIN, "MCoin", "Shop/MCoin_Infor"},
                               {Manager::TICKET, "TICKET ADS", "Shop/Ticket_Infor"},
                               {Manager::CASH, "CASH", "Shop/Cash_Infor"},
                               {Manager::BOX, "BOX", "Shop/Box_Infor"},
                               {Manager::BAIT, "BAIT", "Fishing/Emperor Bait"},
                               {Manager::HOUSE, "MATERIAL", ""}};

ItemNote NoteOn(std::string_view item) {
  for (const ItemNote& note : kNotes) {
    if (note.item == item) return note;
  }
  // An unlisted item gets empty strings, which the bubble shows as blank text.
  return {};
}

}  // namespace

void CurrencyInfo::Show(std::string_view currencyName, std::string_view localizedKey,
                        Vec2 position) {
  nameText->SetText(currencyName);
  // An empty term, as HOUSE has, leaves nothing to look up, so blank text replaces what the
  // previous item left.
  localizedKey.empty() ? localizedText->SetText("") : localizedText->SetTerm(localizedKey);
  On();
  Get<Widget>()->LayoutNow();  // or its first layout would move it again
  Object().SetPosition(Vec3(position, 0));
}

void CurrencyInfo::Frame() {
  if (Input::PointerDown() && !Get<Widget>()->WorldRect().Contains(Input::PointerPosition())) Off();
}

void SurpriseOfferRewardDisplay::Fill(const std::string& itemName, const Sprite& icon, int amount) {
  _currencyType = itemName;
  rewardIcon->SetSprite(icon);
  valueText->SetText(std::to_string(amount));
  On();
}

void SurpriseOfferRewardDisplay::Explain() {
  const ItemNote note = NoteOn(_currencyType);
  GetInParents<PopupSurpriseOffer>()->ShowCurrencyInfo(note.name, note.term,
                                                       Vec2(Object().Position()));
}

void PopupSurpriseOffer::Show(std::shared_ptr<SurpriseOfferData> data, ActionIAP actionType) {
  _currentData = std::move(data);
  // Opened again while it shrinks away: it stays.
  closing.Stop();
  // The dialog is reused, so the subscription to the offer shown before goes first; two live ones
  // would run this handler twice for one purchase.
  purchase.Cancel();
  purchase = _currentData->OnPurchase.Subscribe(*this, [this] {
    Manager::SavePurchaseStatus(_currentData->Key, _currentData->EndTime);
    if (IsShown()) CloseOver(kCloseAfterGrantSeconds);
  });
  titleText->SetText(_currentData->GetTitle());
  ShowTime();
  FillSlots();
  currencyInfo->Off();

  On();
  // Clears a shrink that may still be running, so that it cannot work against the opening tween.
  tween::Kill(*container);
  container->SetLocalScale(0);
  tween::Scale(*container, kOne, kOpenSeconds).Delay(kOpenDelay).Eased(Ease::OutBack);
  // The predicate turns true once the dialog is hidden or destroyed. It holds a Ref rather than
  // `this`, so that it can still be asked after the destruction.
  GameManager::Instance()->AddBannerBlocker(std::make_shared<GenericBannerBlocker>(
      [popup = Ref(*this)] { return !popup || !popup->IsShown(); }));
  IAPManager::SendEventIAPShow("surprise_" + _currentData->Key, actionType);
}

void PopupSurpriseOffer::FillSlots() {
  for (std::size_t slot = 0; slot < mainRewards.size(); ++slot) {
    // Slots beyond the offer's items are hidden in both rows: with 4 slots and 2 items, slots 2
    // and 3 go.
    if (slot >= _currentData->ItemValues.size()) {
      mainRewards[slot]->Off();
      bonusRewards[slot]->Off();
      continue;
    }
    const auto& [name, amount] = _currentData->ItemValues[slot];
    const Sprite* icon = iconDictionary.Find(name);
    if (!icon) {
      Log::Error("Icon for key {} not found in icon dictionary.", name);
      continue;
    }
    mainRewards[slot]->Fill(name, *icon, amount);
    bonusRewards[slot]->Fill(name, *icon, amount);
  }
}

void PopupSurpriseOffer::Shown() {
  GameEvent::ShowPopUp.Raise(-1);
  Listen(Localisation::LanguageChanged(), [this] { titleText->SetText(_currentData->GetTitle()); });
}

void PopupSurpriseOffer::Hidden() { GameEvent::ShowPopUp.Raise(1); }

void PopupSurpriseOffer::ShowTime() {
  timeText->SetText(_currentData->GetTimeLeftText());
  // Asked again at each step, because the last day can begin while the dialog is open.
  discountObject->SetActive(_currentData->IsLastDay());
  discountText->SetText(_currentData->GetDiscountText());
}

void PopupSurpriseOffer::PhysicsStep() {
  if (!_currentData) return;
  ShowTime();
  // Off at once, without the shrink. The manager's queue, which waits for the dialog to be hidden,
  // then moves on.
  if (_currentData->IsExpired()) Off();
}

void PopupSurpriseOffer::Close() {
  // A second press leaves the running shrink alone, whereas CloseOver by itself would start it
  // afresh.
  if (!closing.IsRunning()) CloseOver(kCloseSeconds);
}

void PopupSurpriseOffer::CloseOver(float seconds) {
  closing.Stop();
  closing = StartRoutine(Shrink(seconds));
}

Routine PopupSurpriseOffer::Shrink(float seconds) {
  currencyInfo->Off();
  tween::Kill(*container);
  co_await tween::Scale(*container, kZero, seconds).Eased(Ease::InBack);
  co_await NextFrame();
  Off();
}

void PopupSurpriseOffer::ShowCurrencyInfo(std::string_view currencyType,
                                          std::string_view localizedKey, Vec2 position) {
  currencyInfo->Show(currencyType, localizedKey, position);
}

void PopupSurpriseOffer::ClearSave() { Manager::ClearData(); }

void SurpriseOfferButton::Click() { Manager::Instance()->ShowOffer(); }

void SurpriseOfferButton::Created() {
  Manager& offers = *Manager::Instance();
  offers.ON_REQUIREMENT_MET.Subscribe(*this, &SurpriseOfferButton::CheckVisible);
  // Remote values that arrive after the HUD was built would otherwise never show the button.
  offers.ON_OFFER_LOADED.Subscribe(*this, &SurpriseOfferButton::FollowOffer);
  // The offer may have loaded before this button existed, and its event would then not come again
  // for it.
  FollowOffer();
}

void SurpriseOfferButton::FollowOffer() {
  const Manager& offers = *Manager::Instance();
  if (offers.Current) {
    // The subscription is tied to this offer object, so a newly loaded offer needs this method to
    // run again.
    offers.Current->IsPurchased.changed.Subscribe(*this, &SurpriseOfferButton::CheckVisible);
  }
  CheckVisible();
}

// None of the events subscribed to tells of the end time passing, so it is polled.
void SurpriseOfferButton::PhysicsStep() { CheckVisible(); }

void SurpriseOfferButton::CheckVisible() {
  const Manager& offers = *Manager::Instance();
  // The order of the tests matters: Current is dereferenced after IsExpired has answered false, so
  // that answer has to imply that there is an offer.
  SetActive(Manager::HasReachedLevel() && !offers.IsExpired() &&
            !offers.Current->IsPurchased.Value());
}

Routine SurpriseOfferVfxScale::Punch() {
  while (true) {
    _currentScale = startScale + punchScale;
    co_await RealSeconds(delay);
  }
}

void SurpriseOfferVfxScale::Frame() {
  // Drawn before it decays, so the peak is seen for a frame. At the defaults and 0.02 seconds a
  // frame, the factor is 3 * 0.02 = 0.06, and 1.3 becomes 1.282. The clamp keeps a frame longer
  // than a third of a second from overshooting startScale.
  Object().SetLocalScale(_currentScale);
  _currentScale = Lerp(_currentScale, startScale, Clamp01(elasticity * Time::Delta()));
}

}  // namespace dunholt
