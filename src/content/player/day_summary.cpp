// The day's summary, and the question whether to open for the next.
#include "player/day/day_summary.h"

#include "content/kit/claim_button.h"
#include "content/kit/kit.h"
#include "engine/scene/templates.h"

namespace dunholt {
namespace {

using namespace kit;

// `name` does double duty as the end of the text's key and as the value's object name: "Tax" looks
// up "Summary/Tax". Renaming a line therefore changes its wording too.
Element Line(Art art, const std::string& name, const Element& value) {
  return Row(Picture(art, 34), Fact(Term("Summary/" + name), value.Name(name).OneLine()).Grow())
      .Gap(10);
}

// The breakdown of visitors, which Guests lays over its own rows. Binding the card itself to
// `detailSummary` gives the popup a handle on the whole of it, apart from the three numbers.
Element Details(PopupDaySummary& popup) {
  return Card(Line(Emoji("🛒"), "Visitors", Label().Bind(popup.toalGuestDetail)),
              Line(Emoji("😊"), "Happy", Label().Bind(popup.happyGuestDetail)),
              Line(Emoji("😠"), "Unhappy", Label().Bind(popup.angryGuestDetail)))
      .Name("Details")
      .Gap(16)
      .Stretch(0, 0, 0, 66)
      .Bind(popup.detailSummary);
}

Element Guests(PopupDaySummary& popup) {
  // The ring's fill and the number in its middle are bound separately, to `happyGuestFill` and
  // `totalGuest`, so the popup has to update both.
  const Element ring =
      ProgressRing(theme::kGreen, 136, 15)
          .Bind(popup.happyGuestFill)
          .Add(Column(Title().FontSize(42).OneLine().Bind(popup.totalGuest),
                      Caption(Term("Summary/Visitors")).FontSize(18).OneLine().MaxWidth(96))
                   .Gap(-8)
                   .At(anchor::kCenter, 0, 4));
  // The rating bar's range is set in a callback placed after its Bind, because `storeRate` is used
  // through the popup and must be filled by then. The details card is attached with Add instead of
  // being listed as a row, so it can stretch across the well.
  return Well(ring,
              Row(Amount(Emoji("😊")).Bind(popup.happyGuest),
                  Amount(Emoji("😠")).Bind(popup.angryGuest))
                  .Gap(26),
              Row(Picture(Icon::Heart, 34),
                  Bar(theme::kRed, 20)
                      .Grow()
                      .Name("Rating")
                      .Bind(popup.storeRate)
                      .With([&popup](SceneObject&) { popup.storeRate->SetRange(0, 100); }),
                  IconButton("Detail", Icon::Info, theme::kBlue, theme::kSmallestTarget)
                      .OnClick(popup, &PopupDaySummary::ShowDetail))
                  .Gap(8))
      .Padding(14, 14, 8, 6)
      .Width(290)
      .FillHeight()
      .Add(Details(popup));
}

Element Takings(PopupDaySummary& popup) {
  // Income has the good ink, supplies and tax the bad one, and the rest no ink of their own. The
  // profit's two colours are given to the popup in BuildDaySummary.
  return Card(Line(Currency::Cash, "Income", Label().Ink(theme::kGoodInk).Bind(popup.totalIncome)),
              Line(Emoji("📦"), "Supplies", Label().Ink(theme::kBadInk).Bind(popup.supply)),
              Line(Emoji("🏛️"), "Tax", Label().Ink(theme::kBadInk).Bind(popup.tax)),
              Line(Emoji("🧾"), "Other", Label().Bind(popup.other)), Divider(),
              Row(Heading(Term("Summary/Profit")), Spacer(),
                  Title().Name("Profit").OneLine().Bind(popup.totalProfit)))
      .Padding(20, 16)
      .Gap(12)
      .Grow();
}

void BuildDaySummary(SceneObject& root) {
  // The component comes first because the parts built below bind straight to its members and send
  // their clicks to it.
  auto& popup = root.Add<PopupDaySummary>();
  popup.profitColor = theme::kGoodInk;
  popup.notProfitColor = theme::kBadInk;
  // Each button has its click handler set here and is also bound, so the popup can reach it later.
  const Element buttons =
      Row(TicketOrAdButton("FreeTax", Term("Summary/No tax"), popup.ticket, popup.freetax)
              .OnClick(popup, &PopupDaySummary::FreeTax)
              .Bind(popup.freeTaxBtn),
          MainButton("Continue", Term("Summary/Continue"))
              .OnClick(popup, &PopupDaySummary::Close)
              .Bind(popup.nothankBtn));
  // The guests' well is fixed at 290 wide and the takings grow into the rest, at most 514 of the
  // 820 after the gap of 16. The title is passed by address, so that the popup can get hold of it
  // as well.
  Dialog(popup, Term("Summary/Title"),
         Column(Row(Guests(popup), Takings(popup)).Gap(16), buttons.Gap(20).Height(66)).Gap(18),
         {.width = 820, .color = theme::kPurple, .icon = Emoji("🌙"), .title = &popup.title});
}

void BuildOpenStoreQuestion(SceneObject& root) {
  auto& popup = root.Add<PopupNotificationOpenStore>();
  // Unlike the summary's buttons, these two get no click handler here; they are only bound to
  // `noButton` and `yesButton`.
  Dialog(popup, Term("Morning/Title"),
         Column(Prize(Emoji("🌞"), 120), Label(Term("Morning/Question")),
                Row(QuietButton("No", Term("Morning/Not yet")).Bind(popup.noButton),
                    MainButton("Yes", Term("Morning/Open")).Bind(popup.yesButton))
                    .Gap(20))
             .Gap(18),
         {.width = 560, .color = theme::kAmber});
}

// Ties a path to the function that fills its root. These are static objects, so nothing here has
// to call the builders.
const Template kDaySummary("Popups/PopupDaySummary", BuildDaySummary);
const Template kOpenStore("Popups/PopupNotificationOpenStore", BuildOpenStoreQuestion);

}  // namespace
}  // namespace dunholt
