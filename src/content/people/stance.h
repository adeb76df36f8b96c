// A moment of a person's movement, said the way an animator would: where the hands and feet are,
// how the trunk leans and what the face shows. Elbows and knees follow from that.
#pragma once

#include <functional>
#include <vector>

#include "content/people/skeleton.h"

namespace dunholt::people {

struct Expression {
  float eyes = 1;
  // Degrees: positive is worried and negative is cross.
  float browTilt = 0;
  float browLift = 0;
  // The sizes of the three mouths.
  float smile = 0.85f;
  float frown = 0;
  float gasp = 0;
};

// Positions are in the model's space and angles are (pitch, yaw, roll).
struct Stance {
  // Of the hips, from where they rest.
  Vec3 shift{0, -0.008f, 0};
  Vec3 hips = kZero;
  Vec3 chest = kZero;
  Vec3 head = kZero;
  // Clear of the leg, so that a basket or a bag can hang from it.
  Vec3 leftHand{-0.31f, 0.69f, 0.04f};
  Vec3 rightHand{0.27f, 0.682f, 0.04f};
  // What the hands hold stays upright unless these turn it.
  Vec3 leftGrip = kZero;
  Vec3 rightGrip = kZero;
  Vec3 leftFoot{-0.1f, kAnkleY, 0};
  Vec3 rightFoot{0.1f, kAnkleY, 0};
  Vec3 leftToe{0, -7, 0};
  Vec3 rightToe{0, 7, 0};
  Expression face{};
  // The size of what the right hand has taken from a shelf.
  float parcel = 0;
};

Stance Mix(const Stance& from, const Stance& to, float t);

// A stance for every time within a clip.
using Choreography = std::function<Stance(float time)>;

struct StanceKey {
  float time;
  Stance stance;
};

// Eases through the keys.
Choreography Through(std::vector<StanceKey> keys);

// Gives the clip a track for every bone, sampled from the movement.
AnimationClip Bake(AnimationClip clip, const Choreography& movement);

}  // namespace dunholt::people
