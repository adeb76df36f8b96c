// The HUD's ways into the gift list, the events and the offers.
#include "content/kit/kit.h"
#include "content/monetisation/monetisation.h"
#include "monetisation/gifts/gift_list.h"
#include "monetisation/offers/big_sale.h"
#include "monetisation/offers/popup_surprise_offer.h"
#include "monetisation/seven_day/popup_7day.h"
#include "monetisation/startup/popup_startup.h"

namespace dunholt {

using namespace kit;

namespace {

// The caption becomes the countdown.
Ref<Text> CaptionOf(SceneObject& button) { return button.GetInChildren<Text>(Inactive::Include); }

}  // namespace

// The object must already have a Button. One badge fills two fields: notiIcon to show or hide it,
// and rewardAdNumber for the text in it.
void WireGiftButton(SceneObject& button) {
  auto& gifts = button.Add<BtnGiftAdReward>();
  button.Get<Button>()->onClick.Subscribe(gifts, BtnGiftAdReward::ClickBtn);
  Badge("")
      .At(anchor::kTopRight, 8, 8)
      .Bind(gifts.notiIcon)
      .Bind(gifts.rewardAdNumber)
      .AddTo(button);
  // This comes last, when the click and the badge's fields are already in place.
  button.On();
}

// A click goes straight to the popup's Show; the BtnSevenDay is only the subscription's owner and
// the holder of the dot.
void WireSevenDayButton(SceneObject& button) {
  auto& badge = button.Add<BtnSevenDay>();
  button.Get<Button>()->onClick.Subscribe(badge, Popup7day::Show);
  NoticeDot().Bind(badge.iconNoti).AddTo(button);
}

// No click is subscribed here. The component receives the Button itself, along with the caption.
void WireStartupButton(SceneObject& button) {
  auto& startup = button.Add<BtnStartup>();
  startup.btn = button.Get<Button>();
  startup.timeRemain = CaptionOf(button);
  NoticeDot().Bind(startup.noti).AddTo(button);
}

// As with the startup button, the component is handed the Button and the caption, but there is no
// dot.
void WireBigSaleButton(SceneObject& button) {
  auto& sale = button.Add<BtnBigSales>();
  sale.btn = button.Get<Button>();
  sale.timeRemain = CaptionOf(button);
}

void WireSurpriseButton(SceneObject& button) {
  button.Get<Button>()->onClick.Subscribe(button.Add<SurpriseOfferButton>(),
                                          SurpriseOfferButton::Click);
  // It hides itself while there is no offer.
  button.On();
}

}  // namespace dunholt
