// The dialogs of the online services: the cloud copy, gift codes and the consent form.
#include "content/kit/kit.h"
#include "content/player/hud.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_input.h"
#include "services/consent.h"
#include "shell/gift_codes/popup_code_redeemer.h"
#include "shell/online/authentication_manager.h"

namespace dunholt {
namespace {

using namespace kit;

// Over the loading overlay.
constexpr int kConsentOrder = 300;
constexpr int kLongestCode = 40;

// Two of these stand side by side, 640 of the dialog's 740 units, which leaves 100 for the gap and
// the margins.
Element SavedGame(const char* emoji, Words name, Ref<Text>& summary, Element button) {
  return Card(Portrait(Emoji(emoji), 104), Heading(name), Label().Bind(summary), button).Width(320);
}

// Neither button gets a handler here. They are only bound, and the popup has to attach what a
// choice does.
void BuildLoadDataServer(SceneObject& root) {
  auto& popup = root.Add<PopupLoadDataServer>();
  Dialog(
      popup, Term("Cloud/Title"),
      Column(
          Label(Term("Cloud/Body")),
          Row(SavedGame("🏪", Term("Cloud/This device"), popup.currentSummary,
                        QuietButton("Keep", Term("Cloud/Keep")).Bind(popup.currentDataButton)),
              SavedGame("☁️", Term("Cloud/In the cloud"), popup.cloudSummary,
                        MainButton("Restore", Term("Cloud/Restore")).Bind(popup.cloudDataButton)))),
      {.width = 740, .color = theme::kBlue});
}

// Binds the amount and the whole card separately, so a currency that a code does not give can be
// hidden with its picture.
Element RewardTile(Currency currency, UiClaimRewardCodeRedeemer::RewardRow& reward) {
  return Card(Picture(currency, 72), Title().Bind(reward.text)).Width(160).Bind(reward.row);
}

// Only the tiles and the button belong to the fading group. The gift and the confetti stay outside
// it, so they keep their own look while the rest fades, and the confetti comes last to lie on top.
void BuildClaimPanel(SceneObject& panel) {
  auto& claim = panel.Add<UiClaimRewardCodeRedeemer>();
  Column(
      Prize(Icon::Gift, 110).Bind(claim.claimRewardParticle1),
      Column(Row(RewardTile(Currency::Cash, claim.cash), RewardTile(Currency::Mcoin, claim.mcoin),
                 RewardTile(Currency::Ticket, claim.ticket)),
             MainButton("Claim", Term("Gift code/Claim"))
                 .OnClick(claim, &UiClaimRewardCodeRedeemer::ClaimReward))
          .Fading()
          .Bind(claim._canvasGroup),
      Confetti().Bind(claim.claimRewardParticle2))
      .BuildOn(panel);
}

void BuildCodeRedeemer(SceneObject& root) {
  auto& popup = root.Add<PopupCodeRedeemer>();
  const Element form =
      Column(Portrait(Icon::Gift), Label(Term("Gift code/Body")),
             InputField("Code", Term("Gift code/Placeholder"), kLongestCode).Bind(popup.inputField),
             MainButton("Redeem", Term("Gift code/Redeem"))
                 .Bind(popup.confirmButton)
                 .OnClick(popup, &PopupCodeRedeemer::SubmitCode));
  // The form and the claim panel share one card, and the panel starts hidden. Both are bound,
  // which lets the popup put one in the place of the other without opening a second dialog.
  Dialog(popup, Term("Gift code/Title"),
         Column(form.Bind(popup.panel),
                Element("ClaimPanel", BuildClaimPanel).Bind(popup.uiRedeemer).Hidden()),
         {.onClose = PopupCodeRedeemer::Dismiss, .color = theme::kPurple});
}

void BuildConsentForm(SceneObject& root) {
  root.Add<ScreenCanvas>().order = kConsentOrder;
  auto& form = root.Add<ConsentForm>();
  // Makes the handler for one answer: answer(false) gives a function that raises the event with
  // false. The flag is copied, as the parameter is gone by the time of the press, while the form
  // lives on the root above the buttons.
  const auto answer = [&form](bool agrees) {
    return [&form, agrees] { form.answered.Raise(agrees); };
  };
  const Element body =
      Column(Portrait(Icon::Ad), Label(Term("Consent/Body")),
             Row(QuietButton("Refuse", Term("Consent/Refuse")).OnClick(answer(false)),
                 MainButton("Agree", Term("Consent/Agree")).OnClick(answer(true))));
  // Put together by hand instead of with Dialog, as the form has a canvas of its own. The backdrop
  // and the blocked touches keep the player from reaching the screen beneath.
  Layer(Backdrop(),
        DialogCard(Term("Consent/Title"), body).At(anchor::kCenter).With(hud::StandOverHud))
      .BlocksTouches()
      .AddTo(root);
}

// The consent form takes its path from ConsentForm::kTemplate, so the service and this builder
// cannot drift apart. The other two paths are written out and must match their users.
const Template kLoadDataServer("Popups/PopupLoadDataServer", BuildLoadDataServer);
const Template kCodeRedeemer("Popups/PopupCodeRedeemer", BuildCodeRedeemer);
const Template kConsentForm(std::string(ConsentForm::kTemplate), BuildConsentForm);

// The small and the large picture of a reminder.
const SpriteDefinition kSmallIcon("icon_0", EmojiPainter("🛒"));
const SpriteDefinition kLargeIcon("icon_1", EmojiPainter("🏪"));

}  // namespace
}  // namespace dunholt
