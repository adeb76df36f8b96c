// What all staff are built from: a body that walks and can be tapped, the marks over its head, the
// camera that frames it, and the parts of a hiring dialog.
#pragma once

#include "content/kit/kit.h"
#include "content/people/person.h"
#include "content/player/hud.h"
#include "content/scenes/store_plan.h"
#include "player/aim/object_type.h"

namespace dunholt {

class NavAgent;
class SalarySlider;
class ShiftClock;

namespace staffing {

// Bodies.

// Gives `root` the loader of that model template, and an agent.
NavAgent& AddLegs(SceneObject& root, std::string modelTemplate, float speed);
// Lets the aim meet `root`, by a trigger capsule.
Collider& AddTapCapsule(SceneObject& root);
// The same, for a member of staff of that kind.
Collider& AddTapTarget(SceneObject& root, ObjectType kind);
// For a finished display model: outlines it while its owner is aimed at.
void AddAimOutline(SceneObject& model);
// The arrow that says "tap me". It is built hidden.
SceneObject& AddHireMarker(SceneObject& root);

// Over a standing person's head, facing the viewer.
inline constexpr kit::WorldPlacement kOverHeadPlacement =
    hud::ReadFromAfar({.position = people::kOverHead, .metresPerUnit = 0.004f, .overFigure = true});

// A clock on a dark lozenge, with a time and, hidden, the word "Forever".
kit::Element TimeTag(Ref<Text>& time, Ref<SceneObject>& forever);
SceneObject& AddOverHead(SceneObject& holder, const kit::Element& element,
                         const kit::WorldPlacement& placement = kOverHeadPlacement);
// A hidden child of `root` with that ShiftClock and its tag.
template <class Clock>
Clock& AddShiftClock(SceneObject& root) {
  SceneObject& holder = root.AddChild("ShiftClock");
  holder.Off();
  auto& clock = holder.Add<Clock>();
  AddOverHead(holder, TimeTag(clock.time, clock.forever));
  return clock;
}

// A hidden virtual camera that shows whoever stands at the spot beside a hiring dialog.
SceneObject& AddViewCamera(SceneObject& parent, std::string name, const plan::Spot& spot);

// Dialogs.

// A card at the right of an undimmed screen. Its body may be 500 units high.
void HireDialog(BasePopup& popup, kit::Words title, kit::Element body, kit::FrameOptions options);
// A portrait with lines beside it.
kit::Element Profile(kit::Element portrait, kit::Elements lines);
// "Shift ... 14 hours", around the label of the number.
kit::Element ShiftFact(kit::Element hours);
// "Unlock" and its price in mcoin, for a service that a hiring dialog sells.
kit::Element UnlockButton(std::string name, int mcoin);
// The two prices, over the slider "Salary" between the buttons "Less" and "More".
kit::Element SalaryPanel(Ref<SalarySlider>& salary);

}  // namespace staffing
}  // namespace dunholt
