/*
 * Puts a person together under a model object from an animator, a skinned body, a shadow and
 * sockets that follow bones. AddShopper hangs its props from the sockets that AddPerson returns;
 * both results hold references, so the model must outlive them.
 */
#include "content/people/person.h"

#include "content/people/clips.h"
#include "content/people/props.h"
#include "content/people/skeleton.h"
#include "engine/render/mesh_renderer.h"

namespace dunholt::people {
namespace {

constexpr Vec3 kCarryPoint{0, 0.8f, 0.4f};
constexpr Vec3 kBeltPoint{0.2f, 0.86f, -0.06f};
// Fingers hold the note and the card by their lower edges.
constexpr Vec3 kAboveFingers{0, 0.075f, 0.045f};

SceneObject& AddProp(SceneObject& parent, std::string name, MeshPtr mesh, bool shown = false) {
  SceneObject& prop = AddModel(parent, std::move(name), std::move(mesh)).Object();
  prop.SetActive(shown);
  return prop;
}

}  // namespace

Person AddPerson(SceneObject& model, const Look& look, std::string firstClip) {
  // Comes first, because the body's skeleton is set to it.
  auto& animator = model.Add<Animator>(PersonRig(), std::move(firstClip));
  AddModel(model, "Body", BodyMesh(look)).skeleton = animator;
  AddRoundShadow(model, kRadius + 0.06f);
  // Fills Person by position, so the order must match its fields. The belt's 195 degrees are a
  // half turn, which points +y down, and 15 of tilt.
  return {animator, animator.AddSocket("LeftHand", kLeftGrip, {-kArmX, kPalmY, 0}),
          animator.AddSocket("RightHand", kRightGrip, {kArmX, kPalmY, 0}),
          animator.AddSocket("Carry", kChest, kCarryPoint),
          animator.AddSocket("Belt", kHips, kBeltPoint, FromEuler({195, 0, 0}))};
}

Shopper AddShopper(SceneObject& model, const Look& look) {
  const Person person = AddPerson(model, look);
  // An empty holder, so it can be switched while its child is scaled.
  SceneObject& bag = person.leftHand.AddChild("Bag");
  AddModel(bag, "Model", ShoppingBagMesh());
  bag.Off();
  SceneObject& fingers =
      person.animator.AddSocket("Fingers", kRightGrip, Vec3(kArmX, kPalmY, 0) + kAboveFingers);
  return {person,
          AddProp(person.leftHand, "EmptyBasket", EmptyBasketMesh()),
          AddProp(person.leftHand, "FullBasket", FullBasketMesh()),
          bag,
          AddProp(person.rightHand, "Phone", PhoneMesh()),
          AddProp(fingers, "Cash", BanknoteMesh(), true),
          AddProp(fingers, "Card", BankCardMesh(), true)};
}

}  // namespace dunholt::people
