// The dialogs of fishing: the rod hint, the guide, the shop, golden time, the catch and the
// records.
#include "content/kit/kit.h"
#include "content/minigames/fishing.h"
#include "content/stock/shop_kit.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/fishing/fish_records.h"
#include "minigames/fishing/fishing_spot.h"
#include "minigames/fishing/golden_time.h"
#include "minigames/fishing/tools_shop.h"
#include "player/hud/floating_room.h"

namespace dunholt {
namespace {

using namespace kit;
using fishing_art::RarityColor;

// Prefixes the key with kFishingTerms, so callers in these builders pass only the short part:
// Phrase("Guide 1 title"), or Phrase(EnumName(type)) for a rarity.
Words Phrase(const std::string& key) { return Term(kFishingTerms + key); }
Sprite FishPicture(const std::string& name) { return Sprite("Fish Icon/" + name); }

// A picture on the water of its rarity.
Element Tank(float size, Ref<Image>& ground, Ref<Image>& picture) {
  // Both pictures start without art and are bound, so the component that owns the references
  // supplies the fish and its ground later. The ground comes first in the stack and so lies
  // behind. At size 300 the picture is 264 wide, which leaves a rim of 18 on each side.
  return Stack(Picture({}, size).Bind(ground), Picture({}, size * 0.88f).Bind(picture)).Size(size);
}

// Builds one badge for each FishType and binds it under that type, so the owning popup can reach a
// badge by rarity. A type added to the enum gets a badge by itself, but it also needs a term under
// its enum name.
Element RarityBadges(PerFishType<Ref<SceneObject>>& badges) {
  Elements all;
  for (const FishType type : EnumValues<FishType>()) {
    all.push_back(Badge(Phrase(EnumName(type)), RarityColor(type))
                      .FontSize(22)
                      .Padding(18, 3, 18, 5)
                      .Bind(badges[type]));
  }
  return Row(all).Name("Rarity").FillWidth(false);
}

// "Chance" or "Bonus", for one rarity.
Element PercentLine(const std::string& kind, FishType type, float fontSize = 20) {
  // The dot hangs outside the label, shifted left by its own width plus 8. At font size 20 it is
  // 14 wide and sits at -22; at 28 it is 19.6 wide and sits at -27.6. Columns of these lines
  // therefore need left padding, which the callers set to 46 and 44.
  const float dot = fontSize * 0.7f;
  return Label(Phrase(kind + " " + EnumName(type)))
      .FontSize(fontSize)
      .OneLine()
      .Align(anchor::kLeft)
      .FillWidth()
      .Ink(RarityColor(type).Darker(0.3f))
      .Add(Swatch(RarityColor(type), dot, dot, dot / 2).At(anchor::kLeft, -dot - 8, -1));
}

// The hint goes through Overlay instead of Dialog, so it has no title, close button or width
// options. The component is added first because the elements bind straight into its fields.
void BuildRodHint(SceneObject& root) {
  auto& hint = root.Add<PopupFishingRodStateView>();
  const auto line = [](Art art, const char* key, Color ink) {
    return Row(Picture(art, 26), Label(Phrase(key)).FontSize(20).Ink(ink).MaxWidth(360))
        .Gap(6)
        .FillWidth(false);
  };
  // The tappable line and the locked line are both built and bound to separate fields, so the
  // component can switch between them without rebuilding the hint.
  const Element words =
      Column(Heading().OneLine().Bind(hint.fishingRodNameText),
             line(Icon::Hand, "Tap to fish", theme::kGoodInk).Bind(hint.startFishingText),
             line(Icon::Lock, "Rod locked", theme::kBadInk).Bind(hint.lockFishingRodText));
  // One layer is bound twice, as bgNoti and as bgScale, so changes made through either field act
  // on the same object.
  Overlay(hint, Layer(Row(Portrait({}, 76, theme::kBlue.Lighter(0.55f)).Bind(hint.fishingRodImg),
                          words.Gap(2).Align(anchor::kLeft))
                          .Name("Hint")
                          .Padding(10, 10, 24, 10)
                          .Ground(theme::kCream, 28)
                          .Shadow(6)
                          .At(anchor::kCenter, 0, -150)
                          .Fading(0)
                          .Bind(hint.bgNoti)
                          .Bind(hint.bgScale)));
  hint.ignoreMaskClose = true;
  hint.isScaleBG = true;
  hint.animShow = Ease::OutBack;
  hint.animDuration = 0.2f;
  auto& floating = root.Add<Floating>();
  floating.kind = Floater::AimedRod;
  // This must follow Overlay: bgScale is filled while the layer is built, and reading it earlier
  // would go through an unset reference.
  floating.body = hint.bgScale->Get<Widget>();
}

// The page number selects everything that varies besides the pictures. For 1 the heading is the
// term "Guide 1 title", the text is "Guide 1" and the object is "Page_1". A new page needs both
// terms.
Element GuidePage(int number, Elements pictures) {
  const std::string key = "Guide " + std::to_string(number);
  return Column(
             Row(std::move(pictures)).Gap(18).Height(190).Ground(theme::kBlue.Lighter(0.62f), 20),
             Heading(Phrase(key + " title")),
             Label(Phrase(key)).Height(100).Align(anchor::kTop).FillWidth())
      .Name("Page_" + std::to_string(number));
}

// Returns the pages in reading order. The arrow and the bobber are elements made once and copied
// into the pages, so a change to one shows wherever it is used.
Elements GuidePages() {
  const Element arrow = Picture(Icon::Right, 40).Tint(theme::kBlue);
  const Element bobber = Picture(Sprite("Fishing/Float"), 120).Bobbing(0, 6);
  const auto button = [](Art art, Color color) { return Portrait(art, 124, color).Pulsing(); };
  // A small model of the reeling game. The green zone is 100 wide and centred at 30, so it covers
  // -20 to 80 on the track. The fish starts at -40, outside it, and sways sideways by 70, which
  // carries it in and out.
  const Element track =
      Swatch(theme::kBlue.Darker(0.35f), 340, 56, 20)
          .Add(Swatch(theme::kGreen.Lighter(0.15f), 100, 66, 14)
                   .Border(3, kWhite)
                   .At(anchor::kCenter, 30, 0))
          .Add(Picture(FishPicture("Clownfish"), 64).At(anchor::kCenter, -40, 0).Bobbing(70, 0));
  return {
      GuidePage(1, {Picture(Sprite("Rod Icon/Bamboo Rod"), 150), arrow,
                    Picture(Sprite("Bait Icon/Bread"), 96), arrow,
                    button(Sprite("Fishing/Float"), theme::kGreen)}),
      GuidePage(2, {bobber, Picture(FishPicture("Perch"), 150), arrow,
                    button(Emoji("🪝"), theme::kRed)}),
      GuidePage(3, {track, button(Sprite("Fishing/Reel"), theme::kBlue)}),
      GuidePage(4, {Picture(Sprite("Rod Icon/Admiral Rod"), 130),
                    Picture(Sprite("Bait Icon/Emperor Bait"), 90), arrow,
                    Picture(FishPicture("Lionfish"), 130), Picture(FishPicture("Sailfish"), 150)})};
}

void BuildGuide(SceneObject& root) {
  using Guide = PopupTutorialFishing;
  // The buttons below take this object as the receiver of their clicks, so it has to exist before
  // the pager is described.
  auto& guide = root.Add<Guide>();
  const Element pager = Row(IconButton("Previous", Icon::Left, theme::kBlue, 64)
                                .OnClick(guide, &Guide::PreTutStep)
                                .Bind(guide.preTutStepBtn),
                            Heading().Width(90).Bind(guide.tutStepTxt),
                            IconButton("Next", Icon::Right, theme::kBlue, 64)
                                .OnClick(guide, &Guide::NextTutStep)
                                .Bind(guide.nextTutStepBtn),
                            MainButton("GotIt", Phrase("Guide done"))
                                .At(anchor::kRight)
                                .OnClick(&Guide::Dismiss)
                                .Bind(guide.closeButton));
  // All pages go into one column bound to tutStepContent, and none is hidden here. Unlike the shop
  // and the catch card, this dialog is given no onClose; the GotIt button in the pager is what
  // calls Dismiss.
  Dialog(guide, Phrase("Guide"), Column(Column(GuidePages()).Bind(guide.tutStepContent), pager),
         {.width = 780, .color = theme::kBlue, .icon = Emoji("🎣")});
}

// The frame shared by bait and rod cards: name, picture, one percent line per rarity, then two
// slots for what differs. lineKind is the first word of the term, so "Bonus" and "Chance" must
// each exist for every rarity. The item's fields come from TackleItemUI, so a bait's picture is
// bound to fishingRodImg too.
Element TackleCard(TackleItemUI& item, const char* lineKind, Element between, Element footer) {
  Elements lines;
  for (const FishType type : EnumValues<FishType>()) {
    lines.push_back(PercentLine(lineKind, type).Bind(item.percentLines[type]));
  }
  // The left padding of 46 on the lines makes room for their dots, which reach 22 to the left of
  // the text. The lines grow to take the spare height, which keeps the footer at the bottom of the
  // card.
  return Card(Heading().FontSize(26).OneLine().Bind(item.nameText),
              Tank(132, item.bgBorder, item.fishingRodImg),
              Column(lines).Gap(0).Padding(46, 0, 0, 0).Grow(), between, footer)
      .Gap(8)
      .Padding(14, 10, 14, 14)
      .Width(252)
      .FillHeight();
}

// Holds a cash price and an Mcoin price side by side. Each is bound twice, once as a group and
// once as a requirement, so the item can handle them separately. The click is left to the caller,
// because the buying methods belong to the derived item types.
Element BuyTackle(TackleItemUI& item) {
  return MainButton("Buy",
                    Row(Price(Currency::Cash).Bind(item.cashPriceGroup).Bind(item.cashRequire),
                        Price(Currency::Mcoin).Bind(item.mcoinPriceGroup).Bind(item.mcoinRequire)))
      .FillWidth();
}

// The lambda receives the new BtnChooseQuantityBait and returns its looks. It takes id by value
// because it can run after this function has returned, and item by reference because that
// component lives on the card's root.
Element PackButton(BaitItemUI& item, int id) {
  return Driven<BtnChooseQuantityBait>(
      "Pack_" + std::to_string(id), [&item, id](BtnChooseQuantityBait& pack) {
        pack.id = id;
        pack.item = item;
        // Packs join the list as they are built. The row is filled from id 0 upwards, so a pack's
        // place in baitBtns matches its id.
        item.baitBtns.push_back(pack);
        // The gold swatch has the same size as the well and lies over it but under the number, so
        // hiding select leaves a plain, readable button.
        return Stack(Swatch(theme::kWell, 70, 56, 14),
                     Swatch(theme::kGold.Lighter(0.55f), 70, 56, 14)
                         .Border(4, theme::kAmber)
                         .Bind(pack.select),
                     Label().OneLine().Bind(pack.quantityValue))
            .Size(70, 56)
            .OnClick(pack, &BtnChooseQuantityBait::Click);
      });
}

void BuildBaitCard(SceneObject& root) {
  auto& item = root.Add<BaitItemUI>();
  Elements packs;
  // The count comes from FishingContainer, so the card has as many buttons as a bait has packs,
  // with ids from 0 to kPacksPerBait - 1.
  for (int id = 0; id < FishingContainer::kPacksPerBait; ++id)
    packs.push_back(PackButton(item, id));
  // BuildOn puts the card on root itself, the object that already carries the item component,
  // instead of on a child.
  TackleCard(item, "Bonus", Row(packs).Gap(6), BuyTackle(item).OnClick(item, &BaitItemUI::BuyBait))
      .BuildOn(root);
}

void BuildRodCard(SceneObject& root) {
  auto& item = root.Add<FishingRodItemUI>();
  // The "Owned" plate fills the slot just above the buy button. Both are built and bound, as
  // productUnlockBg and buyBtn, so the item can show the one that fits.
  const Element owned = Row(Picture(Icon::Tick, 30).Tint(theme::kGoodInk),
                            Heading(Phrase("Owned")).Ink(theme::kGoodInk).OneLine())
                            .Height(64)
                            .Ground(theme::kGreen.Lighter(0.8f), 18);
  TackleCard(item, "Chance", owned.Bind(item.productUnlockBg),
             BuyTackle(item).OnClick(item, &FishingRodItemUI::Buy).Bind(item.buyBtn))
      .BuildOn(root);
}

// The id given here is also what a click hands to ChangeTab, so it has to agree with the place of
// the tab's list in the shop. The name serves as both object name and term: "Baits" gives
// "BaitsTab" and the phrase "Baits".
Element ShopTab(PopupFishingTools& shop, int id, const std::string& name, Art art) {
  return Driven<BtnLayoutPopupFishingTool>(
      name + "Tab", [=, &shop](BtnLayoutPopupFishingTool& tab) {
        tab.id = id;
        tab.notChooseColor = theme::kInk;
        shop.btns.push_back(tab);
        // The highlight comes first so that it is drawn behind the icon and the title.
        return Row(TabHighlight().At(anchor::kCenter).Bind(tab.selectBg), Picture(art, 40),
                   Label(Phrase(name)).OneLine().Bind(tab.title))
            .Size(kTabSize.x, kTabSize.y)
            .OnClick(shop, [&shop, id] { shop.ChangeTab(id); });
      });
}

// Makes an empty row for the cards of one tab. The layout enters shop.layouts when it is built, so
// the order of the lists in the dialog decides their indices.
template <class Layout>
Element ShopList(PopupFishingTools& shop, const char* name) {
  return Driven<Layout>(name, [&shop](Layout& layout) {
    shop.layouts.push_back(layout);
    return Row().Gap(14).Grow().Bind(layout.content);
  });
}

void BuildShop(SceneObject& root) {
  auto& shop = root.Add<PopupFishingTools>();
  const Element tabs = Row(ShopTab(shop, 0, "Baits", Sprite("Bait Icon/Worms")),
                           ShopTab(shop, 1, "Rods", Sprite("Rod Icon/Carbon Rod")));
  const Element help = IconButton("Help", Icon::Question, theme::kBlue)
                           .At(anchor::kRight)
                           .Bind(shop.showPopupTutBtn);
  // The lists are built in the order baits, rods, matching tab ids 0 and 1; moving one means
  // moving the other. The rods start hidden, so the two lists do not share the space and the baits
  // are seen first.
  Dialog(
      shop, Phrase("Shop"),
      Column(Row(tabs.Gap(0).Ground(theme::kWell), help), ShopList<LayoutPopupBait>(shop, "Baits"),
             ShopList<LayoutPopupFishingRod>(shop, "Rods").Hidden())
          .Grow(),
      {.onClose = &PopupFishingTools::Dismiss,
       .width = 1130,
       .height = 660,
       .color = theme::kBlue,
       .icon = Emoji("🎣"),
       .extra = Balances()});
}

void BuildGoldenTime(SceneObject& root) {
  auto& popup = root.Add<PopupShowFishingEventInfor>();
  // Only Epic, Legendary and Mythical have lines here, each with its own field, so unlike the shop
  // cards this popup does not pick up a new rarity by itself.
  const auto bonus = [](FishType type) { return PercentLine("Bonus", type, 28); };
  const Element bonuses = Column(bonus(FishType::Epic).Bind(popup.epicBonusParam),
                                 bonus(FishType::Legendary).Bind(popup.legendaryBonusParam),
                                 bonus(FishType::Mythical).Bind(popup.mythicalBonusParam));
  Dialog(popup, Phrase("Golden time"),
         Column(Label(Phrase("Golden text")), Well(Row(Prize(FishPicture("King of Dunholt"), 140),
                                                       bonuses.Padding(44, 0, 0, 0).Grow()))
                                                  .Clipped()),
         {.onClose = &PopupShowFishingEventInfor::Dismiss,
          .color = theme::kAmber,
          .icon = Icon::Star});
}

void BuildCatchCard(SceneObject& root) {
  auto& card = root.Add<PopupRewardFishing>();
  const Element glow =
      Stack(Picture(Icon::Rays, 520).Tint(theme::kGold).Spinning(14), Picture(Icon::Glow, 340));
  // The stage is 270 high, while the rays measure 520 and the fish 290. Clipping is what keeps the
  // rays from spilling about 125 above and below it.
  const Element stage =
      Stack(glow.At(anchor::kCenter).Bind(card.vfxGlow),
            Picture({}, 290).At(anchor::kCenter).Bobbing(0, 6).Bind(card.fishIcon))
          .Height(270)
          .FillWidth()
          .Ground(theme::kBlue.Lighter(0.62f), 20)
          .Clipped();
  // The "Keep" button and the dialog's own close both call Dismiss, so leaving either way has the
  // same result. Anything that must happen to the catch on closing belongs there.
  Dialog(
      card, Phrase("Caught"),
      Column(stage, Title().Name("Name").OneLine().Bind(card.fishNameText),
             Row(RarityBadges(card.fishTypes),
                 Amount(Emoji("⚖️"), {}, 30).Name("Weight").Bind(card.weight))
                 .Gap(28),
             MainButton("Claim", Phrase("Keep")).Width(240).OnClick(&PopupRewardFishing::Dismiss)),
      {.onClose = &PopupRewardFishing::Dismiss,
       .width = 560,
       .color = theme::kBlue,
       .icon = Emoji("🎣")});
}

// Both medals are built in front of the weight, each with its own field in the record line. They
// scale with the text: 39 for font size 30 in the details, 24.7 for 19 in a cell.
Element BestWeight(FishRecordLine& line, float fontSize) {
  return Row(Picture(Emoji("🥈"), fontSize * 1.3f).Name("Silver").Bind(line.silverRecordIcon),
             Picture(Emoji("🥇"), fontSize * 1.3f).Name("Gold").Bind(line.goldRecordIcon),
             Label().FontSize(fontSize).OneLine().Bind(line.recordValue))
      .Gap(2)
      .FillWidth(false);
}

// Builds a cell for a recycling list, where one cell serves different fish in turn. Whatever
// depends on the fish is therefore bound to the component and not fixed here.
void BuildRecordCell(SceneObject& root) {
  constexpr float kTank = 156;
  auto& cell = root.Add<FishRecordItemUI>();
  const Element weight = BestWeight(cell.record, 19).Padding(10, 1).Ground(theme::kPaper, 13);
  // The dark picture repeats the 0.88 that Tank uses for the fish, so its outline falls exactly on
  // the fish below: 137.28 for a tank of 156. Change both factors together.
  const Element tank =
      Tank(kTank, cell.fishTypeBgImg, cell.fishIcon)
          .Add(Picture({}, kTank * 0.88f).Tint(kBlack.WithAlpha(0.3f)).Bind(cell.notBitFishIcon))
          .Add(weight.At(anchor::kBottom, 0, 6).Bind(cell.recordInfor))
          .Add(Badge(Phrase("New")).At(anchor::kTopRight, 6, 4).Bind(cell.newFishBite));
  Column(tank, Label().FontSize(20).OneLine().FillWidth().Bind(cell.fishName))
      .Gap(2)
      .Tappable()
      .Bind(cell.viewFishInforBtn)
      .BuildOn(root);
  // The button reference is filled by BuildOn, so this line cannot move above it.
  cell.viewFishInforBtn->greysOut = false;
}

void BuildRecords(SceneObject& root) {
  auto& content = root.Add<FishRecordContent>();
  // The list gets the build function, not finished cells, and makes cells as it needs them. Each
  // is 180 by 192: the tank takes 156 and the gap 2, leaving 34 for the name.
  Page(root.Add<PopupFishingRecord>(), Phrase("Records title"),
       RecyclingColumn({180, 192}, BuildRecordCell, 0).Bind(content.recordScrollList),
       {.onClose = &PopupFishingRecord::ButtonClose, .color = theme::kBlue, .icon = Emoji("📖")});
}

void BuildFishDetails(SceneObject& root) {
  auto& popup = root.Add<PopupInforFish>();
  const Element facts = Column(RarityBadges(popup.fishTypes),
                               Label().Align(anchor::kLeft).FillWidth().Grow().Bind(popup.fishDes),
                               Divider(), Fact(Phrase("Best"), BestWeight(popup.record, 30)));
  // "Details" is the title given at build time; binding the title to popup.fishName lets the popup
  // put the fish's name in its place.
  Dialog(popup, Phrase("Details"),
         Row(Tank(300, popup.fishTypeBgImg, popup.fishIcon),
             facts.Align(anchor::kLeft).Grow().FillHeight())
             .Gap(24),
         {.onClose = &PopupInforFish::Dismiss,
          .width = 780,
          .color = theme::kBlue,
          .title = &popup.fishName});
}

// Ties each path to the function that fills its root object. A path is the key by which a template
// is requested, so renaming one breaks its callers. BuildRecordCell has no entry because the
// records list receives it directly.
const Template kTemplates[] = {
    {"Popups/PopupFishingRodStateView", BuildRodHint},
    {"Popups/PopupTutorialFishing", BuildGuide},
    {"Popups/PopupFishingTools", BuildShop},
    {"Popups/PopupShowFishingEventInfor", BuildGoldenTime},
    {"Popups/PopupRewardFishing", BuildCatchCard},
    {"Popups/PopupFishingRecord", BuildRecords},
    {"Popups/PopupInforFish", BuildFishDetails},
    {"Items UI/Bait", BuildBaitCard},
    {"Items UI/Fishing_Rod", BuildRodCard},
};

}  // namespace
}  // namespace dunholt
