// Gives an object a dressed, animated body. A display model's template is a few lines:
//
//   void BuildCustomerModel(SceneObject& model) {
//     const people::Shopper body = people::AddShopper(model, people::CustomerLook(3));
//     auto& animation = model.Add<AnimationMale>();
//     animation.AnimatorChar = body.animator;
//     animation.phone = body.phone;
//     body.emptyBasket.Add<BagEmpty>();
//     body.animator.OnEvent("PaymentTakeBack", animation, [&] { animation.PaymentTakeBack(); });
//   }
//
// cast.h has the people, clips.h the triggers and their events, props.h more things to hold.
#pragma once

#include "content/people/cast.h"
#include "engine/motion/animator.h"

namespace dunholt::people {

// A person stands on the origin and faces +z.
inline constexpr float kHeight = 1.72f;
inline constexpr float kRadius = 0.28f;
// Clear of every hat: where a bubble or a marker goes.
inline constexpr Vec3 kOverHead{0, 2.05f, 0};

struct Person {
  // On the model object itself.
  Animator& animator;
  // In the palms. What is put here stays upright (+y) and facing +z unless a clip tilts it.
  SceneObject& leftHand;
  SceneObject& rightHand;
  // The middle of the underside of a box that is carried in both arms.
  SceneObject& carry;
  // On the right hip, pointing down, for a tool that is put away.
  SceneObject& belt;
};

// Adds the animator to `model`, and the body, its shadow and the attachment points under it.
Person AddPerson(SceneObject& model, const Look& look, std::string firstClip = "Idle_1");

// What a customer or a thief carries. All are switched off but the note and the card.
struct Shopper : Person {
  // These hang from the left hand by their origins.
  SceneObject& emptyBasket;
  SceneObject& fullBasket;
  // Its first child is the bag itself, to be scaled up as it appears.
  SceneObject& bag;
  SceneObject& phone;
  // Held out in the right hand, centred on their origins at a zero local pose, faces towards +z.
  SceneObject& note;
  SceneObject& card;
};

// A size for the tap colliders of the note and the card that a finger cannot miss.
inline constexpr Vec3 kPaymentTapSize{0.34f, 0.3f, 0.12f};

Shopper AddShopper(SceneObject& model, const Look& look);

}  // namespace dunholt::people
