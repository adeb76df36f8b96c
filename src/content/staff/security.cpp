// The guard with his hiring dialog, and the gate at the door.
#include "content/art/palette.h"
#include "content/kit/claim_button.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/people/props.h"
#include "content/staff/incidents.h"
#include "content/staff/staff_kit.h"
#include "engine/data/record.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "framework/layers.h"
#include "staff/security/popup_hire_security.h"
#include "staff/security/security_states.h"
#include "staff/spawm_object_manager.h"

namespace dunholt {
namespace {

using namespace kit;
using namespace staffing;

// Names the template registered below and the model that AddLegs asks for, so both change
// together.
constexpr char kGuardModel[] = "Staff Models/Guard";
// The middle of a post lies 0.05 outside the door's edge. A post is 0.12 wide, so its collider
// reaches 0.01 into the opening on either side, and the passage is 0.02 narrower than the door.
constexpr float kPostOffset = plan::kDoorWidth / 2 + 0.05f;
constexpr Vec3 kPostSize{0.12f, 1.55f, 0.46f};

// The baton starts on the belt. The setup also gets the right hand and the belt as the two places
// between which the weapon can change.
void BuildGuardModel(SceneObject& model) {
  const people::Person body = people::AddPerson(model, people::GuardLook(), "Idle");
  auto& setup = model.Add<SecuritySetup>();
  setup.weapon = AddModel(body.belt, "Baton", people::BatonMesh()).Object();
  setup.posWeaponInHand = body.rightHand;
  setup.posWeaponDefault = body.belt;
  AddAimOutline(model);
}

SecurityManager& AddGuard(SceneObject& parent) {
  SceneObject& root = plan::AddAt(parent, "Guard", plan::kGuardPost);
  root.Off();
  // Loaded before the legs, because the walking speed comes from it. The manager then gets the
  // same settings, so the file is read once.
  const auto config = LoadTuning<ConfigSecurity>("config_security.json");
  NavAgent& agent = AddLegs(root, kGuardModel, config.speedNormal);
  auto& guard = root.Add<SecurityManager>();
  guard.configSecurity = config;
  guard.agent = agent;
  guard.capsuleCollider = AddTapTarget(root, ObjectType::Security_Staff);
  guard.uiNotiSecurity = AddShiftClock<UiNotiSecurity>(root);

  // AddState returns the new state, so its fields can be set on the spot. The hire marker goes to
  // the None state and not to the manager.
  guard.AddState<SecurityNoneState>("None").arrow = AddHireMarker(root);
  guard.AddState<SecurityIdleState>("Idle");
  guard.AddState<SecurityWalkState>("Walk");
  guard.AddState<SecurityKickState>("Kick");
  guard.AddState<SecuritySlashState>("Slash");
  // The point to return to hangs under the parent, so it stays at the post while the guard walks.
  guard.AddState<SecurityReturnIdleState>("ReturnIdle").pointSpawn =
      plan::AddAt(parent, "GuardPost", plan::kGuardPost);
  return guard;
}

// An aerial: a loop on a foot, with a pane in it and a lamp on top.
void GatePost(MeshBuilder& m) {
  using namespace palette;
  // The foot is 0.04 wider and deeper than the post's collider, 0.02 on each side, and stands on y
  // = 0.
  m.Box({0, 0.12f, 0}, {kPostSize.x + 0.04f, 0.24f, kPostSize.z + 0.04f}, kSlate, 0.03f);
  // The loop is drawn in the x-y plane, where it is easier to read, and then turned to lie along
  // z. Its broad side so faces the passage between the two posts, which stand apart along x.
  m.At(kZero, 90, [&] {
    m.Pipe({{-0.2f, 0.2f, 0},
            {-0.2f, 1.38f, 0},
            {-0.1f, 1.5f, 0},
            {0.1f, 1.5f, 0},
            {0.2f, 1.38f, 0},
            {0.2f, 0.2f, 0}},
           0.035f, Glossy(kSilver), 6);
    m.Box({0, 0.85f, 0}, {0.36f, 1.2f, 0.012f}, Glossy(kGlass.WithAlpha(0.4f)));
    m.Box({0, 1.05f, 0}, {0.36f, 0.26f, 0.03f}, kBrand);
    // Repeated on both faces of the panel. The panel is 0.03 thick, so its face lies at 0.015 and
    // the sign at 0.017 clears it by 2 mm.
    m.Around(2, [&] { m.Label({0, 1.05f, 0.017f}, {0.2f, 0.2f}, "🛡️", kWhite, kBrand); });
  });
  m.Dome({0, 1.52f, 0}, {0.055f, 0.1f, 0.09f}, Unlit(kRed));
}

// Builds two posts, left and right of the middle, as one gate. The root carries the SecurityGate,
// with a target point at height 1.1 midway between the posts.
SecurityGate& AddGate(SceneObject& parent) {
  SceneObject& root = plan::AddAt(parent, "SecurityGate", plan::kSecurityGate);
  for (const float x : {-kPostOffset, kPostOffset}) {
    SceneObject& post = AddModel(root, "Post", CachedMesh(GatePost), kRight * x).Object();
    post.tag = tags::kWall;
    // The mesh stands on y = 0, but a box is placed by its centre, so it is raised by half its
    // height.
    post.Add<BoxCollider>(kPostSize, kUp * kPostSize.y / 2.f);
    AddShadow(post, {kPostSize.x, kPostSize.z});
  }
  auto& gate = root.Add<SecurityGate>();
  gate.target = root.AddChild("Target", kUp * 1.1f);
  return gate;
}

// Returns the strip that forms the background; the tabs and the marker are added by the build
// function once the strip's object exists. That function refers to the popup, which must still be
// alive then.
Element HireTabs(PopupHireSecurity& popup) {
  constexpr Vec2 kTab{166, 58};
  // The table of terms sets the number of tabs and the width of the strip: three terms would give
  // 3 x 166 = 498.
  constexpr int kCount = std::size(SelectTypeStaffUI::kTerms);
  const auto build = [&popup, kTab](SceneObject& object) {
    auto& tabs = object.Add<SelectTypeStaffUI>();
    tabs.hireSecurity = popup;
    // Tabs are laid out from the left edge by index, so tab 2 starts at 2 x 166 = 332. The marker
    // uses the same function and so matches the size of a tab.
    const auto place = [kTab](const Element& element, int index) {
      return element.Size(kTab.x, kTab.y).At(anchor::kLeft, index * kTab.x);
    };
    // The index is captured by value, so a tab keeps its own number after the loop has ended. The
    // tabs are bound to pivots in the same order as the terms, which lets one index serve for
    // both.
    for (int i = 0; i < kCount; ++i) {
      const char* term = SelectTypeStaffUI::kTerms[i];
      place(Stack(Label(Term(term)).OneLine()), i)
          .Name(fmt::format("{}Tab", term))
          .OnClick(tabs, [&tabs, i] { tabs.ClickButton(i); })
          .Bind(tabs.pivots)
          .AddTo(object);
    }
    // The marker slides over the tabs, with the chosen one's name on it.
    const Element marker = Stack(Label().OneLine().Ink(kWhite).Bind(tabs.textSelection));
    // Added after the tabs and starting over the first one. Its half-height rounding matches the
    // strip's.
    place(marker.Ground(theme::kBlue, kTab.y / 2), 0).LiesOver().Bind(tabs.selection).AddTo(object);
  };
  return Swatch(theme::kWell, kCount * kTab.x, kTab.y, kTab.y / 2).Name("Tabs").With(build);
}

void BuildHirePopup(SceneObject& root) {
  auto& popup = root.Add<PopupHireSecurity>();
  const Element paid =
      Column(SalaryPanel(popup.salary),
             MainButton("HireGuard", Term("Hire")).OnClick(popup, &PopupHireSecurity::RentByCoin));
  const Element free = Column(Label(Term("Guard/Free note")),
                              TicketOrAdButton("HireFree", Term("Hire"))
                                  .OnClick(popup, &PopupHireSecurity::RentByAdReward));
  const Element forever = Column(Picture(Icon::Crown), Label(Term("Guard/Forever note")));
  // The card keeps its height, so that the tabs stay under the finger.
  const Element offers = Column(paid.Bind(popup.rentByCash), free.Bind(popup.rentByAdReward),
                                forever.Bind(popup.foreverNote))
                             .Align(anchor::kCenter)
                             .Height(280);
  // The hours and the whole line around them are bound separately: the popup can change the text
  // through timeWork or hide the line, icon included, through shift.
  const Element profile = Profile(Portrait(Sprite("Portraits/Guard"), 112),
                                  {Caption(Term("Guard/Duty")).Align(anchor::kLeft),
                                   ShiftFact(Label().Bind(popup.timeWork)).Bind(popup.shift)});
  HireDialog(popup, Term("Services/Guard"), Column(profile, HireTabs(popup), offers),
             {.onClose = PopupHireSecurity::Close, .color = theme::kBlue});
}

const Template kModel(kGuardModel, BuildGuardModel);
const Template kHirePopup("Popups/PopupHireSecurity", BuildHirePopup);

}  // namespace

// The guard, his camera and the gate go under the spawner's own object, and the spawner keeps a
// reference to each. The camera is fixed on the post, so it does not follow him.
void AddSecurity(SpawmObjectManager& spawner) {
  SceneObject& parent = spawner.Object();
  spawner.securityManager = AddGuard(parent);
  spawner.securityCam = AddViewCamera(parent, "GuardCamera", plan::kGuardPost);
  spawner.securityGate = AddGate(parent);
}

}  // namespace dunholt
