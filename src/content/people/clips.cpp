/*
 * Builds the one rig that people share: a skeleton plus named clips. A movement is a function from
 * seconds to a Stance, written either as a formula built on Sway and Pulse or as a few keys that
 * Through joins. Helpers then bake it as a loop, a one-off gesture, a gait or a renamed copy and
 * add it to the rig. Loops close because their formulas finish whole turns within the clip's
 * length, or because the last key repeats the first.
 */
#include "content/people/clips.h"

#include <cmath>

#include "content/people/stance.h"

namespace dunholt::people {
namespace {

// Looks that frown or gasp also set smile to 0, so that two mouths do not lie over each other. A
// positive browTilt goes with sorrow and fright, a negative one with anger.
constexpr Expression kBeaming{.eyes = 0.55f, .browLift = 0.012f, .smile = 1.35f};
constexpr Expression kPleased{.browLift = 0.006f, .smile = 1.1f};
constexpr Expression kGlum{.eyes = 0.8f, .browTilt = 18, .smile = 0, .frown = 1};
constexpr Expression kCross{
    .eyes = 0.75f, .browTilt = -22, .browLift = -0.006f, .smile = 0, .frown = 1.1f};
constexpr Expression kStartled{
    .eyes = 1.2f, .browTilt = 16, .browLift = 0.016f, .smile = 0, .gasp = 1.1f};
constexpr Expression kYawning{.eyes = 0.12f, .browTilt = 10, .smile = 0, .gasp = 1.2f};
constexpr Expression kIntent{.eyes = 0.8f, .smile = 0.6f};

constexpr Vec3 kLeftHip{-0.21f, 0.87f, 0.04f};
constexpr Vec3 kRightHip{0.21f, 0.87f, 0.04f};
// Carry and CarryIdle use the same points, so the box does not jump when its bearer stops.
constexpr Vec3 kLeftOnBox{-0.25f, 0.9f, 0.38f};
constexpr Vec3 kRightOnBox{0.25f, 0.9f, 0.38f};

// Swings between -1 and 1, once for each whole number of `turns`.
float Sway(float turns) { return std::sin(turns * 2 * kPi); }
// Rises from 0 to 1 and falls back, once for each whole number.
float Pulse(float turns) { return 0.5f - 0.5f * std::cos(turns * 2 * kPi); }

// Moves the trunk and takes the hands along.
void Shift(Stance& stance, Vec3 by) {
  // The feet are not moved, so they stay planted while the body sways or breathes above them.
  // Setting stance.shift alone would leave the hands behind.
  stance.shift += by;
  stance.leftHand += by;
  stance.rightHand += by;
}

// Adds breathing and a blink, so that nobody stands like a statue.
Choreography Alive(float length, Choreography movement) {
  // Only a whole number of breaths closes the loop; otherwise the trunk would jump at the wrap. A
  // 4 s clip gets round(1.6) = 2 breaths.
  const float breaths = std::max(std::round(length / 2.5f), 1.f);
  return [=](float time) {
    Stance stance = movement(time);
    const float breath = Pulse(time / length * breaths);
    Shift(stance, {0, -0.006f * breath, 0});
    stance.chest.x += 1.5f * breath;
    // The blink lasts 0.12 s, in a 5 s clip from 3.04 to 3.16 s, and overrides the eyes that the
    // movement chose.
    if (std::abs(time - length * 0.62f) < 0.06f) stance.face.eyes = 0.1f;
    return stance;
  };
}

struct Gait {
  float pace = 1.5f;
  // Seconds for a full cycle, which is a step with each foot.
  float length = 0.8f;
  // The share of the cycle that each foot is on the ground.
  float contact = 0.52f;
  float stepHeight = 0.09f;
  float armSwing = 0.2f;
};
constexpr Gait kStroll;
constexpr Gait kTrudge{.pace = 1.3f, .length = 0.84f, .stepHeight = 0.05f, .armSwing = 0.08f};
// With contact below one half, both feet are in the air twice per cycle, for 0.5 - 0.36 = 0.14 of
// it each time.
constexpr Gait kDash{.pace = 2.3f, .length = 0.66f, .contact = 0.36f, .stepHeight = 0.2f};

// On the ground the foot moves back at exactly the gait's pace.
void Step(const Gait& gait, float phase, Vec3& foot, Vec3& toe) {
  // Half the ground that passes while the foot is down. For kStroll this is 1.5 * 0.8 * 0.52 / 2 =
  // 0.312: the foot goes from 0.312 to -0.312 in 0.416 s, which is 1.5 a second, so it does not
  // slide.
  const float reach = gait.pace * gait.length * gait.contact / 2;
  const bool grounded = phase < gait.contact;
  const float t = grounded ? phase / gait.contact : InverseLerp(gait.contact, 1, phase);
  // On the ground the foot moves evenly from 1 to -1; in the air a cosine eases it back to 1. Both
  // parts meet at the same values, so it does not jump at lift-off or landing.
  const float ahead = grounded ? 1 - 2 * t : -std::cos(t * kPi);
  // The cube keeps the sign but stays small around the middle of the step, where the foot should
  // lie flat: 0.5 gives only 0.125.
  const float roll = ahead * ahead * ahead;
  // `foot` comes in at its standing place, of which only x is used. The ankle rises by up to 0.06
  // behind and 0.015 in front to make room for the tilt set below.
  foot = {foot.x * 0.9f, kAnkleY + (ahead < 0 ? -0.06f : 0.015f) * roll, reach * ahead};
  if (!grounded) foot.y += gait.stepHeight * std::sin(t * kPi);
  toe.x = (ahead < 0 ? -28 : -16) * roll;
}

// The base of the other gaits. At phase 0 the left foot lands, and the right one follows half a
// cycle later. Hips and chest turn against each other, and with the head the turns nearly cancel:
// 6 - 11 + 4 = -1.
Stance Striding(const Gait& gait, float time) {
  const float phase = Repeat(time / gait.length, 1);
  // 1 when the left foot is furthest ahead.
  const float lead = Sway(phase + 0.25f);
  Stance stance{.hips = {2, 6 * lead, 0},
                .chest = {2, -11 * lead, 1.5f * Sway(phase)},
                .head = {-3, 4 * lead, 0}};
  Step(gait, phase, stance.leftFoot, stance.leftToe);
  Step(gait, Repeat(phase + 0.5f, 1), stance.rightFoot, stance.rightToe);
  const auto hand = [&](float sign) {
    // Each hand moves against the foot on its own side: when the left foot is in front, lead is 1
    // and the left hand is at -armSwing.
    const float swing = gait.armSwing * lead * sign;
    // The squared term lifts the hand at both ends of the swing and the linear one lifts it more
    // in front: a swing of 0.2 gives 0.715 + 0.052 + 0.024 = 0.791, and -0.2 gives 0.743.
    return Vec3(sign * 0.28f, 0.715f + 1.3f * swing * swing + 0.12f * swing, 0.04f + swing);
  };
  stance.leftHand = hand(-1);
  stance.rightHand = hand(1);
  // Comes after the hands are set, since Shift adds to them. The trunk leans over the foot that
  // bears the weight and bobs twice per cycle: lowest (-0.045) at phase 0 and 0.5 with the feet
  // furthest apart, highest (-0.005) when the legs pass each other.
  Shift(stance, {-0.012f * Sway(phase), -0.045f + 0.04f * Pulse(2 * phase), 0});
  return stance;
}

// Keeps the feet, the turns and the sideways sway of Striding and replaces the height, the lean,
// the arms and the face. The head tilts back by as much as the hips lean forward.
Stance Running(float time) {
  Stance stance = Striding(kDash, time);
  const float lead = Sway(time / kDash.length + 0.25f);
  // A runner is lowest in mid-step and highest in flight, the reverse of walking. The offset of
  // 0.15 times this: the dip comes at phase 0.175, about halfway through the left foot's 0.36 on
  // the ground, and the top at 0.425, when both feet are off it.
  stance.shift.y = -0.02f - 0.045f * Pulse(2 * time / kDash.length + 0.15f);
  stance.hips.x = 9;
  stance.head.x = -9;
  stance.leftHand = {-0.26f, 0.93f - 0.08f * lead, 0.17f - 0.2f * lead};
  stance.rightHand = {0.26f, 0.93f + 0.08f * lead, 0.17f + 0.2f * lead};
  stance.rightGrip = {35, 0, -15};
  stance.face = kCross;
  return stance;
}

class ClipBook {
 public:
  // Good for a single call, since it moves the rig out. An alias copies a clip that its own method
  // added earlier, so the order inside a group matters.
  Rig Write() {
    Idles();
    Gaits();
    Waits();
    Picks();
    Payments();
    Reactions();
    CashierWork();
    ManualWork();
    Arrests();
    Pastimes();
    Dances();
    return std::move(rig_);
  }

 private:
  // `movement` must be back at its start after `length`, because the clip repeats from there.
  // Loops longer than 2 s also breathe and blink; Scare, at exactly 2 s, is baked as it is.
  void Loop(std::string name, float length, Choreography movement,
            std::vector<ClipEvent> events = {}) {
    rig_.Add(Bake({.name = std::move(name),
                   .length = length,
                   .loops = true,
                   .fade = 0.25f,
                   .events = std::move(events)},
                  length > 2 ? Alive(length, std::move(movement)) : movement));
  }

  // From the first key's stance through the others and back to it.
  void Cycle(std::string name, float length, std::vector<StanceKey> keys,
             std::vector<ClipEvent> events = {}) {
    // `keys` must not be empty. One key is enough for a still pose, as in CarryIdle, where
    // breathing is then the only movement.
    keys.push_back({length, keys.front().stance});
    Loop(std::move(name), length, Through(std::move(keys)), std::move(events));
  }

  // From standing through the keys and back to standing.
  void Gesture(std::string name, float length, std::vector<StanceKey> keys,
               std::vector<ClipEvent> events = {}) {
    // A first key at 0 replaces the standing start, which lets Cash_Back begin with the hand held
    // out.
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, {}});
    // The empty stance is also the first key of Idle_1, the next clip, so the two join without a
    // jump.
    keys.push_back({length, {}});
    rig_.Add(Bake(
        {.name = std::move(name), .length = length, .next = "Idle_1", .events = std::move(events)},
        Through(std::move(keys))));
  }

  void Walk(std::string name, const Gait& gait, const Choreography& movement,
            std::string whenStill = "Idle_1") {
    // The loop lasts one gait cycle and carries the gait's pace, so `movement` has to be built on
    // the same gait, or the feet would slide.
    rig_.Add(Bake({.name = std::move(name),
                   .length = gait.length,
                   .loops = true,
                   .fade = 0.2f,
                   .pace = gait.pace,
                   .whenStill = std::move(whenStill)},
                  movement));
  }

  // The same movement under another trigger.
  void Alias(std::string name, std::string_view original, std::vector<ClipEvent> events = {}) {
    // `original` must already be in the rig, because the result of Find is dereferenced at once.
    // Pace and whenStill carry over, so Stuff settles into CarryIdle as Carry does, but the
    // original's events are replaced, by none unless some are given.
    AnimationClip clip = *rig_.Find(original);
    clip.name = std::move(name);
    clip.events = std::move(events);
    rig_.Add(std::move(clip));
  }

  void Idles() {
    Cycle("Idle_1", 5,
          {{0, {}},
           {1.5f, {.shift = {0.014f, -0.01f, 0}, .hips = {0, 0, 1.5f}, .head = {0, 7, -3}}},
           {3.4f, {.shift = {-0.012f, -0.01f, 0}, .hips = {0, 0, -1.5f}, .head = {2, -6, 3}}}});
    Alias("None", "Idle_1");
    // The 5 is the length of Idle_1, which puts the event at the end; change both together.
    Alias("Idle", "Idle_1", {{5, "ChangeAnimation"}});

    // The chest follows the head by a third, so a look of 32 turns it by about 10.7. Each look is
    // keyed twice, 0.8 s apart, to let it rest on that side.
    const auto akimbo = [](float look) {
      return Stance{.chest = {-3, look / 3, 0},
                    .head = {0, look, 0},
                    .leftHand = kLeftHip,
                    .rightHand = kRightHip};
    };
    Cycle("Idle_2", 4,
          {{0, akimbo(0)},
           {0.7f, akimbo(32)},
           {1.5f, akimbo(32)},
           {2.4f, akimbo(-32)},
           {3.2f, akimbo(-32)}},
          {{4, "ChangeAnimation"}});

    const Stance stretch{.chest = {-9, 0, 0},
                         .head = {-14, 0, 0},
                         .leftHand = {-0.42f, 1.62f, -0.02f},
                         .rightHand = {0.42f, 1.62f, -0.02f},
                         .face = kYawning};
    // Used on the way up and down, so that the hands pass in front of the body.
    const Stance rising{.leftHand = {-0.32f, 1.15f, 0.25f}, .rightHand = {0.32f, 1.15f, 0.25f}};
    Cycle("Boring", 4,
          {{0, {}},
           {0.5f, rising},
           {1.1f, stretch},
           {2, stretch},
           {2.5f, rising},
           {3.1f, {.chest = {7, 0, 0}, .head = {10, 0, 0}, .face = kIntent}}},
          {{4, "ChangeAnimation"}});
    Cycle("CarryIdle", 2.5f,
          {{0,
            {.chest = {-3, 0, 0},
             .head = {6, 0, 0},
             .leftHand = kLeftOnBox,
             .rightHand = kRightOnBox}}});
  }

  void Gaits() {
    Walk("Walk", kStroll, [](float time) { return Striding(kStroll, time); });
    for (const char* name : {"Walk_1", "Cashier_Walk", "CV_Walk_Normal"}) Alias(name, "Walk");
    Walk("Walk_2", kTrudge, [](float time) {
      Stance stance = Striding(kTrudge, time);
      stance.chest.x = 8;
      stance.head.x = 9;
      stance.face = kGlum;
      return stance;
    });
    Alias("CV_Walk_Passive", "Walk_2");
    Walk("Walk_Hold_Bag", kStroll, [](float time) {
      Stance stance = Striding(kStroll, time);
      const float phase = time / kStroll.length;
      // Striding has already applied its shift, so a hand that is set afresh has to add it again.
      // This one swings by 0.04 instead of 0.2.
      stance.leftHand = stance.shift + Vec3(-0.33f, 0.75f, 0.04f - 0.04f * Sway(phase + 0.25f));
      stance.leftGrip = {6 * Sway(phase + 0.1f), 0, -3};
      return stance;
    });
    const auto carrying = [](float time) {
      Stance stance = Striding(kStroll, time);
      // The chest turns back by what the hips turn, so that the box keeps pointing forward.
      stance.chest = {-5, -stance.hips.y, 0};
      stance.head = {4, 0, 0};
      stance.leftHand = kLeftOnBox + stance.shift;
      stance.rightHand = kRightOnBox + stance.shift;
      return stance;
    };
    Walk("Carry", kStroll, carrying, "CarryIdle");
    Alias("Stuff", "Carry");
    Walk("Run", kDash, Running);
    Walk("RunFirer", kDash, [](float time) {
      Stance stance = Running(time);
      const float flail = 0.08f * Sway(time / kDash.length);
      stance.leftHand = {-0.38f + flail, 1.55f, 0.15f};
      stance.rightHand = {0.38f + flail, 1.55f, 0.15f};
      stance.face = kStartled;
      return stance;
    });
  }

  // The left hand holds the basket throughout.
  void Waits() {
    // Each loop below is 4 s long, so the event falls at its end. A loop of another length would
    // need its own.
    const ClipEvent change{4, "WaitingAnimSwitch"};
    const Stance left{.shift = {-0.02f, -0.012f, 0}, .chest = {0, -8, 2}, .head = {0, -28, 0}};
    const Stance right{.shift = {0.02f, -0.012f, 0}, .chest = {0, 8, -2}, .head = {-4, 24, 0}};
    Cycle("Waiting_Hold_Cart", 4,
          {{0, {}}, {0.8f, left}, {1.5f, left}, {2.5f, right}, {3.2f, right}}, {change});

    const Stance reading{.chest = {4, 0, 0},
                         .head = {20, 6, 0},
                         .rightHand = {0.09f, 1.08f, 0.3f},
                         .rightGrip = {38, 10, 0},
                         .face = kIntent};
    Stance amused = reading;
    amused.head = {14, 6, 6};
    amused.face = kBeaming;
    Cycle("Waiting_Phone", 4,
          {{0, {}}, {0.6f, reading}, {2, reading}, {2.4f, amused}, {3.3f, reading}},
          {{0.15f, "ActivePhone"}, {3.85f, "InactivePhone"}, change});

    Loop("Waiting_Custom_1", 4,
         [](float time) {
           // Two taps a second make 8 in the loop, a whole number as the wrap needs. One value
           // drives the foot, the toes and the nod, which keeps them in time.
           const float tap = Pulse(time * 2);
           return Stance{.shift = {-0.025f, -0.014f, 0},
                         .hips = {0, 0, -3},
                         .chest = {0, 0, 4},
                         .head = {-4 + 3 * tap, 10 * Sway(time / 4), -4},
                         .rightHand = kRightHip,
                         .rightFoot = {0.14f, kAnkleY + 0.02f * tap, 0.09f},
                         .rightToe = {-22 * tap, 20, 0},
                         .face = kIntent};
         },
         {change});

    const Stance watch{.head = {22, 4, 0},
                       .rightHand = {-0.02f, 1.1f, 0.28f},
                       .face = {.browLift = 0.012f, .smile = 0, .gasp = 0.5f}};
    const Stance peering{.shift = {0.04f, -0.01f, 0}, .chest = {3, 0, -9}, .head = {-6, 10, -6}};
    Cycle("Waiting_Custom_2", 4,
          {{0, {}}, {0.6f, watch}, {1.7f, watch}, {2.5f, peering}, {3.3f, peering}}, {change});

    const Stance yawn{.head = {-12, 0, 0}, .rightHand = {0.03f, 1.38f, 0.27f}, .face = kYawning};
    Cycle("Waiting_Tired", 4,
          {{0, {}},
           {0.8f, yawn},
           {1.9f, yawn},
           {2.9f, {.chest = {8, 0, 0}, .head = {12, 0, 0}, .face = kGlum}}},
          {change});
  }

  // The course that all the picks share; callers give only the reach. The parcel appears between
  // 0.38 and 0.48 s, with the hand at the shelf, and goes between 0.88 and 0.97 s, as the hand
  // dips by 0.06. The events at 0.45 and 0.95 s fall inside these spans, so they have to move
  // along with the keys.
  void Pick(std::string name, Stance reaching) {
    Stance holding = reaching;
    holding.parcel = 1;
    const Stance stowing{.chest = {8, -24, 0},
                         .head = {20, -14, 0},
                         .leftHand = {-0.3f, 0.8f, 0.2f},
                         .rightHand = {-0.16f, 0.88f, 0.3f},
                         .face = kPleased,
                         .parcel = 1};
    Stance stowed = stowing;
    stowed.rightHand.y -= 0.06f;
    stowed.parcel = 0;
    Gesture(std::move(name), 1.2f,
            {{0.38f, reaching}, {0.48f, holding}, {0.88f, stowing}, {0.97f, stowed}},
            {{0.45f, "PickItemInHand"}, {0.95f, "DropItemInBag"}});
  }

  void Picks() {
    Pick("Pick_High", {.shift = {0, 0.045f, 0.04f},
                       .chest = {0, -14, 6},
                       .head = {-18, 10, 0},
                       .leftHand = {-0.33f, 0.74f, 0.02f},
                       .rightHand = {0.24f, 1.58f, 0.48f},
                       .leftFoot = {-0.1f, 0.135f, 0.01f},
                       .rightFoot = {0.1f, 0.135f, 0.01f},
                       .leftToe = {26, -7, 0},
                       .rightToe = {26, 7, 0}});
    Pick("Pick_Mid_1", {.shift = {0, -0.012f, 0.03f},
                        .chest = {7, -18, 0},
                        .head = {0, 14, 0},
                        .rightHand = {0.1f, 1.16f, 0.6f}});
    Pick("Pick_Mid_Low", {.shift = {0, -0.09f, -0.06f},
                          .hips = {16, 0, 0},
                          .chest = {14, -16, 0},
                          .head = {-8, 12, 0},
                          .leftHand = {-0.34f, 0.62f, 0.1f},
                          .rightHand = {0.1f, 0.76f, 0.6f}});
    // Lowering the trunk by 0.38 through shift takes neither hands nor feet along, so the hands
    // are given at their final heights and the legs have to fold.
    Pick("Pick_Bottom", {.shift = {0, -0.38f, -0.14f},
                         .hips = {24, 0, 0},
                         .chest = {16, -14, 0},
                         .head = {-12, 10, 0},
                         .leftHand = {-0.37f, 0.42f, 0.1f},
                         .rightHand = {0.1f, 0.36f, 0.58f},
                         .leftToe = {0, -16, 0},
                         .rightToe = {0, 16, 0}});
    Pick("Pick_Low_Fridge", {.shift = {0, -0.02f, -0.03f},
                             .hips = {26, 0, 0},
                             .chest = {20, -14, 0},
                             .head = {-6, 8, 0},
                             .leftHand = {-0.35f, 0.68f, 0.12f},
                             .rightHand = {0.1f, 0.68f, 0.62f},
                             .leftFoot = {-0.1f, 0.15f, -0.24f},
                             .leftToe = {38, -7, 0}});
  }

  void Payments() {
    const Stance pocket{
        .chest = {4, 10, 0}, .head = {14, 14, 0}, .rightHand = {0.23f, 0.82f, 0.06f}};
    const Stance offering{.chest = {5, -12, 0},
                          .head = {-3, 11, 4},
                          .rightHand = {0.21f, 1.14f, 0.5f},
                          .face = kPleased};
    // Baked directly, because Gesture would add a return to standing. The clip stops in
    // `offering`, where Cash_Back starts, so any wait can lie between the two.
    rig_.Add(Bake({.name = "Cash_Start", .length = 0.55f},
                  Through({{0, {}}, {0.15f, pocket}, {0.55f, offering}})));
    Gesture("Cash_Back", 0.6f, {{0, offering}});
    const Stance taking{.shift = {0, -0.01f, 0.03f},
                        .chest = {14, -16, 0},
                        .head = {10, 12, 0},
                        .rightHand = {0.1f, 1.08f, 0.62f}};
    Gesture("Payment_Take_Back", 1.5f, {{0.55f, taking}, {0.78f, taking}, {1.2f, pocket}},
            {{0.75f, "PaymentTakeBack"}});
  }

  void Reactions() {
    Gesture("Payment_Normal", 1.2f,
            {{0.3f, {.chest = {8, 0, 0}, .head = {14, 0, 0}, .face = kPleased}},
             {0.7f, {.head = {-3, 0, 5}, .face = kPleased}}});

    const Stance crouch{.shift = {0, -0.09f, 0},
                        .chest = {8, 0, 0},
                        .leftHand = {-0.3f, 0.98f, 0.24f},
                        .rightHand = {0.3f, 0.98f, 0.24f},
                        .face = kBeaming};
    // The feet are raised along with the trunk, since shift alone would only stretch the legs.
    const Stance leap{.shift = {0, 0.11f, 0},
                      .chest = {-6, 0, 0},
                      .head = {-8, 0, 0},
                      .leftHand = {-0.46f, 1.72f, 0.08f},
                      .rightHand = {0.46f, 1.72f, 0.08f},
                      .leftFoot = {-0.11f, 0.22f, -0.04f},
                      .rightFoot = {0.11f, 0.22f, -0.04f},
                      .leftToe = {25, -7, 0},
                      .rightToe = {25, 7, 0},
                      .face = kBeaming};
    Gesture("Payment_Happy", 1.3f,
            {{0.2f, crouch}, {0.48f, leap}, {0.76f, crouch}, {1.05f, {.face = kBeaming}}});

    const auto refusing = [](float shake) {
      return Stance{.chest = {5, 0, 0},
                    .head = {4, shake, 0},
                    .leftHand = {-0.42f, 1.02f, 0.22f},
                    .rightHand = {0.42f, 1.02f, 0.22f},
                    .face = kCross};
    };
    Gesture("Payment_Sad", 1.8f,
            {{0.25f, refusing(20)},
             {0.5f, refusing(-20)},
             {0.75f, refusing(20)},
             {1, refusing(-14)},
             {1.45f, {.chest = {8, 0, 0}, .head = {12, 0, 0}, .face = kGlum}}});
    Alias("Cashier_Rejected", "Payment_Sad");
    Gesture("Wave", 1.6f,
            {{0.35f, Waving(1)}, {0.6f, Waving(-1)}, {0.85f, Waving(1)}, {1.1f, Waving(-1)}});
  }

  // `side` is 1 or -1 for the two ends of the wave. The hand is a little lower at the outer end,
  // 1.47 against 1.53, which makes an arc.
  static Stance Waving(float side) {
    return {.chest = {0, 0, 3},
            .head = {0, 0, 6},
            .rightHand = {0.44f + 0.09f * side, 1.5f - 0.03f * side, 0.14f},
            .face = kPleased};
  }

  void CashierWork() {
    // The right hand crosses the body from 0.38 to -0.1. The left one waits at -0.2 until x turns
    // negative and then gives way: at x = -0.18 it is at -0.38, so the hands stay 0.28 apart.
    const auto scanning = [](float x, float lift) {
      return Stance{.chest = {7, x * 40, 0},
                    .head = {14, x * 30, 0},
                    .leftHand = {std::min(x, 0.f) - 0.2f, 1.05f, 0.36f},
                    .rightHand = {x + 0.08f, 1.06f + lift, 0.42f}};
    };
    Cycle("Cashier_Working", 1,
          {{0, scanning(0.3f, 0)}, {0.3f, scanning(0.02f, 0.08f)}, {0.55f, scanning(-0.18f, 0)}});
    Cycle("Cashier_Hiring", 0.6f, {{0, Waving(1)}, {0.3f, Waving(-1)}});
  }

  void ManualWork() {
    Loop("Cleaning", 0.7f, [](float time) {
      // The 0.7 must match the loop's length. The upper hand moves by 0.02 and the lower one by
      // 0.1, so what they hold pivots near the top.
      const float sweep = Sway(time / 0.7f);
      return Stance{.shift = {0, -0.04f, -0.02f},
                    .hips = {8, 0, 0},
                    .chest = {10, 12 * sweep, 0},
                    .head = {12, 0, 0},
                    .leftHand = {-0.03f + 0.02f * sweep, 1.03f, 0.24f},
                    .rightHand = {0.05f + 0.1f * sweep, 0.79f, 0.36f},
                    .rightGrip = {-26, 0, 17 + 16 * sweep},
                    .leftFoot = {-0.14f, kAnkleY, 0.06f},
                    .rightFoot = {0.14f, kAnkleY, -0.06f},
                    .face = kIntent};
    });
    const Stance raised{.chest = {2, 10, 0},
                        .head = {10, -8, 0},
                        .leftHand = {-0.1f, 1, 0.42f},
                        .rightHand = {0.38f, 1.34f, 0.28f},
                        .rightGrip = {-25, 0, 0},
                        .face = kIntent};
    const Stance struck{.shift = {0, -0.03f, 0},
                        .chest = {12, -8, 0},
                        .head = {12, 6, 0},
                        .leftHand = {-0.1f, 1, 0.42f},
                        .rightHand = {0.12f, 1.05f, 0.36f},
                        .rightGrip = {75, -12, 0},
                        .face = kIntent};
    // The loop begins on the blow: 0.5 s to raise the arm, 0.14 s to strike and 0.16 s of rest.
    // The left hand has the same place in both stances and so keeps still.
    Cycle("Hammering", 0.8f, {{0, struck}, {0.5f, raised}, {0.64f, struck}});
  }

  void Arrests() {
    const Stance wound{.shift = {0, -0.03f, -0.03f},
                       .chest = {-8, 22, 0},
                       .head = {6, -20, 0},
                       .leftHand = {-0.2f, 1.1f, 0.36f},
                       .rightHand = {0.38f, 1.6f, -0.08f},
                       .rightGrip = {-55, 0, 0},
                       .face = kCross};
    const Stance swung{.shift = {0, -0.08f, 0.08f},
                       .hips = {8, 0, 0},
                       .chest = {12, -22, 0},
                       .head = {-12, 18, 0},
                       .leftHand = {-0.34f, 0.8f, -0.1f},
                       .rightHand = {0.06f, 1.12f, 0.62f},
                       .rightGrip = {70, 0, 0},
                       .leftFoot = {-0.1f, kAnkleY, 0.26f},
                       .face = kCross};
    Gesture("Slash", 1.8f, {{0.5f, wound}, {0.82f, wound}, {1, swung}, {1.3f, swung}});
    const Stance kicking{.shift = {-0.04f, -0.03f, 0},
                         .hips = {-14, 0, 0},
                         .head = {12, 0, 0},
                         .leftHand = {-0.4f, 1.05f, 0.15f},
                         .rightHand = {0.42f, 0.95f, -0.2f},
                         .rightFoot = {0.08f, 0.6f, 0.62f},
                         .rightToe = {-60, 0, 0},
                         .face = kCross};
    Gesture("Kick", 1,
            {{0.25f, {.chest = {8, 0, 0}, .rightFoot = {0.1f, 0.25f, -0.25f}, .face = kCross}},
             {0.45f, kicking},
             {0.6f, kicking}});

    Loop("Scare", 2, [](float time) {
      // Doubling and clamping the sine flattens its peaks, so the glance rests on each side for a
      // third of a second and moves quickly in between.
      const float glance = glm::clamp(2 * Sway(time), -1.f, 1.f);
      return Stance{.shift = {0, -0.07f, -0.02f},
                    .chest = {8, 10 * glance, 0},
                    .head = {-6, 32 * glance, 0},
                    .leftHand = {-0.3f, 0.9f, 0.2f},
                    .rightHand = {0.12f, 1.27f, 0.27f},
                    .face = kStartled};
    });
    // Caught: hands up and knees knocking.
    Loop("Pee", 0.6f, [](float time) {
      // Three shivers fit in 0.6 s. The toes turn as mirror images, so the knees go in and out
      // together, while the hands go up and down in turn.
      const float tremble = Sway(time / 0.2f);
      return Stance{.shift = {0.008f * tremble, -0.09f, -0.02f},
                    .chest = {5, 0, 0},
                    .head = {2, 3 * tremble, 0},
                    .leftHand = {-0.42f, 1.38f + 0.01f * tremble, 0.14f},
                    .rightHand = {0.42f, 1.38f - 0.01f * tremble, 0.14f},
                    .leftFoot = {-0.16f, kAnkleY, 0},
                    .rightFoot = {0.16f, kAnkleY, 0},
                    .leftToe = {0, 18 + 6 * tremble, 0},
                    .rightToe = {0, -18 - 6 * tremble, 0},
                    .face = kStartled};
    });
  }

  // Shift counts from standing, so it is the wanted hip height minus kHipY: 0.08 above a seat of
  // 0.45 puts the hips at 0.53. The feet are at 0.2, higher than on tiptoe in Pick_High, so they
  // hang and Sit_Talk can swing them.
  static Stance Seated() {
    return {.shift = {0, kSeatHeight + 0.08f - kHipY, -0.06f},
            .leftHand = {-0.15f, 0.65f, 0.2f},
            .rightHand = {0.15f, 0.65f, 0.2f},
            .leftFoot = {-0.11f, 0.2f, 0.27f},
            .rightFoot = {0.11f, 0.2f, 0.3f}};
  }

  // Says a few words with a gesture, then listens.
  static Stance Chatting(Stance stance, float time) {
    // The sine is positive for the first 3 s and clamped to 0 after that. The factor 2.5 makes
    // speech start and stop quickly: it is at full strength from about 0.4 to 2.6 s. The other
    // rates here also fit 6 s a whole number of times, such as 15 syllables, so a loop that uses
    // this must last 6 s or a multiple.
    const float speaking = Clamp01(2.5f * Sway(time / 6));
    const float syllable = speaking * Pulse(time * 2.5f);
    const Vec3 gesture =
        stance.shift + Vec3(0.3f + 0.06f * Sway(time), 1.03f + 0.04f * Sway(time * 1.5f), 0.32f);
    stance.rightHand = Lerp(stance.rightHand, gesture, speaking);
    stance.head = {4 * Sway(time * 5 / 6), 8 * Sway(time / 3), 4 * Sway(time / 6)};
    stance.face = {.browLift = 0.008f * speaking, .smile = 1 - syllable, .gasp = 0.75f * syllable};
    return stance;
  }

  void Pastimes() {
    Loop("Stand_Talk", 6, [](float time) { return Chatting({.leftHand = kLeftHip}, time); });
    Loop("Sit_Talk", 6, [](float time) {
      Stance stance = Chatting(Seated(), time);
      stance.leftFoot.z += 0.05f * Sway(time / 1.5f);
      stance.rightFoot.z -= 0.05f * Sway(time / 1.5f);
      return stance;
    });
    Stance resting = Seated();
    resting.rightHand = {0.17f, 0.84f, 0.3f};
    Stance sipping = Seated();
    sipping.head = {-8, 0, 0};
    sipping.rightHand = {0.07f, 1.12f, 0.19f};
    sipping.rightGrip = {-35, 0, 0};
    sipping.face = {.eyes = 0.15f, .browLift = 0.01f, .smile = 0.6f};
    Cycle("Sit", 3,
          {{0, resting}, {0.6f, resting}, {1.2f, sipping}, {1.8f, sipping}, {2.4f, resting}});

    const Stance lowered{.rightHand = {0.3f, 1, 0.26f}};
    const Stance puffing{.head = {-6, 0, 0},
                         .rightHand = {0.05f, 1.37f, 0.26f},
                         .face = {.eyes = 0.5f, .smile = 0, .gasp = 0.5f}};
    // Ends in the first stance of Smoking and goes on there, whereas Gesture would return to
    // standing.
    rig_.Add(Bake({.name = "StartSmoke", .length = 0.6f, .next = "Smoking"},
                  Through({{0, {}}, {0.6f, lowered}})));
    Cycle("Smoking", 3, {{0, lowered}, {0.7f, puffing}, {1.4f, puffing}, {2.1f, lowered}});
  }

  // `movement` is given the time in beats, two to a second.
  void Dance(std::string name, const Choreography& movement) {
    // Twelve seconds are 24 beats, which the dances' periods of 1, 2, 4 and 8 beats all divide.
    // The function below refers to `movement` without copying it, so it must not be used after
    // this call.
    rig_.Add(Bake({.name = std::move(name), .length = 12, .next = "Idle_1", .fade = 0.3f},
                  [&](float time) {
                    Stance stance = movement(time * 2);
                    stance.face = kBeaming;
                    Shift(stance, {0, -0.03f - 0.06f * Pulse(time * 2), 0});
                    return stance;
                  }));
  }

  void Dances() {
    Dance("Dance_1", [](float beat) {
      const float point = Pulse(beat / 2);
      const float side = 2 * point - 1;
      return Stance{.shift = {-0.06f * side, 0, 0},
                    .hips = {0, 0, -7 * side},
                    .chest = {0, 14 * side, 12 * side},
                    .head = {-14 * side, 16 * side, 0},
                    .leftHand = kLeftHip - kRight * 0.05f * side,
                    .rightHand = Lerp(Vec3(-0.08f, 0.85f, 0.3f), Vec3(0.48f, 1.7f, 0.16f), point),
                    .leftFoot = {-0.18f, kAnkleY, 0},
                    .rightFoot = {0.18f, kAnkleY, 0}};
    });
    Dance("Dance_2", [](float beat) {
      // The trunk moves over one foot and the other lifts: at 1 the left foot is up by 0.14, at -1
      // the right. The arms wave twice as fast.
      const float side = Sway(beat / 4);
      const float wave = Sway(beat / 2);
      return Stance{.shift = {0.1f * side, 0, 0},
                    .chest = {0, 0, -10 * wave},
                    .head = {-5, 0, -6 * wave},
                    .leftHand = {-0.38f + 0.1f * side + 0.2f * wave, 1.62f, 0.16f},
                    .rightHand = {0.38f + 0.1f * side + 0.2f * wave, 1.62f, 0.16f},
                    .leftFoot = {-0.15f, kAnkleY + 0.14f * std::max(side, 0.f), 0},
                    .rightFoot = {0.15f, kAnkleY + 0.14f * std::max(-side, 0.f), 0}};
    });
    Dance("Dance_3", [](float beat) {
      // Hips, chest and head turn by amounts that nearly cancel: 26 - 44 + 16 = -2. The trunk
      // sinks by 0.16 and rises again every 8 beats, and the hands need their own drop of 0.14
      // because the shift set here does not carry them.
      const float twist = Sway(beat);
      return Stance{.shift = {0, -0.16f * Pulse(beat / 8), -0.03f},
                    .hips = {6, 26 * twist, 0},
                    .chest = {4, -44 * twist, 0},
                    .head = {-8, 16 * twist, 0},
                    .leftHand = {-0.36f, 1.02f - 0.14f * Pulse(beat / 8), 0.22f - 0.15f * twist},
                    .rightHand = {0.36f, 1.02f - 0.14f * Pulse(beat / 8), 0.22f + 0.15f * twist},
                    .leftToe = {0, 28 * twist, 0},
                    .rightToe = {0, 28 * twist, 0}};
    });
  }

  Rig rig_{PersonBones()};
};

}  // namespace

// The rig is built at the first call, and C++ sees to it that this happens once even when threads
// call together. Later calls return the same constant rig.
std::shared_ptr<const Rig> PersonRig() {
  static const auto rig = std::make_shared<const Rig>(ClipBook().Write());
  return rig;
}

}  // namespace dunholt::people
