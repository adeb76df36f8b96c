// The gift list: what its rows say, a row, and the dialog.
#include "monetisation/gifts/gift_list.h"

#include "content/monetisation/monetisation.h"
#include "content/monetisation/offer_kit.h"
#include "engine/scene/templates.h"

namespace dunholt {
namespace {

using namespace kit;

// The ad button, the ticket button and the waiting mark share this width, so the words beside them
// keep the same room whichever of the three is on view.
constexpr float kButtonWidth = 172;

// Each entry holds the ad's point, icon, title, description and a flag. Only the tax row's flag is
// false.
ListRewardItemUIStat GiftRows() {
  using enum AdsPoint;
  return {{{skip_delivery, Emoji("🚚"), "Delivery", "Delivery description", true},
           {claim_mystery_box, MysteryBox(), "Box", "Box description", true},
           {claim_cash, Pile(Currency::Cash, 2), "Cash", "Cash description", true},
           {claim_mcoin, Pile(Currency::Mcoin, 2), "Mcoin", "Mcoin description", true},
           {free_cash_tip, Emoji("💰"), "Tips", "Tips description", true},
           {voucher_in_shop, Emoji("🏷️"), "Voucher", "Voucher description", true},
           {free_tax_end_day, Emoji("🧾"), "Summary/No tax", "Tax description", false}}};
}

// The RewardAdItemUI is added before anything else, because the later parts bind into its fields
// and call its methods. The title and description start without text, so one template serves every
// kind of reward.
void BuildRow(SceneObject& root) {
  auto& row = root.Add<RewardAdItemUI>();
  const Element words =
      Column(Label().OneLine().Bind(row.title), Caption().Align(anchor::kLeft).Bind(row.des));
  ListRow(Portrait({}, 72).Bind(row.rewardIcon), words.Gap(0).Align(anchor::kLeft).Grow(),
          AdButton("Watch", Term("Offer/Free"))
              .Width(kButtonWidth)
              .Bind(row.adsBtn)
              .OnClick(row, &RewardAdItemUI::ClaimByRewardAd),
          TicketButton("UseTicket", "1")
              .Width(kButtonWidth)
              .Bind(row.ticketBtn)
              .OnClick(row, &RewardAdItemUI::ClaimByTicket),
          Row(Picture(Icon::Clock, 30), Caption().OneLine().Bind(row.claim))
              .Name("NotNow")
              .Gap(6)
              .Size(kButtonWidth, 56)
              .Ground(theme::kWell)
              .Bind(row.notClaim))
      .Padding(12, 6)
      .BuildOn(root);
}

void BuildGiftList(SceneObject& root) {
  // The column gets no rows here, only the RewardAdItemUIList that sits on it.
  const Element rows =
      Column().Gap(6).With([](SceneObject& list) { list.Add<RewardAdItemUIList>(); });
  Dialog(root.Add<PopupAdRewardInfor>(), Term("Advertising Gift/Title"), ScrollColumn(rows),
         {.onClose = PopupAdRewardInfor::CloseBtn,
          .width = 940,
          .height = 684,
          .color = theme::kAmber,
          .icon = Icon::Gift,
          .extra = Balances()});
}

// The path ties a builder to the code that asks for the template, so both have to change together.
const Template kRow("Items UI/Reward Ad Item", BuildRow);
const Template kGiftList("Popups/PopupAdRewardInfor", BuildGiftList);

}  // namespace

// Each call adds another AdRewardInvoker child, so call this once for a scene.
void AddGifts(SceneObject& scene) {
  scene.AddChild("AdRewardInvoker").Add<AdRewardInvoker>().rewarsStat = GiftRows();
}

}  // namespace dunholt
