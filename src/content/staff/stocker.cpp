// The shelf stocker, and the dialog that unlocks the warehouse and hires him.
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/staff/incidents.h"
#include "content/staff/staff_kit.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer.h"
#include "player/aim/fixed_raycasts.h"
#include "staff/spawm_object_manager.h"
#include "staff/stocker/shelf_shocker.h"

namespace dunholt {
namespace {

using namespace kit;
using namespace staffing;

// The loader that AddLegs puts on the stocker and the registration at the end both use this path,
// so they can't drift apart.
constexpr char kStockerModel[] = "Staff Models/Stocker";

void BuildStockerModel(SceneObject& model) {
  people::AddPerson(model, people::StockerLook(), "Idle");
  using enum ShockerAnimation;
  model.Add<ShockerChangeAnimation>()._list = {Idle, Idle, Idle_2, Boring};
  AddAimOutline(model);
}

// Builds the stocker, switched off, and wires his manager to his agent, collider, arrow and
// states. The trash can comes from the caller, since it belongs to the scene and not to him.
ShelfShockerManager& AddStocker(SceneObject& parent, TrashCanRaycast& can) {
  SceneObject& root = plan::AddAt(parent, "Stocker", plan::kStockerPost);
  root.Off();
  NavAgent& agent = AddLegs(root, kStockerModel, ShelfShockerManager::kSpeed);
  auto& stocker = root.Add<ShelfShockerManager>();
  stocker.agent = agent;
  stocker.capsuleCollider = AddTapTarget(root, ObjectType::Staff);
  stocker.arrow = AddHireMarker(root);
  // A separate object under `parent`, not a child of the stocker: it stays at the post while he
  // walks, so he has a fixed point to return to.
  stocker.idlePoint = plan::AddAt(parent, "StockerPost", plan::kStockerPost);
  stocker.trashCanRaycast = can;

  // The order of these calls matters: a state value selects its state from the array by place, so
  // a new state must be added at the place that its value has.
  stocker.AddState<ShockerNoneState>("None");
  stocker.AddState<ShockerIdleState>("Idle");
  stocker.AddState<ShockerCheckingState>("Checking");
  stocker.AddState<ShockerGetBoxState>("GetBox");
  stocker.AddState<ShockerFillState>("Fill");
  stocker.AddState<ShockerReturnBoxState>("ReturnBox");
  stocker.AddState<ShockerGotoIdleState>("GotoIdle");
  stocker.AddState<ShockerThrowBoxState>("ThrowBox");
  stocker.AddState<ShockerCheckingGotoIdleState>("CheckingGotoIdle");
  stocker.AddState<ShockerGetBoxOutSideState>("GetBoxOutSide");
  stocker.AddState<ShockerPutBoxInWarehouseState>("PutBoxInWarehouse");
  // Outside the array: no state value selects it.
  root.AddChild("CheckWarehouse").Add<ShockerCheckWarehouseState>().SetOwner(stocker);
  return stocker;
}

// The bottom part of the dialog. Each piece is bound to a field of the popup, which can then
// change it. The hire button reads "Free" until another text is put into `priceText`.
Element Offer(PopupHireStaffCarrying& popup) {
  const Element condition = Label(Term("Stocker/Unlock condition")).Bind(popup.salaryCent);
  const Element unlock = UnlockButton("UnlockWarehouse", PopupHireStaffCarrying::kUnlockMcoin)
                             .OnClick(popup, &PopupHireStaffCarrying::UnlockService)
                             .Bind(popup.unlockButton);
  const Element hire =
      MainButton("HireStocker",
                 Face(Row(Label(Term("Hire")), Label(Term("Free")).Bind(popup.priceText)).Gap(10)))
          .OnClick(popup, &PopupHireStaffCarrying::Hire)
          .Bind(popup.buyButton);
  return Column(condition, unlock, hire).Gap(10).Bind(popup.bottomPanel);
}

// The popup component is added first, because the elements below bind themselves into its fields
// and call its methods. HireDialog then takes the finished parts and frames them.
void BuildHirePopup(SceneObject& root) {
  auto& popup = root.Add<PopupHireStaffCarrying>();
  const Element info =
      IconButton("Information", Icon::Info)
          .OnClick(popup, &PopupHireStaffCarrying::ShowInformation)
          .Bind(popup.informationButton)
          .With([&popup](SceneObject& button) {
            // Hovering is passed on besides the click: the popup hears when the pointer enters the
            // button and when it leaves.
            auto& events = button.Add<PointerEvents>();
            events.entered.Subscribe(popup, [&popup] { popup.EnterButtonInfor(); });
            events.exited.Subscribe(popup, [&popup] { popup.ExitButtonInfor(); });
          });
  const Element profile =
      Profile(Portrait(Sprite("Portraits/Stocker"), 112),
              {Row(Caption(Term("Bonus/Stocker")).Align(anchor::kLeft).Grow(), info).Gap(8),
               Fact(Term("Staff/Shift"), Label(Term("Forever")))});
  const Element details =
      Card(Caption(Term("Stocker/Information"))).Hidden().Bind(popup.informationPanel);
  const Element done =
      Row(Picture(Icon::Tick, 40).Tint(theme::kGreen), Label(Term("Stocker/Hired")))
          .Gap(10)
          .Bind(popup.infoBuyDone);
  HireDialog(popup, Term("Bonus/Stocker name"),
             Column(profile, details, Offer(popup), done).Gap(12),
             {.onClose = PopupHireStaffCarrying::Close, .color = theme::kTeal});
}

const Template kModel(kStockerModel, BuildStockerModel);
const Template kHirePopup("Popups/PopupHireWarehouseStat", BuildHirePopup);

}  // namespace

// Builds the stocker and his camera under the spawner's own object and hands both to the spawner.
// The scene must already hold a TrashCanRaycast, since the result of the search is dereferenced at
// once.
void AddStocker(SpawmObjectManager& spawner, SceneObject& scene) {
  SceneObject& parent = spawner.Object();
  spawner.shelfShocker = AddStocker(parent, *scene.GetInChildren<TrashCanRaycast>());
  // The one view that the stocker's dialog turns on him and off again.
  spawner.staffCam = AddViewCamera(parent, "StockerCamera", plan::kStockerPost);
}

}  // namespace dunholt
