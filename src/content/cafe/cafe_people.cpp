/*
 * Puts the people into the cafe. A guest's root carries the NavAgent, the behaviour and its
 * reactor, and the model under it carries the animation's reactor, while the barista and the two
 * on the sofa have no agent. The spots are in room coordinates, except those on the sofa, which
 * follow from kSofa.
 */
#include <fmt/core.h>

#include "cafe/guests/npc_behaviour.h"
#include "content/cafe/cafe.h"
#include "content/people/person.h"
#include "content/people/props.h"
#include "content/town/scenery.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"

namespace dunholt::cafe {
namespace {

using plan::Spot;

// Two who have just come in, one who is choosing a cake, and one at the window.
constexpr Spot kGuests[] = {{{-2.9f, 0, -5.9f}, 320},
                            {{-3.5f, 0, -5.2f}, 140},
                            {{2.25f, 0, -5.6f}, 75},
                            {{2.8f, 0, -0.5f}, 60}};
constexpr Spot kBarista{{3.8f, 0, -2.75f}, 255};

void AddGuest(SceneObject& parent, int number) {
  SceneObject& root = plan::AddAt(parent, fmt::format("Guest_{}", number), kGuests[number]);
  root.layer = layers::kCharacter;
  // The right side of the assignment runs first, so the agent is on the object before the
  // behaviour.
  root.Add<NPCBehaviour>().agent = root.Add<NavAgent>();
  root.Add<NPCAgentReactor>();
  SceneObject& model = root.AddChild("Model");
  people::AddPerson(model, people::CustomerLook(number + 1), "Idle");
  model.Add<NPCAnimationReactor>();
}

void AddRegular(SceneObject& parent, float along, int look, const char* clip) {
  // Turned with the sofa, so both stay seated if kSofa changes.
  const Vec3 seat = kSofa.position + kSofa.Rotation() * Vec3{along, 0, 0.16f};
  SceneObject& model = parent.AddChild("Regular", seat, kSofa.yaw);
  const people::Person person = people::AddPerson(model, people::CustomerLook(look), clip);
  AddModel(person.rightHand, "Cup", people::CupMesh());
}

}  // namespace

void AddPeople(SceneObject& scene) {
  SceneObject& parent = scene.AddChild("People");
  parent.Add<TestProcess>();
  for (int i = 0; i < std::ssize(kGuests); ++i) AddGuest(parent, i);
  SceneObject& barista = plan::AddAt(parent, "Barista", kBarista);
  people::AddPerson(barista, people::CashierLook(2));
  // The barista stays put, so a post is enough to keep others from walking through.
  town::MakeSolidPost(barista, people::kRadius, people::kHeight);
  AddRegular(parent, 0.37f, 7, "Sit");
  AddRegular(parent, -0.37f, 10, "Sit_Talk");
}

}  // namespace dunholt::cafe
