// The cleaner with his broom, and the dialog in which he is hired.
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/people/props.h"
#include "content/staff/incidents.h"
#include "content/staff/staff_kit.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "player/aim/fixed_raycasts.h"
#include "staff/cleaner/cleaner_manager.h"
#include "staff/spawm_object_manager.h"

namespace dunholt {
namespace {

using namespace kit;
using namespace staffing;

// The same text registers the template below and is passed to AddLegs, which is how the root finds
// its model.
constexpr char kCleanerModel[] = "Staff Models/Cleaner";
constexpr float kPace = 1.5f;

void BuildCleanerModel(SceneObject& model) {
  const people::Person body = people::AddPerson(model, people::CleanerLook(), "Idle");
  auto& setup = model.Add<CleanerSetup>();
  // The broom hangs on the right hand, while handTransform is the separate carry point of the
  // body.
  setup.broom = AddModel(body.rightHand, "Broom", people::BroomMesh()).Object();
  setup.handTransform = body.carry;
  AddAimOutline(model);
}

// Builds the cleaner switched off and connects his parts to the CleanerManager; nothing here
// switches him on.
CleanerManager& AddCleaner(SceneObject& parent, TrashCanRaycast& can) {
  SceneObject& root = plan::AddAt(parent, "Cleaner", plan::kCleanerPost);
  root.Off();
  NavAgent& agent = AddLegs(root, kCleanerModel, kPace);
  auto& cleaner = root.Add<CleanerManager>();
  cleaner.agent = agent;
  cleaner.capsuleCollider = AddTapTarget(root, ObjectType::Cleaner);
  cleaner.uiNotiCleaner = AddShiftClock<UiNotiCleaner>(root);
  cleaner.arrow = AddHireMarker(root);
  // The home point is a child of the parent and not of the cleaner. Under his own root it would
  // move along as he walks, and he would have no fixed place to return to.
  cleaner.homePoint = plan::AddAt(parent, "CleanerPost", plan::kCleanerPost);
  cleaner.trashCanRaycast = can;

  cleaner.AddState<StateCleanerNone>("None");
  cleaner.AddState<StateCleanerIdle>("Idle");
  cleaner.AddState<StateCleanerCleaning>("Cleaning");
  cleaner.AddState<StateCleanerThrowBox>("ThrowBox");
  cleaner.AddState<StateCleanerReturnIdle>("ReturnIdle");
  return cleaner;
}

void BuildHirePopup(SceneObject& root) {
  auto& popup = root.Add<PopupHireCleaner>();
  // The shift is shown in whole hours, because the division drops the remainder: 120 minutes would
  // read 2, and 90 would read 1.
  const Element profile =
      Profile(Portrait(Sprite("Portraits/Cleaner"), 112),
              {Caption(Term("Cleaner/Duty")).Align(anchor::kLeft),
               ShiftFact(Label(std::to_string(CleanerManager::kShiftMinutes / 60)))});
  const Element offer =
      Column(SalaryPanel(popup.salary),
             MainButton("HireCleaner", Term("Hire")).OnClick(popup, &PopupHireCleaner::RentByCoin))
          .Gap(10);
  HireDialog(
      popup, Term("Cleaner/Title"), Column(profile, offer).Gap(14),
      {.onClose = PopupHireCleaner::Close, .closeButton = &popup.closeBtn, .color = theme::kTeal});
}

const Template kModel(kCleanerModel, BuildCleanerModel);
const Template kHirePopup("Popups/PopupHireCleaner", BuildHirePopup);

}  // namespace

// The trash can is looked up in the scene and dereferenced at once, so the scene must hold one
// before this is called.
void AddCleaner(SpawmObjectManager& spawner, SceneObject& scene) {
  SceneObject& parent = spawner.Object();
  spawner.cleanerManager = AddCleaner(parent, *scene.GetInChildren<TrashCanRaycast>());
  // The camera hangs under the spawner's object and looks at the post, so it does not follow the
  // cleaner when he walks off.
  spawner.cleanerCam = AddViewCamera(parent, "CleanerCamera", plan::kCleanerPost);
}

}  // namespace dunholt
