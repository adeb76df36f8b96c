// The dialogs that hand something over, and the pack service's question.
#include "content/kit/parts.h"
#include "content/monetisation/offer_kit.h"
#include "content/player/hud.h"
#include "engine/motion/tween_clip.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_particles.h"
#include "monetisation/membership/popup_reward_membership.h"
#include "monetisation/packs/item_pack.h"
#include "monetisation/packs/pack_grant_processor.h"
#include "monetisation/rewards/bonus_popups.h"
#include "services/pack_service.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

using namespace kit;

// Over the game's screens, and under an ad.
constexpr int kPackCardOrder = 150;

// The card brings its own canvas, so its place among the screens comes from kPackCardOrder and not
// from a parent. Both buttons end in Close, with true only for Accept.
void BuildPackCard(SceneObject& root) {
  root.Add<ScreenCanvas>().order = kPackCardOrder;
  auto& card = root.Add<PackCard>();
  const Element body = Column(
      Prize(Icon::Gift, 110), Label(Term("Pack/No payment")),
      Row(QuietButton("Decline", Term("Pack/Decline"))
              .OnClick(card, [&card] { card.Close(false); }),
          MainButton("Accept", Term("Pack/Accept")).OnClick(card, [&card] { card.Close(true); })));
  // The backdrop is listed first, so it lies beneath the card.
  Layer(Backdrop(),
        DialogCard(Term("Pack/Question"), body.Gap(18)).At(anchor::kCenter).With(hud::StandOverHud))
      .AddTo(root);
}

// Clipping cuts whatever reaches past the stage's edge, such as rays that are larger than it.
// Festive comes last, so the outlined texts among the children take the colour's shade.
Element Stage(Elements children, Color color) {
  return Festive(Column(std::move(children)).Padding(20).Clipped(), color);
}

// A prize before rays, with its name and what it is good for.
Element PrizeStage(Art art, Element name, const std::string& term, Color color) {
  return Stage({Prize(art, 150), name.FontSize(38).Outlined(), Label(Term(term)).Outlined()}, color)
      .Gap(4);
}

// The confetti is added after the dialog because it is placed relative to the card, which must
// exist by then.
void Celebrate(BasePopup& popup, const std::string& title, Element stage, Element buttons,
               const FrameOptions& options) {
  Dialog(popup, Term(title), Column(stage, buttons).Gap(20), options);
  AddConfettiBehindCard(popup.Object());
}

// Both amounts come from PopupBonusCash, but the sticker's "x5" is fixed text. If either amount
// changes, kCashForAd has to stay five times kCash or the sticker has to change too. The buttons
// are only bound here, with no click subscribed.
void BuildBonusCash(SceneObject& root) {
  auto& popup = root.Add<PopupBonusCash>();
  const auto cash = [](int amount) { return Price(Currency::Cash, std::to_string(amount)); };
  Celebrate(popup, "Bonus/Cash title",
            PrizeStage(Pile(Currency::Cash, 4), Title(Term("Bonus/Cash name")), "Bonus/Cash",
                       theme::kTeal),
            Row(MainButton("Claim", cash(PopupBonusCash::kCash)).Width(220).Bind(popup.btn_claim),
                AdButton("Watch", cash(PopupBonusCash::kCashForAd))
                    .Width(260)
                    .Add(Sticker("x5").At(anchor::kTopRight, 12, 16).Pulsing(1.2f))
                    .Bind(popup.btn_claim_x5))
                .Gap(24),
            {.width = 680, .color = theme::kAmber, .icon = Icon::Gift});
}

void BuildBonusWarehouse(SceneObject& root) {
  Celebrate(root.Add<PopupBonusWarehouse>(), "Bonus/Warehouse title",
            PrizeStage(FixtureIcon(TypeContain::Warehouse_shelves, ShelfSize::Small),
                       Title(Term("Bonus/Rack name")), "Bonus/Rack", theme::kTeal),
            ClaimButton(), {.width = 680, .color = theme::kAmber, .icon = Icon::Gift});
  // The button can be found by name only once Celebrate has built the dialog. "Claim" is the name
  // that ClaimButton gives it, so a new name there has to be followed here.
  root.Find("Claim")->Get<Button>()->onClick.Subscribe(root, PopupBonusWarehouse::Claim);
}

// A punch swells the look a little and lets it swing back to the scale it had, so nothing has to
// be reset afterwards. It runs on unscaled time.
void PopIn(SceneObject& look) {
  look.Add<TweenClip>([&look] { return tween::PunchScale(look, Vec3(0.08f), 0.6f, 4).Unscaled(); });
}

// Three looks are built into the one dialog, each bound to a field of its own so that the popup
// can choose between them. The gift's tiles are laid out from PopupReward::kGift, and their
// pictures are kept in popup.origins.
void BuildMilestoneReward(SceneObject& root) {
  auto& popup = root.Add<PopupReward>();
  const auto look = [](Art art, const std::string& term) {
    // One term gives two texts: "Bonus/Box" is the description and "Bonus/Box name" is the title,
    // so a new look needs both.
    return PrizeStage(art, Title(Term(term + " name")), term, theme::kBlue).With(PopIn);
  };
  const Element gift = Stage(
      {Row(BundleTiles(PopupReward::kGift, popup.origins)), Label(Term("Bonus/Gift")).Outlined()},
      theme::kBlue);
  Celebrate(popup, "Bonus/Milestone title",
            Column(look(MysteryBox(), "Bonus/Box").Bind(popup.boxReward),
                   look(Stocker(), "Bonus/Stocker").Bind(popup.staffReward),
                   gift.With(PopIn).Bind(popup.giftReward)),
            ClaimButton(), {.width = 680, .color = theme::kPurple, .icon = Icon::Star});
  root.Find("Claim")->Get<Button>()->onClick.Subscribe(popup, &PopupReward::Claim);
}

void BuildPendingGrants(SceneObject& root) {
  using enum EntitlementType;
  auto& popup = root.Add<PopupRewardIAP>();
  // Each row is a Driven element with its own EntitlementIAP, and is added to the popup's list in
  // the order written below. The inner function copies the type, the picture and the words, so it
  // doesn't depend on this call's arguments still being there.
  const auto row = [&popup](EntitlementType type, Art art, Words words = {}) {
    const auto layOut = [=](EntitlementIAP& item) {
      item.entitlementType = type;
      // Names given as terms are set at 22 and other words at 30.
      return RewardTile(art, words).FontSize(words.isTerm ? 22 : 30).Bind(item.entitlementText);
    };
    return Driven<EntitlementIAP>(EnumName(type), layOut).Bind(popup.entitlementIAPs);
  };
  // The currencies' rows have keys that are never listed.
  const Element rows =
      Row(row(cash_01, Pile(Currency::Cash, 4)), row(mcoin_01, Pile(Currency::Mcoin, 4)),
          row(ticket_01, Pile(Currency::Ticket, 4)),
          row(cashier, Sprite("Cashier Avatar/Avata_0"), Term("Pack/Cashier")),
          row(free_tax, Emoji("🧾"), Term("Pack/FreeTax")),
          row(freedelivery, Emoji("🚚"), Term("Pack/FreeDelivery")),
          row(noads_01, Icon::NoAds, Term("Pack/No ads")),
          row(staff, Stocker(), Term("Bonus/Stocker name")),
          row(security, Sprite("Portraits/Guard"), Term("Pack/Guard")));
  SceneObject& card = Dialog(
      popup, Term("Pack/Granted"),
      Column(Stage({rows}, theme::kPurple).Padding(24, 44), ClaimButton().Bind(popup.claimButton))
          .Gap(20),
      {.color = theme::kAmber, .icon = Icon::Gift});
  // As wide as what it lists.
  SizingOf(card).fitWidth = true;
  // The default frame width is the lower limit, so a card that lists a single grant doesn't shrink
  // to the width of one tile.
  SizingOf(card).min.x = FrameOptions().width;
  // Behind the card, so that no piece covers an amount.
  const int behindCard = root.Find("Backdrop")->SiblingIndex() + 1;
  Confetti()
      .At(anchor::kCenter, -300)
      .Bind(popup.confetti1)
      .AddTo(root)
      .SetSiblingIndex(behindCard);
  // This takes the same index as the first confetti and pushes it up by one. With the backdrop at
  // 0, both go in at 1, and the card ends up at 3, above them.
  Confetti().At(anchor::kCenter, 300).Bind(popup.confetti2).AddTo(root).SetSiblingIndex(behindCard);
  // The loop goes over copies of the two references, which still point to the confetti just built.
  // Neither starts by itself, so the popup has to play them. Halving each burst keeps the two
  // together at about the number of pieces of one.
  for (const Ref<UiParticles>& confetti : {popup.confetti1, popup.confetti2}) {
    confetti->playWhenShown = false;
    confetti->burst /= 2;
  }
}

// The currency amounts are read from BundleOf, so the dialog follows the pack's definition. Boxes
// are no part of a Bundle, which is why their tile is added separately. The buy button is only
// bound here.
void BuildStarterPack(SceneObject& root) {
  auto& popup = root.Add<PopupStarterPack>();
  const Element tiles = Row(BundleTiles(BundleOf(EntitlementType::starter_pack), popup.origins))
                            .Add(RewardTile(Emoji("📦"), std::to_string(kStarterPackBoxes)));
  Dialog(popup, Term("Pack/StarterPack"),
         Column(Stage({Heading(Term("Pack/Starter pitch")).Outlined(), tiles}, theme::kBlue)
                    .Gap(18)
                    .Padding(24, 28),
                BuyButton().MinSize(240, 72).Bind(popup.buyBtn))
             .Gap(20),
         {.onClose = [&popup] { popup.ButtonClose(); },
          .width = 720,
          .color = theme::kAmber,
          .icon = Emoji("🎒")});
}

// Each currency tile fills two fields: the picture goes to the icon through `origin`, and the Text
// goes to the amount through Bind. The boxes' tile has no origin.
void BuildRewardMembership(SceneObject& root) {
  auto& popup = root.Add<PopupRewardMembership>();
  const auto tile = [](Currency currency, const char* term, Ref<SceneObject>& origin) {
    return RewardTile(Pile(currency, 3), Term(term), &origin);
  };
  const Element tiles =
      Row(tile(Currency::Cash, "Membership/Cash", popup.cashIcon).Bind(popup.cashParam),
          tile(Currency::Mcoin, "Membership/Mcoin", popup.mcoinIcon).Bind(popup.mcoinParam),
          tile(Currency::Ticket, "Membership/Tickets", popup.ticketIcon).Bind(popup.ticketParam),
          RewardTile(Emoji("📦"), Term("Membership/Boxes")).Bind(popup.boxParam));
  Dialog(popup, Term("Membership/Daily reward"),
         Column(Stage({Label(Term("Membership/Thanks")).Outlined(), tiles}, theme::kBlue),
                ClaimButton().Bind(popup.claimBtn))
             .Gap(20),
         {.onClose = [&popup] { popup.ButtonClose(); },
          .width = 820,
          .color = theme::kPurple,
          .icon = Icon::Crown});
  // claimBtn is set while the dialog is built, so subscribing any earlier would use an empty
  // reference.
  popup.claimBtn->onClick.Subscribe(popup, &PopupRewardMembership::Claim);
}

// The name comes from PackCard itself, so the template and its users can't drift apart.
const Template kPackCard(std::string(PackCard::kTemplate), BuildPackCard);
const Template kBonusCash("Popups/PopupBonusCash", BuildBonusCash);
const Template kBonusWarehouse("Popups/PopupBonusWarehouse", BuildBonusWarehouse);
const Template kMilestoneReward("Popups/PopupReward", BuildMilestoneReward);
const Template kPendingGrants("Popups/PopupRewardIAP", BuildPendingGrants);
const Template kStarterPack("Popups/PopupStarterPack", BuildStarterPack);
const Template kRewardMembership("Popups/PopupRewardMembership", BuildRewardMembership);

}  // namespace
}  // namespace dunholt
