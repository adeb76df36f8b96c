// The dialogs of the house site, the list of materials, and the house's part of the HUD.
#include "content/building/house_screens.h"

#include <cmath>

#include "building/house/building_house_container.h"
#include "building/house/house_hud_buttons.h"
#include "building/house/house_popups.h"
#include "building/house/material_view.h"
#include "content/kit/kit.h"
#include "content/player/hud.h"
#include "content/player/tutorial.h"
#include "engine/scene/templates.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr Color kBand = Color::Hex(0xE08A3C);
// Also divides the number of cells into rows in BuildMaterialView, so the dialog's height follows
// it.
constexpr int kMaterialLanes = 5;
constexpr float kMaterialCellHeight = 90;
// The list's margins at its top and bottom.
constexpr float kMaterialListEnds = 12;

// At the right of a close-up, which stays bright.
template <class Dialog>
void BesideCloseUp(Dialog& popup, Words title, Element body, FrameOptions options) {
  // The options are a copy, and onClose and color are overwritten here; a caller's values for
  // these two have no effect. The handler keeps a reference to the popup, which must outlive the
  // card.
  options.onClose = [&popup] { popup.ButtonClose(); };
  options.color = kBand;
  hud::ShowBesideCloseUp(popup, DialogCard(std::move(title), std::move(body), options));
  // The backdrop is found by name and so must exist by now, which is why this follows the call
  // that shows the card. The low alpha keeps the close-up visible behind it.
  popup.Object().Find("Backdrop")->template Get<Image>()->SetAlpha(0.12f);
  // The builder's lesson keeps to the side lane, where it lay half under the card.
  KeepLessonClear(popup.Object());
}

// The price text is bound to the caller's reference, so the popup can fill in the amount later; no
// number is set here.
Element CashButton(std::string name, Words caption, Ref<Text>& price) {
  return MainButton(std::move(name),
                    Row(Label(std::move(caption)), Price(Currency::Cash).Bind(price)));
}

// Shared by the clearing and the stage popup. Dialog can be any type with a SpeedUp method and the
// fields bound here: mcoinRequire, timeBuildRemainParam, timeBuildRemainSlider, completePercent
// and speedUpBtn. A type that lacks one doesn't compile.
template <class Dialog>
Element Progress(Dialog& popup) {
  const Element price = Price(Currency::Mcoin).Bind(popup.mcoinRequire);
  return Column(
             Label(Term("House/Time left")).Bind(popup.timeBuildRemainParam),
             Bar(theme::kGreen, 32).Bind(popup.timeBuildRemainSlider).Bind(popup.completePercent),
             ColorButton("SpeedUp", Row(Label(Term("House/Finish now")), price), theme::kBlue)
                 .Bind(popup.speedUpBtn)
                 .OnClick(popup, &Dialog::SpeedUp))
      .Gap(8);
}

void BuildUnlockGround(SceneObject& root) {
  auto& popup = root.Add<PopupUnlockGround>();
  // Shows the last stage in the catalogue, the house as it ends up. The list of stages must not be
  // empty, as back() needs an element.
  const Sprite dream("House Stage/" +
                     BuildingHouseContainer::Shipped().houseStages.back().buildName);
  BesideCloseUp(popup, Term("House/Plot title"),
                Column(Picture(dream, 230), Label(Term("House/Plot offer")),
                       Caption(Term("House/From level")).Bind(popup.lvUnlockParam),
                       CashButton("Buy", Term("House/Buy plot"), popup.landUnlockPrice)
                           .OnClick(popup, &PopupUnlockGround::BuyLand)),
                {.width = 560, .icon = Emoji("🏡")});
}

// The card holds both the offer to hire and the progress of the work. Each part is bound to fields
// of the popup, which can then reach them once the card is built.
void BuildClearGround(SceneObject& root) {
  auto& popup = root.Add<PopupHireWorkerClearGround>();
  BesideCloseUp(popup, Term("House/Clear title"),
                Column(Portrait(Emoji("🚜"), 140), Label(Term("House/Clear offer")),
                       Caption(Term("House/Takes")).Bind(popup.cleaningParam),
                       CashButton("Hire", Term("House/Hire"), popup.hireToClearGroundValue)
                           .Bind(popup.clearBtn)
                           .OnClick(popup, &PopupHireWorkerClearGround::ClearGround),
                       Progress(popup)),
                {.width = 560, .icon = Emoji("🚧")});
}

// Builds one required material on the root itself, which is therefore the card that takes the tap.
// Picture and amount start empty and are bound to the row's fields.
void BuildRequirement(SceneObject& root) {
  auto& row = root.Add<MaterialRequirementItemUI>();
  row.enoughColor = theme::kGoodInk;
  row.notEnoughColor = theme::kBadInk;
  // A ground with a corner radius of 18 on a square of 36 is a full circle.
  const Element tick = Stack(Picture(Icon::Tick, 24)).Size(36).Ground(theme::kGreen, 18);
  // The bubble starts hidden. Its lower edge is pinned to the top of the card, so it opens above
  // the card and doesn't cover the amount.
  const Element description = Bubble(Label().FontSize(20).MaxWidth(230).Bind(row.desText));
  Card(Picture({}, 72).Bind(row.matIcon), Heading().OneLine().Bind(row.matRequireValue),
       tick.At(anchor::kTopRight, 6, 6).Bind(row.vTick),
       description.At(anchor::kTop).Pivot(anchor::kBottom).Hidden().Bind(row.desView))
      .Gap(0)
      .Padding(6, 10)
      .Width(146)
      .Tappable()
      .Bind(row.viewInfor)
      .BuildOn(root);
}

void BuildStage(SceneObject& root) {
  auto& popup = root.Add<PopupHouseBuildStage>();
  // Left alignment shows only when the text is as wide as its column, so the two settings are kept
  // together here.
  const auto line = [](const Element& text) { return text.Align(anchor::kLeft).FillWidth(); };
  const Element summary =
      Row(Picture({}, 170).Bind(popup.stagePicture),
          Column(line(Title(Term("House/Stage name")).OneLine().Bind(popup.buildStageName)),
                 line(Label(Term("House/Takes")).Bind(popup.buildTimeParam)),
                 line(Caption().Bind(popup.storeLvRequire)), line(Caption().Bind(popup.rankPoint)))
              .Gap(2)
              .Grow())
          .Gap(24);
  // Bound to notEnoughLv as a whole, so lock, text and ground can be switched as one.
  const Element tooEarly =
      Row(Picture(Icon::Lock, 44), Label(Term("House/From level")).Bind(popup.levelUnlockParam))
          .Padding(12)
          .Ground(theme::kWell);
  // The row "Materials" is created empty and bound to requiredMatContent; the stage's requirements
  // are not known while the dialog is built.
  BesideCloseUp(popup, Term("House/Stage title"),
                Column(summary, Row().Name("Materials").Gap(8).Bind(popup.requiredMatContent),
                       tooEarly.Bind(popup.notEnoughLv),
                       MainButton("Build", Row(Picture(Emoji("🔨"), 36), Label(Term("House/Build"))))
                           // As tall as the kit's other buttons.
                           .MinSize(260, theme::kSmallestTarget + 8)
                           .Bind(popup.buildBtn)
                           .OnClick(popup, &PopupHouseBuildStage::Build),
                       Progress(popup)),
                {.width = 820, .icon = Emoji("🏗️")});
}

// Picture and stage text are left for the popup to fill. Both ways out, Skip and View, go to
// methods of the popup, as does the card's own close button, which BesideCloseUp sets.
void BuildCompleteStage(SceneObject& root) {
  auto& popup = root.Add<PopupCompleteHouseStage>();
  BesideCloseUp(popup, Term("House/Done title"),
                Column(Prize({}, 220).Bind(popup.stagePicture),
                       Heading(Term("House/Stage done")).Bind(popup.stageParam),
                       Row(QuietButton("Skip", Term("House/Skip"))
                               .OnClick(popup, &PopupCompleteHouseStage::Skip),
                           MainButton("View", Term("House/Watch"))
                               .OnClick(popup, &PopupCompleteHouseStage::View)))
                    .Gap(16),
                {.width = 560, .icon = Emoji("🎉")});
}

// A plain dialog, not one beside a close-up, so it sets its own close handler and band colour,
// which BesideCloseUp would otherwise supply.
void BuildBuildTime(SceneObject& root) {
  auto& popup = root.Add<PopupBuildTime>();
  Dialog(popup, Term("House/Stage title"), Portrait(Icon::Clock),
         {.onClose = [&popup] { popup.ButtonClose(); }, .color = kBand});
}

// Builder for one cell of the recycling list. A cell can be used again for another material, so it
// holds no data of its own here, only empty elements bound to the item.
void BuildMaterialCell(SceneObject& cell) {
  auto& item = cell.Add<MaterialViewItem>();
  // Stretched over the whole cell, so the description covers picture and name while it is shown.
  // It starts hidden, and the toggle set up below receives it as its view.
  const Element cover = Column(Label().FontSize(19).Ink(kWhite).Bind(item.desText))
                            .Padding(10, 4)
                            .Ground(theme::kInk, 16)
                            .Stretch();
  // Five to a row leave a long name two short lines beside its picture.
  ListRow(Picture({}, 52).Bind(item.matImg),
          Column(Label().FontSize(20).Align(anchor::kLeft).FillWidth().Bind(item.matName),
                 Heading().Ink(theme::kTeal).OneLine().Bind(item.countParam))
              .Gap(0)
              .Align(anchor::kLeft)
              .Grow(),
          cover.Hidden().Bind(item.desView),
          Stack(Picture(Icon::Lock, 48)).Ground(theme::kWell).Stretch().Bind(item.lockBg))
      .Padding(10, 6)
      .Tappable()
      .Bind(item.chooseBtn)
      .BuildOn(cell);
  // chooseBtn is filled by the binding in the row above, so this line and the toggle's wiring must
  // stay after BuildOn.
  item.chooseBtn->greysOut = false;
  auto& toggle = cell.Add<HouseMaterialViewBtn>();
  toggle.btn = item.chooseBtn;
  toggle.view = item.desView;
  // Searches upwards, so the cell must already hang below the object that carries the list of
  // toggles.
  cell.GetInParents<ListHouseMaterialViewBtn>()->Add(toggle);
}

// The list of toggles goes on the root before the column is made, because each cell looks for it
// among its parents while it is built.
void BuildMaterialView(SceneObject& root) {
  auto& popup = root.Add<PopupMaterialView>();
  root.Add<ListHouseMaterialViewBtn>();
  // Five to a row: the materials fill whole rows and the two locked places share the last, where
  // one of them stood alone; the dialog is as tall as the rows.
  const auto cells = static_cast<float>(BuildingHouseContainer::Shipped().materialsStat.size() +
                                        MaterialViewContent::kLockedCells);
  // The count was turned into a float so that the division keeps its fraction: 23 cells over 5
  // lanes give 4.6 and so 5 rows, where whole numbers would give 4 and cut off the last.
  const float rows = std::ceil(cells / kMaterialLanes);
  const Element list = RecyclingColumn({0, kMaterialCellHeight}, BuildMaterialCell, kMaterialLanes)
                           .Height(rows * (kMaterialCellHeight + theme::kGap) + kMaterialListEnds)
                           .Bind(root.Add<MaterialViewContent>().scrollList);
  Dialog(popup, Term("House/Materials"), list,
         {.onClose = [&popup] { popup.ButtonClose(); },
          .width = 1200,
          .color = kBand,
          .icon = Emoji("🧱")});
}

// Only a centred picture without a sprite; the component added here gets the reference to it.
void BuildFlyingMaterial(SceneObject& root) {
  Picture({}, 84).At(anchor::kCenter).Bind(root.Add<IconMaterialSpawn>().matIcon).BuildOn(root);
}

// The paths are the keys by which the templates are known, so renaming one means changing the
// places that ask for it.
const Template kTemplates[] = {
    {"Popups/PopupUnlockGround", BuildUnlockGround},
    {"Popups/PopupHireWorkerClearGround", BuildClearGround},
    {"Popups/PopupHouseBuildStage", BuildStage},
    {"Popups/PopupCompleteHouseStage", BuildCompleteStage},
    {"Popups/PopupBuildTime", BuildBuildTime},
    {"Popups/PopupMaterialView", BuildMaterialView},
    {"Items UI/MaterialRequirementItem", BuildRequirement},
    {"Items UI/IconMaterialSpawn", BuildFlyingMaterial},
};

}  // namespace

// The object must already have a Button, at least one child and a BasePopup among its parents,
// since all three are read here without a fallback.
void WireMaterialsButton(SceneObject& object) {
  auto& button = object.Add<BtnMaterialView>();
  button.btn = object.Get<Button>();
  // The first child is taken as the icon, so nothing may be put before it ahead of this call.
  button.matIconTrans = object.Child(0);
  // The middle of the screen.
  button.matIconSpwanTrans = object.GetInParents<BasePopup>()->Object();
  button.squareSpawnsSize = 220;
  button.durationAnim = 0.8f;
  button.durationSpawnIcon = 0.4f;
}

void WireBuildProgressButton(SceneObject& object) {
  auto& button = object.Add<BtnBuildingProcess>();
  button.btn = object.Get<Button>();
  button.btn->greysOut = false;
  // MoveToFirst puts the ring behind the other children and makes it child 0, which shifts the
  // former first child to index 1.
  ProgressRing(theme::kGreen, 54, 7)
      .At(anchor::kCenter, 0, 3)
      .Bind(button.processFill)
      .AddTo(object)
      .MoveToFirst();
  // Shrinks that former first child so it fits within the ring. The index is right only after the
  // ring has been moved to the front.
  object.Child(1).SetLocalScale(0.66f);
  // Added last, so the dot is drawn over the ring and the icon.
  NoticeDot().Bind(button.readyMark).AddTo(object);
  // Only the button itself knows, at a launch, whether there is a stage to follow.
  object.On();
}

}  // namespace dunholt
