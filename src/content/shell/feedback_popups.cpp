// The dialogs in which the player talks back: support, the mail form, the survey and the rating.
#include <algorithm>

#include "content/kit/kit.h"
#include "content/kit/parts.h"
#include "engine/scene/templates.h"
#include "engine/ui/text_input.h"
#include "framework/widgets/ui_button.h"
#include "shell/feedback/popup_rate_game.h"
#include "shell/feedback/popup_support.h"
#include "shell/feedback/popup_survey.h"

namespace dunholt {
namespace {

using namespace kit;

// One limit for three boxes: the problem in the mail form, a written survey answer and the
// feedback to a rating.
constexpr int kLongestText = 2000;
constexpr int kLongestAddress = 254;

// The label grows into all the width that the picture and the button leave, which puts the buttons
// of stacked offers at the right edge.
Element Offer(Element picture, const char* term, Element button) {
  return ListRow(picture, Label(Term(term)).Align(anchor::kLeft).Grow(), button);
}

// Keeps the survey's pages as tall as the tallest of them, switched off or not: the dialog fits its
// questions, with no empty band under the shorter ones, and its buttons stay put from page to page.
class TallestPage final : public Component {
  // Runs each frame because the heights hang on the current width and on whatever pages the column
  // holds by then. The minimum height is only ever raised: a page that gets shorter later leaves
  // it as it was.
  void LateFrame() override {
    Widget& pages = *Get<Widget>();
    const float width = pages.Size().x;
    float tallest = 0;
    for (const Ref<Widget>& page : pages.ChildWidgets()) {
      tallest = std::max(tallest, page->PreferredHeight(width));
    }
    // The slack keeps tiny rounding differences from setting the size again and again: with a
    // minimum of 400, a page of 400.3 changes nothing, while one of 400.6 raises the minimum to
    // 400.6.
    if (tallest > pages.GetSizing().min.y + kSlack) pages.EditSizing().min.y = tallest;
  }

  static constexpr float kSlack = 0.5f;
};

// Built hidden. The reference goes to the popup that owns the hint, which is how it can be brought
// into view later.
Element Complaint(const char* term, Ref<SceneObject>& hint) {
  return Caption(Term(term)).Ink(theme::kBadInk).Bind(hint).Hidden();
}

// The price on the survey button comes from PopupSupport::kSurveyCash, so a change of that
// constant shows here by itself.
void BuildSupport(SceneObject& root) {
  auto& popup = root.Add<PopupSupport>();
  const Element reward = Price(Currency::Cash, std::to_string(PopupSupport::kSurveyCash));
  // Covers the cash on the button once the survey has paid: it can be answered again, for nothing.
  const Element done = Row(Lettering(Term("Support/Survey again"), 24, kWhite).Outlined())
                           .Name("Again")
                           .Ground(theme::kGreen, 18)
                           .Stretch(0, 0, 0, 6);
  // The references messengerBtn and surveyBoard are bound to whole offers, not to their buttons,
  // so switching one off takes its picture and text along. The "Again" label is a child of the
  // survey button and lies over its price.
  Dialog(
      popup, Term("Support/Title"),
      Column(
          Offer(Portrait(Emoji("✉️"), 84), "Support/Mail offer",
                MainButton("SendEmail", Term("Support/Write")).OnClick(PopupSupport::SendEmail)),
          Offer(Portrait(Emoji("💬"), 84), "Support/Chat offer",
                MainButton("Messenger", Term("Support/Chat")).OnClick(PopupSupport::OpenMessenger))
              .Bind(popup.messengerBtn),
          Offer(Portrait(Emoji("📋"), 84).Bind(popup.surveyIcon), "Support/Survey offer",
                MainButton("Survey", reward)
                    .OnClick(PopupSupport::GoToSurvey)
                    .Add(done.Bind(popup.surved)))
              .Bind(popup.surveyBoard)),
      {.onClose = PopupSupport::ButtonClose, .width = 760});
}

// Unlike the support dialog, whose handlers need no instance, the buttons here call methods of
// this very popup, so they are given it together with the method.
void BuildContact(SceneObject& root) {
  auto& popup = root.Add<PopupContact>();
  // The "no file" text and the file name share one place, and the name starts hidden. One line and
  // clipping keep a long name from pushing the button that removes the attachment out of the row.
  const Element attachment = Row(
      QuietButton("Attach", Term("Support/Attach")).OnClick(popup, &PopupContact::OpenFilePicker),
      Stack(Caption(Term("Support/No file")).Bind(popup.notFileSelected),
            Caption().OneLine().Bind(popup.fileSelected).Hidden())
          .Clipped()
          .Grow(),
      IconButton("Detach", Icon::Trash, theme::kRed)
          .OnClick(popup, &PopupContact::CancelAttachment));
  // Both complaints lie in one strip with a fixed height of 28, so the fields and buttons below do
  // not jump when either of them appears.
  Dialog(popup, Term("Support/Mail title"),
         Column(InputArea("Problem", Term("Support/Problem"), kLongestText).Bind(popup.mondai),
                InputField("Address", Term("Support/Address"), kLongestAddress).Bind(popup.mail),
                Stack(Complaint("Support/Invalid address", popup.invalidMailAdress),
                      Complaint("Support/Send failed", popup.sendMailFailed))
                    .Height(28)
                    .FillWidth(),
                attachment,
                MainButton("Send", Term("Support/Send"))
                    .Bind(popup.submitBtn)
                    .OnClick(popup, &PopupContact::Submit)),
         {.closeButton = &popup.closeBtn, .width = 760});
  // A file name is shown letter for letter, even if it holds something that looks like a text tag.
  // This has to follow Dialog, which builds the caption and so fills the reference.
  popup.fileSelected->EditStyle().readTags = false;
}

// The whole row takes the press and flips the option, so the player need not hit the small ring.
// The handler may hold the answer by reference because both live on the same object.
void BuildAnswer(SceneObject& root) {
  auto& answer = root.Add<ToogleAnswer>();
  Row(OptionBox("Option").Bind(answer.toogle), Heading().Width(30).Bind(answer.answerIndexText),
      Label().Align(anchor::kLeft).Grow().Bind(answer.answerText))
      .OnClick([&answer] { answer.toogle->SetIsOn(!answer.toogle->IsOn()); })
      // A row as wide as the card would squeeze its ring off the line of the others; the ring
      // turning green is the answer to the press.
      .With([](SceneObject& row) { row.Get<UIButton>()->isScale = false; })
      .BuildOn(root);
}

void BuildQuestion(SceneObject& root) {
  auto& page = root.Add<QuestionUi>();
  // Puts the answer group and the toggle group on the well itself, the object that is to hold the
  // answers. The page's reference is set first, since the toggle group is then stored through it.
  const auto addGroup = [&page](SceneObject& list) {
    page.toogleAnswer = list.Add<ToogleAnswerGroup>();
    page.toogleAnswer->group = list.Add<ToggleGroup>();
  };
  // The well is built with no answers in it and no gap between rows. The writing box and its
  // complaint are part of every question page, whatever its kind.
  Column(Heading().Bind(page.question), Well(Elements()).Gap(0).With(addGroup),
         InputArea("Answer", Term("Survey/Placeholder"), kLongestText).Bind(page.writeAnswer),
         Complaint("Survey/Must answer", page.mustWriteAnswer))
      .BuildOn(root);
}

void BuildSurvey(SceneObject& root) {
  auto& popup = root.Add<PopupSurvey>();
  // The column bound to popup.content starts empty and carries TallestPage, which measures the
  // children of the widget on its own object, so the pages must be direct children of that column.
  // The page number grows between the buttons and holds them at the two ends.
  Dialog(popup, Term("Survey/Title"),
         Column(Column(Elements())
                    .Align(anchor::kTop)
                    .With([](SceneObject& pages) { pages.Add<TallestPage>(); })
                    .Bind(popup.content),
                Row(QuietButton("Previous", Term("Survey/Previous"))
                        .Bind(popup.preQuestion)
                        .OnClick(popup, &PopupSurvey::Previous),
                    Caption(Term("Survey/Page")).Grow().Bind(popup.currentNumber),
                    MainButton("Next", Term("Survey/Next"))
                        .Bind(popup.nextQuestion)
                        .OnClick(popup, &PopupSurvey::Next),
                    MainButton("Submit", Term("Survey/Submit"))
                        .Bind(popup.submit)
                        .OnClick(popup, &PopupSurvey::Submit))),
         {.onClose = PopupSurvey::ButtonClose, .width = 820});
}

void BuildRateGame(SceneObject& root) {
  auto& popup = root.Add<PopupRateGame>();
  Elements stars;
  for (int star = 1; star <= 5; ++star) {
    // A full star covers an empty one, so hiding it uncovers the empty shape. The number is
    // captured by value because the loop variable is gone when the press comes: the third star
    // calls Rate(3).
    stars.push_back(
        Stack(Picture(Icon::StarEmpty, 84), Picture(Icon::Star, 84).Bind(popup.listStarButton))
            .Name(fmt::format("Star{}", star))
            .OnClick([&popup, star] { popup.Rate(star); }));
  }
  Dialog(
      popup, Term("Rating/Title"),
      Column(Label(Term("Rating/Body")), Row(stars),
             InputArea("Feedback", Term("Rating/Placeholder"), kLongestText).Bind(popup.inputField),
             Row(QuietButton("Later", Term("Rating/Later")).OnClick(PopupRateGame::Dismiss),
                 MainButton("Submit", Term("Rating/Submit"))
                     .Bind(popup.submitBtn)
                     .OnClick(popup, &PopupRateGame::Submit))),
      {.color = theme::kAmber});
}

void BuildThankyou(SceneObject& root) {
  Dialog(
      root.Add<PopupThankyou>(), Term("Rating/Thanks title"),
      Column(Prize(Icon::Heart), Label(Term("Rating/Thanks")),
             MainButton("Close", Term("Rating/Back to the shop")).OnClick(PopupThankyou::Dismiss)));
}

// Nothing else here reads these constants: constructing them ties each path to its builder. The
// paths are plain strings, so a changed one must be changed wherever the popup or item is asked
// for.
const Template kSupport("Popups/PopupSupport", BuildSupport);
const Template kContact("Popups/PopupContact", BuildContact);
const Template kSurvey("Popups/PopupSurvey", BuildSurvey);
const Template kQuestion("Items UI/QuestionItemUi", BuildQuestion);
const Template kAnswer("Items UI/Toggle_answer", BuildAnswer);
const Template kRateGame("Popups/PopupRateGame", BuildRateGame);
const Template kThankyou("Popups/PopupThankyou", BuildThankyou);

}  // namespace
}  // namespace dunholt
