// The templates of a checkout counter and of the pooled money.
#include <fmt/core.h>

#include "content/customers/checkout.h"
#include "content/customers/counter_models.h"
#include "content/kit/kit.h"
#include "content/stock/movable.h"
#include "customers/checkout/cash_counter_manager.h"
#include "customers/checkout/cash_counter_raycast.h"
#include "customers/checkout/cash_register.h"
#include "customers/checkout/conveyor.h"
#include "customers/checkout/counter_screens.h"
#include "customers/checkout/payment_popups.h"
#include "customers/checkout/tip_jar.h"
#include "customers/store/customer_points.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "framework/layers.h"

namespace dunholt {
namespace {

using namespace kit;
using namespace counter;

// Assembles a working checkout counter from the models and measures in counter_models.h, and
// registers it together with the pieces of money, the tip label and the counter's icon.
// BuildCounter makes the body, hangs the monitor, terminal and jar on the model, and then lays out
// the belt's slots, the queue and the cameras on the root. The components find each other through
// references set here: the register points to the counter manager, which points to the terminal,
// the jar and the places where things go. A part therefore has to be made before the component
// that refers to it is filled in.
constexpr int kRows = 2;
constexpr int kSlotsPerRow = 4;
// Four slots take 4 * 0.208 = 0.832 of the belt's length of 0.86, and two rows take 2 * 0.27 =
// 0.54 of its width of 0.56. More slots or rows need a smaller pitch or a larger belt.
constexpr float kSlotPitch = 0.208f;
constexpr float kRowPitch = 0.27f;
constexpr float kRowHeight = 0.28f;

constexpr int kStandingSpots = 3;
constexpr Vec3 kFirstSpot{-0.3f, 0, 0.78f};
constexpr float kSpotPitch = 0.78f;
constexpr Vec3 kSeat{0, 0, -0.78f};
// Across from the customer being served, and clear of the screen when the player turns to the room.
constexpr Vec3 kServingSpot{kFirstSpot.x, 0, kSeat.z};
constexpr float kRoomBehind = 0.7f;
// A customer in the queue reaches z 0.78 + 0.35 = 1.13, which is 0.73 past the counter's face at
// 0.4; this is a little more.
constexpr float kRoomInFront = 0.75f;
// Around each customer who queues at a spot.
constexpr float kQueueRoom = 0.35f;

constexpr Vec3 kEye{0, 1.65f, -1.05f};

constexpr float kScreenMetresPerUnit = 0.0015f;
constexpr float kScreenReadableWithin = 7;
constexpr Color kScreenGround = Color::Hex(0x1D3440);
constexpr Color kScreenInk = Color::Hex(0xF4FBF8);
constexpr Color kScreenSoftInk = Color::Hex(0xA9C9CC);
constexpr Color kShort = Color::Hex(0xFF7468);
constexpr Color kEnough = Color::Hex(0x74E88A);

// The screen.

Element Line(const char* term, Ref<Text>& amount, float size, Color ink = kScreenInk) {
  return Row(Label(Term(term)).FontSize(28).Ink(kScreenSoftInk).OneLine(), Spacer(),
             Label().FontSize(size).Ink(ink).OneLine().Bind(amount));
}

// A clear swatch with a border, stretched 6 beyond its parent on each side so that the frame goes
// round the content. It starts hidden, as does the arrow.
Element LessonBorder() {
  return Swatch(kClear, 0, 0, 20).Border(7, theme::kGold).Stretch(-6).Pulsing(1.03f).Hidden();
}

Element LessonArrow() {
  return Picture(Emoji("👉"), 76).At(anchor::kLeft, -110).Bobbing(16, 0).Hidden();
}

// Its component is made first, so that the widgets can be bound to it.
template <class Page>
Element ScreenPage(const char* name, Ref<Page>& field, Element (*layout)(Page&)) {
  // The callback runs once the page has an object to be built on, so field is captured by
  // reference and has to outlive this call. It is a member of the display component on the
  // monitor, which does.
  return Element(name,
                 [&field, layout](SceneObject& object) {
                   field = object.Add<Page>();
                   layout(*field).Padding(20, 12).Align(anchor::kCenter).BuildOn(object);
                 })
      .Stretch();
}

Element ProductPage(ComputerScanProduct& page) {
  return Column(
             Label().FontSize(32).Ink(kScreenInk).OneLine().Height(46).Bind(page.textNameProduct),
             Label().FontSize(36).Ink(kScreenSoftInk).Height(46).Bind(page.textPrice), Divider(),
             Line("Checkout/Total", page.textTotalPrice, 54, theme::kGold))
      .Gap(8);
}

Element CashPage(ComputerScreenPayment& page) {
  // The colours are handed to the component, and the amount being given starts in the plain ink.
  page.giveNotEnough = kShort;
  page.giveEnough = kEnough;
  // The arrow is added to the line for the change, so its offset is counted from that line and it
  // follows if the lines move.
  return Column(Line("Checkout/Received", page.received, 30),
                Line("Checkout/Total", page.total, 30), Divider(),
                Line("Checkout/Change", page.change, 46, theme::kGold)
                    .Add(LessonArrow().Bind(page.tutArrow)),
                Line("Checkout/Giving", page.giving, 46), LessonBorder().Bind(page.borderTut))
      .Gap(3);
}

Element CardPage(ComputerScreenCreditPayment& page) {
  return Column(Row(Picture(Emoji("💳"), 56),
                    Label(Term("Checkout/Total")).FontSize(34).Ink(kScreenSoftInk).OneLine())
                    .Align(anchor::kCenter),
                Row(Label().FontSize(78).Ink(theme::kGold).OneLine().Bind(page.textTotal),
                    LessonArrow().Bind(page.arrowTut))
                    .Align(anchor::kCenter),
                LessonBorder().Bind(page.boderTut));
}

// The mesh of the monitor and of the terminal is turned by the same Facing, so what is placed on
// this part lies on the modelled surface, with +z towards the cashier.
SceneObject& AddFacing(SceneObject& parent, std::string name, const Facing& facing) {
  SceneObject& part = parent.AddChild(std::move(name), facing.position);
  part.SetLocalEuler(facing.Euler());
  return part;
}

// Takes the size in metres and lays the face out in units. The monitor's 0.54 by 0.36 at 0.0015 a
// unit gives 360 by 240 units, which is what the font sizes and paddings of its pages have to fit
// into.
void AddLit(SceneObject& parent, Element face, Vec3 position, Vec2 size, float metresPerUnit) {
  AddInWorld(parent, face.Size(size.x / metresPerUnit, size.y / metresPerUnit),
             {.position = position,
              .metresPerUnit = metresPerUnit,
              .drawDistance = kScreenReadableWithin});
}

void AddMonitor(SceneObject& model) {
  SceneObject& screen = AddFacing(model, "Monitor", kScreen);
  auto& display = screen.Add<CashPaymentDisplay>();
  // The three pages share one place. The product page is the one that shows at first.
  const Element pages =
      Stack(ScreenPage("ProductPage", display.computerScanProduct, ProductPage),
            ScreenPage("CashPage", display.computerScreenPayment, CashPage).Hidden(),
            ScreenPage("CardPage", display.computerScreenCreditPayment, CardPage).Hidden());
  AddLit(screen, pages.Ground(kScreenGround, 14), kZero, kScreenSize, kScreenMetresPerUnit);
}

// Returns where a card goes.
SceneObject& AddTerminal(SceneObject& model) {
  // The display's label sits on the face, while the returned slot is a child of the terminal, so a
  // card put there takes on the terminal's lean.
  SceneObject& terminal = AddFacing(model, "Terminal", kTerminal);
  auto& display = terminal.Add<PosMachineDisplay>();
  const Element face =
      Stack(Label().FontSize(36).Ink(kScreenGround).OneLine().Bind(display.textValue));
  AddLit(terminal, face.Padding(4, 0).Ground(Color::Hex(0xC5EBC0), 6), kTerminalDisplay,
         kTerminalDisplaySize, 0.001f);
  return terminal.AddChild("CardSlot", kCardSlot);
}

// The rest of the counter.

TipJar& AddTipJar(SceneObject& model) {
  // The jar starts switched off, with its fills, its points and its component already in place.
  SceneObject& object = AddModel(model, "TipJar", JarMesh(), kJar).Object();
  object.Off();
  auto& jar = object.Add<TipJar>();
  // The fills are pushed in order of level, so an index into tipJar is a level, from the lone coin
  // at 0 to the fullest at 5.
  for (int level = 0; level < kJarLevels; ++level) {
    jar.tipJar.push_back(
        AddModel(object, fmt::format("Fill_{}", level), JarFillMesh(level)).Object());
  }
  // Coins start 0.22 above the rim, tilted by 50 degrees, and head for a point 0.03 below it,
  // inside the mouth.
  jar.spawnTrans = object.AddChild("CoinStart", {0, kJarHeight + 0.22f, 0.06f});
  jar.spawnTrans->SetLocalEuler({-50, 0, 0});
  jar.desTrans = object.AddChild("Mouth", kUp * (kJarHeight - 0.03f));
  jar.squareSpawn = 0.1f;
  jar.squareDes = 0.03f;
  jar.spawnText = object.AddChild("LabelPoint", kUp * (kJarHeight + 0.05f));
  // Counted from the counter's foot, unlike the points above, which are relative to the jar: 0.97
  // + 0.2 = 1.17.
  jar.textAnimHeight = kJar.y + 0.2f;
  return jar;
}

void AddRows(SceneObject& root) {
  for (int i = 0; i < kRows; ++i) {
    // Centres the rows on the belt: for two of them, -0.135 and 0.135.
    const float across = (i - (kRows - 1) / 2.f) * kRowPitch;
    SceneObject& object = root.AddChild(fmt::format("Row_{}", i), kBelt + kForward * across);
    object.layer = layers::kCheckout;
    // The box stands on the belt, since its centre is raised by half its height. It is as deep as
    // the pitch, so neighbouring rows meet without a gap or an overlap.
    object.Add<BoxCollider>(Vec3{kBeltSize.x + 0.1f, kRowHeight, kRowPitch}, kUp * kRowHeight / 2.f)
        .SetTrigger();
    auto& row = object.Add<RowConveyor>();
    object.Add<RowRaycast>().rowConveyor = row;
    for (int slot = 0; slot < kSlotsPerRow; ++slot) {
      // Slot 0 is at +0.312 and slot 3 at -0.312, so the slots count from the end of the belt next
      // to the scanner back towards the far end. The half turn makes what lies there face the
      // cashier.
      const float along = ((kSlotsPerRow - 1) / 2.f - slot) * kSlotPitch;
      row.itemConveyors.push_back(
          object.AddChild(fmt::format("Slot_{}", slot), kRight * along, 180).Add<ItemConveyor>());
    }
  }
}

// The first faces the cashier, and the others the one ahead.
void AddStandingSpots(SceneObject& root) {
  // The queue runs towards -x, away from the scanner, with spots at x -0.3, -1.08 and -1.86.
  for (int i = 0; i < kStandingSpots; ++i) {
    root.AddChild(fmt::format("QueueSpot_{}", i), kFirstSpot - kRight * (i * kSpotPitch),
                  i == 0 ? 170 : 90)
        .Add<CustomerPointBuy>();
  }
}

// Both views share the eye and the pitch and differ in field of view; the wider one is for
// tablets. They start switched off.
SceneObject& AddView(SceneObject& root, std::string name, float fieldOfView, float pitch) {
  SceneObject& view = root.AddChild(std::move(name), kEye);
  view.Off();
  view.SetLocalEuler({pitch, 0, 0});
  auto& camera = view.Add<VirtualCamera>();
  camera.fieldOfView = fieldOfView;
  camera.blendSeconds = 0.5f;
  return view;
}

// A small trigger behind the counter, recognised by its layer and its tag, so neither can change
// here alone.
SceneObject& AddSeat(SceneObject& root) {
  SceneObject& seat = root.AddChild("Seat", kSeat);
  seat.layer = layers::kZone;
  seat.tag = "CashierWorking";
  seat.Add<SphereCollider>(0.15f, kUp * 0.5f).SetTrigger();
  return seat;
}

void BuildCounter(SceneObject& root) {
  root.layer = layers::kTappable;
  // Kept for MakeMovable below, which needs this solid box and not the trigger above it.
  auto& body = root.Add<BoxCollider>(kSize, kUp * kSize.y / 2.f);
  // So that aiming at the monitor, or at the shopping, is aiming at the counter.
  root.Add<BoxCollider>(Vec3{kSize.x, 0.55f, 0.4f}, kUp * (kTop + 0.275f)).SetTrigger();
  SceneObject& model = AddModel(root, "Model", BodyMesh()).Object();
  AddShadow(model, {kSize.x, kSize.z});
  AddMonitor(model);

  // The monitor needs no reference here, while the terminal hands back its card slot, which
  // becomes creditMachine.
  auto& counter = root.Add<CashCounterManager>();
  counter.creditMachine = AddTerminal(model);
  counter.tipJar = AddTipJar(model);
  // A little below the well's floor.
  counter.bagTarget = root.AddChild("BagPoint", kBag - kUp * 0.1f);
  counter.posSpawnCash = root.AddChild("ChangePile", kTray);
  counter.PosPayment = root.AddChild("PosPayment", kServingSpot);
  AddRows(root);
  AddStandingSpots(root);

  auto& cameras = root.Add<CameraInPayment>();
  cameras.vCam = AddView(root, "View", 60, 19);
  cameras.vCam2 = AddView(root, "TabletView", 73, 19);

  auto& cashRegister = root.Add<CashRegister>();
  cashRegister.objectType = ObjectType::CashCounter;
  cashRegister.cashCounterManager = counter;
  // Taken from the counter manager, so its jar has to be set before this line.
  cashRegister.tipJar = counter.tipJar;
  cashRegister.cashierTrans = AddSeat(root);
  cashRegister.arrowTut = AddTutorialArrow(root, kUp * (kTop + 0.7f), 1.3f);
  cashRegister.camViewTutTrans = root.AddChild("ViewPoint", kUp * (kTop + 0.1f));

  // A bench or a shelf on the last spot of the queue stood in its customer's way, by hand as at a
  // restore: the floor where they queue is kept as its room is.
  const float queueEnd = kFirstSpot.x - (kStandingSpots - 1) * kSpotPitch - kQueueRoom;
  // With the present numbers the box runs along x from -0.3 - 1.56 - 0.35 = -2.21 to the counter's
  // end at -1.15, and along z from 0.43 to 1.13. The part of the queue in front of the counter
  // itself falls under clearanceFront.
  const Bounds queue{{queueEnd, 0, kFirstSpot.z - kQueueRoom},
                     {-kSize.x / 2, kSize.y, kFirstSpot.z + kQueueRoom}};
  MakeMovable(root, model, body,
              {.clearanceFront = kRoomInFront, .clearanceBack = kRoomBehind, .keptFree = {queue}});
  // Last, since its lesson's glow goes over the display's resting outline.
  root.Add<CashCounterRaycast>();
}

// The money.

constexpr std::string_view kTipSuffix = "Tip";

std::vector<std::string> PieceNames() {
  std::vector<std::string> names;
  for (const CashItemType type : EnumValues<CashItemType>()) {
    names.push_back(EnumName(type));
    // Coins exist twice, as "Cent5" for change and "Cent5Tip" for the jar; notes have no tip form.
    if (IsCoin(type)) names.push_back(EnumName(type).append(kTipSuffix));
  }
  return names;
}

void BuildTipCoin(SceneObject& root, CashItemType type) {
  root.layer = layers::kInTransit;
  // Just over half the size of the coin used for change. The body starts kinematic, so gravity
  // doesn't move the coin until that is turned off.
  root.Add<MeshRenderer>(PieceMesh(type, 0.55f));
  root.Add<BoxCollider>(Vec3{0.03f, 0.012f, 0.03f});
  // It drops straight down, so the jar needs no walls.
  root.Add<RigidBody>(0.05f).SetKinematic().frozenPosition = {.x = true, .z = true};
}

// The object's name is all that tells which piece to build, so this has to undo what PieceNames
// does: strip the suffix, then read the rest as an enumerator. "Cent25Tip" becomes a tip coin of
// type Cent25.
void BuildPiece(SceneObject& root) {
  std::string_view name = root.name;
  const bool isTip = name.ends_with(kTipSuffix);
  if (isTip) name.remove_suffix(kTipSuffix.size());
  const CashItemType type = ParseEnum<CashItemType>(name).value();
  if (isTip) return BuildTipCoin(root, type);

  root.Add<MeshRenderer>(PieceMesh(type));
  auto& cash = root.Add<ObjCash>();
  cash.isCash = !IsCoin(type);
  // In dollars: 25 cents become 0.25, and a 20-dollar note, 2000 cents, becomes 20.
  cash.value = static_cast<float>(CentsOf(type)) / 100;
}

void BuildTipLabel(SceneObject& root) {
  AddInWorld(root, Stack(Label("+5¢").FontSize(44).Outlined().Ink(theme::kGold)).Fading(),
             {.faceCamera = true, .onTop = true});
}

// Drawn from the body's mesh alone, so the jar and the text on the displays are not in the icon.
const SpriteDefinition kIcon("Shelves Icon/item_Cash_register", [](int pixels) {
  return Renderer::RenderIcon(BodyMesh(), {.pixels = pixels});
});
const Template kCounter("Shelves/Cashier", BuildCounter);
const TemplateFamily kPieces(kCashPool, PieceNames, BuildPiece);
const Template kTipLabel("Cashs/CashWordSpace", BuildTipLabel);

}  // namespace

void AddCheckout(SceneObject& store) {
  SceneObject& registers = store.AddChild("Registers");
  registers.Add<CashRegisterManager>();
  registers.Add<PoolCash>();
}

}  // namespace dunholt
