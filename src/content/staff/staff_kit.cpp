/*
 * Supplies the parts that the cashiers, the cleaner and the guard have in common, in the world and
 * in their dialogs. The functions for the world add components to an object the caller has made
 * and return the part the caller must keep. Those for the dialogs mostly return elements that are
 * still to be built, and store references in the caller's fields through binding. HireDialog comes
 * last: it takes the finished body and shows it beside the close-up from a view camera.
 */
#include "content/staff/staff_kit.h"

#include "content/people/person.h"
#include "content/player/hud.h"
#include "content/player/tutorial.h"
#include "content/stock/movable.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "framework/layers.h"
#include "framework/object_display_loader.h"
#include "framework/popups/popup.h"
#include "staff/hiring/hiring.h"

namespace dunholt::staffing {
namespace {

using namespace kit;

constexpr float kTapRadius = 0.36f;
constexpr float kCardWidth = 560;
// From in front and a little aside: the person stands left of the card, and the middle of the
// picture, where the aim is, still lies within the tap capsule.
constexpr Vec3 kViewPoint{-0.3f, 1.4f, 2.3f};
// Half a turn makes the camera look back at the person. Tilted down by 8 degrees from a height of
// 1.4, the aim drops about 0.32 over the 2.3 between them and meets the person at about 1.08. It
// passes 0.3 to the side, inside the tap radius of 0.36.
constexpr Vec3 kViewAngles{8, 180, 0};

// Passes on both ends of a press, so the slider can keep changing while the button is held. A
// press without its release would leave the slider unaware that the finger is gone.
void HoldWhilePressed(SceneObject& button, SalarySlider& salary, void (SalarySlider::*down)(),
                      void (SalarySlider::*up)()) {
  auto& events = button.Add<PointerEvents>();
  events.pressed.Subscribe(salary, down);
  events.released.Subscribe(salary, up);
}

}  // namespace

// The root gets no mesh here, just the name of its model template for the loader, so the name must
// be a registered one.
NavAgent& AddLegs(SceneObject& root, std::string modelTemplate, float speed) {
  root.Add<ObjectDisplayLoader>(std::move(modelTemplate));
  auto& agent = root.Add<NavAgent>();
  agent.speed = speed;
  agent.angularSpeed = 540;
  return agent;
}

// Also moves the root to the tappable layer, so a caller that wants another layer must set it
// afterwards. The capsule is centred at half the body's height, which puts its lower end on the
// floor, and as a trigger it stops nobody.
Collider& AddTapCapsule(SceneObject& root) {
  root.layer = layers::kTappable;
  return root.Add<CapsuleCollider>(kTapRadius, people::kHeight, kUp * (people::kHeight / 2))
      .SetTrigger();
}

// For staff who are recognised by kind when tapped; the cashiers use the bare capsule with a
// raycast component of their own.
Collider& AddTapTarget(SceneObject& root, ObjectType kind) {
  root.Add<StaffRayCast>(kind);
  return AddTapCapsule(root);
}

void AddAimOutline(SceneObject& model) {
  model.Add<Outline>();
  model.Add<ObjectRaycastDisplay>();
}

SceneObject& AddHireMarker(SceneObject& root) {
  SceneObject& marker = AddTutorialArrow(root, people::kOverHead - kUp * 0.1f, 0.7f);
  marker.name = "HireMarker";
  return marker;
}

// The time and the word for good sit in one row, and the word starts hidden. Both references are
// handed back, so the caller can swap them; "00:00" stands there until a time is set.
Element TimeTag(Ref<Text>& time, Ref<SceneObject>& forever) {
  return Row(Picture(Icon::Clock, 36), Heading("00:00").Name("Time").Bind(time),
             Heading(Term("Forever")).Hidden().Bind(forever))
      .Ink(kWhite)
      .Gap(8)
      .Padding(8, 5, 16, 5)
      .Ground(theme::kSmoke, 23);
}

SceneObject& AddOverHead(SceneObject& holder, const Element& element,
                         const WorldPlacement& placement) {
  return AddInWorld(holder, element, placement);
}

SceneObject& AddViewCamera(SceneObject& parent, std::string name, const plan::Spot& spot) {
  // The view point is turned with the spot, so the camera is in front of the person whichever way
  // the spot faces. It starts switched off.
  SceneObject& camera =
      parent.AddChild(std::move(name), spot.position + spot.Rotation() * kViewPoint);
  camera.SetLocalRotation(spot.Rotation() * FromEuler(kViewAngles));
  camera.Off();
  camera.Add<VirtualCamera>().fieldOfView = 55;
  return camera;
}

void HireDialog(BasePopup& popup, Words title, Element body, FrameOptions options) {
  // The options are a copy, so the caller's stay as they are. A width set by the caller is
  // replaced, which keeps the hiring cards equally wide.
  options.width = kCardWidth;
  hud::ShowBesideCloseUp(popup, DialogCard(std::move(title), std::move(body), options));
  // The backdrop exists once the dialog has been set up, so this must follow that call. Its colour
  // is cleared and the object kept, so the close-up behind is not dimmed.
  popup.Object().Find("Backdrop")->Get<Image>()->SetColor(kClear);
  KeepLessonClear(popup.Object());
}

Element Profile(Element portrait, Elements lines) {
  return Row(portrait, Column(std::move(lines)).Align(anchor::kLeft).Gap(4).Grow()).Gap(18);
}

Element ShiftFact(Element hours) {
  return Fact(Term("Staff/Shift"), Row(Picture(Icon::Clock, 32), hours).Gap(6));
}

Element UnlockButton(std::string name, int mcoin) {
  return MainButton(std::move(name), Face(Row(Label(Term("Hire Cashier/Unlock")),
                                              Price(Currency::Mcoin, std::to_string(mcoin)))
                                              .Gap(10)));
}

// The wiring runs when the panel is built and finds the parts by name, so "Salary", "Cash",
// "Mcoin", "Less" and "More" must match the names given further down. It writes to the caller's
// reference, which must still exist at that time.
Element SalaryPanel(Ref<SalarySlider>& salary) {
  const auto wire = [&salary](SceneObject& panel) {
    salary = panel.Add<SalarySlider>();
    salary->salaryProcess = panel.Find("Salary")->Get<Slider>();
    salary->salaryProcess->wholeNumbers = true;
    // Inactive objects are included, so the texts are found even if the panel is built while
    // switched off.
    salary->salary = panel.Find("Cash")->GetInChildren<Text>(Inactive::Include);
    salary->mcoinRentText = panel.Find("Mcoin")->GetInChildren<Text>(Inactive::Include);
    HoldWhilePressed(*panel.Find("Less"), *salary, &SalarySlider::PointDownDecrease,
                     &SalarySlider::PointUpDecrease);
    HoldWhilePressed(*panel.Find("More"), *salary, &SalarySlider::PointDownIncrease,
                     &SalarySlider::PointUpIncrease);
  };
  return Card(Caption(Term("Staff/Salary hint")),
              Row(Price(Currency::Cash, "$0", 30).Name("Cash"), Heading("+"),
                  Price(Currency::Mcoin, "0", 30).Name("Mcoin"))
                  .Gap(18),
              Row(IconButton("Less", Icon::Minus), SliderBar("Salary").Grow(),
                  IconButton("More", Icon::Plus)))
      .Gap(6)
      .With(wire);
}

}  // namespace dunholt::staffing
