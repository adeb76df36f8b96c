// The member's daily reward: four tiles and a button.
#include "content/kit/kit.h"
#include "engine/scene/templates.h"
#include "monetisation/membership/popup_reward_membership.h"

namespace dunholt {
namespace {

using namespace kit;

// The caller binds the picture before passing it in. The label's Text comes back through `amount`,
// which has to be a field that lives until the dialog is built.
Element RewardTile(Element picture, const char* term, Ref<Text>& amount) {
  return Card(picture, Label(Term(term)).OneLine().Bind(amount)).Width(168);
}

// The popup is added first, since the layout binds into its fields. Four tiles of 168 take 672 of
// the 780 wide dialog, which leaves 108 for gaps and padding. The boxes' picture, unlike the other
// three, is not bound to a field.
void BuildRewardMembership(SceneObject& root) {
  constexpr float kPicture = 88;
  auto& popup = root.Add<PopupRewardMembership>();
  Dialog(popup, Term("Membership/Daily reward"),
         Column(Label(Term("Membership/Thanks")),
                Row(RewardTile(Picture(Currency::Cash, kPicture).Bind(popup.cashIcon),
                               "Membership/Cash", popup.cashParam),
                    RewardTile(Picture(Currency::Mcoin, kPicture).Bind(popup.mcoinIcon),
                               "Membership/Mcoin", popup.mcoinParam),
                    RewardTile(Picture(Currency::Ticket, kPicture).Bind(popup.ticketIcon),
                               "Membership/Tickets", popup.ticketParam),
                    RewardTile(Picture(Emoji("📦"), kPicture), "Membership/Boxes", popup.boxParam)),
                MainButton("Claim", Term("Membership/Claim"))
                    .Bind(popup.claimBtn)
                    .OnClick(popup, &PopupRewardMembership::Claim))
             .Gap(20),
         {.onClose = [&popup] { popup.ButtonClose(); },
          .width = 780,
          .color = theme::kPurple,
          .icon = Icon::Crown});
}

// The builder runs on the root of the object made from this template.
const Template kRewardMembership("Popups/PopupRewardMembership", BuildRewardMembership);

}  // namespace
}  // namespace dunholt
