// A rod on the pier: a stand, a chain of joints that bends, its line and float, and its camera.
#include "content/art/palette.h"
#include "content/minigames/fishing.h"
#include "content/scenes/store_plan.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/layers.h"
#include "minigames/fishing/fishing_manager.h"
#include "minigames/fishing/fishing_rod.h"
#include "minigames/fishing/fishing_spot.h"

namespace dunholt::fishing_art {
namespace {

using namespace palette;

// Both the clips and the model loop over this count, so they stay in step. A straight rod measures
// 0.42 + 6 * 0.36 = 2.58 from the start of the grip to the tip.
constexpr int kJoints = 6;
constexpr float kJointLength = 0.36f;
constexpr float kGripLength = 0.42f;
constexpr float kStandHeight = 0.85f;
// A positive pitch points the rod down, so this raises it by 36 degrees. With the stand's 0.85, a
// straight rod's tip rests about 2.37 above the ground.
constexpr float kRestPitch = -36;
constexpr char kGrip[] = "Grip";
// A timed event of the clips, named after the sound that it plays.
constexpr const char* kSounds[] = {"Throw_item", "Fish_bite", "Fish_caught"};

// The name links the clips to the model: MakeRig names its tracks with it and AddBlank its
// objects. If the two differed, the clip would not find its joint.
std::string JointName(int index) { return "Joint_" + std::to_string(index); }

void Stand(MeshBuilder& m, const RodColors& colors) {
  m.Box({0, 0.04f, 0}, {0.44f, 0.08f, 0.44f}, kWalnut, 0.02f);
  m.Box({0, 0.4f, 0}, {0.13f, 0.72f, 0.13f}, kOak);
  // The band in the rod's colour is slightly wider than the post, 0.15 against 0.13, so it shows
  // around it.
  m.Box({0, 0.6f, 0}, {0.15f, 0.12f, 0.15f}, colors.blank);
  m.Mirrored([&] {
    m.Box({0.06f, kStandHeight - 0.03f, 0}, {0.025f, 0.18f, 0.1f}, Glossy(kSteel));
  });
}

// The parts of a rod lie along +z.
void Grip(MeshBuilder& m, const RodColors& colors) {
  m.Tube({0, 0, -0.3f}, {0, 0, kGripLength}, 0.034f, colors.grip, 7);
  // The two rings are thicker than the handle and overlap its ends, covering -0.32 to -0.27 and
  // 0.38 to 0.43, so the open ends of the tube stay hidden.
  for (const float z : {-0.32f, kGripLength - 0.04f}) {
    m.Tube({0, 0, z}, {0, 0, z + 0.05f}, 0.041f, Glossy(colors.trim), 7);
  }
  constexpr Vec3 kReel{0, 0.11f, 0.2f};
  m.Tube(kReel - kRight * 0.04f, kReel + kRight * 0.04f, 0.06f, kSnow, 8);
  m.Mirrored([&] {
    m.Tube(kReel + kRight * 0.035f, kReel + kRight * 0.05f, 0.085f, Glossy(colors.trim), 10);
  });
  // The crank and its knob stay outside Mirrored, since a reel has a handle on one side only.
  m.Pipe({kReel, kReel - kRight * 0.08f, kReel + Vec3(-0.08f, 0.04f, -0.07f)}, 0.01f, kSteel, 4);
  m.Sphere(kReel + Vec3(-0.1f, 0.04f, -0.07f), 0.026f, kCharcoal, 5);
}

void Joint(MeshBuilder& m, const RodColors& colors, int index) {
  // The radius falls from 0.026 at joint 0 to 0.011 at joint 5. It would drop below zero at index
  // 9, so raising kJoints past nine needs a gentler taper.
  const float radius = 0.026f - 0.003f * index;
  m.Tube(kZero, kForward * kJointLength, radius, Glossy(colors.blank), 5);
  // The collar runs from 0.32 to 0.37, just past the joint's end, and so covers the seam where the
  // next joint bends away.
  m.Tube(kForward * (kJointLength - 0.04f), kForward * (kJointLength + 0.01f), radius + 0.007f,
         colors.trim, 5);
}

void Float(MeshBuilder& m) {
  m.Lathe(kZero, {{0, -0.14f}, {0.12f, -0.06f}, {0.15f, 0.06f}}, Unlit(kSnow), 8);
  // This half starts at the point where the white one ends, radius 0.15 at height 0.06, so the
  // hull has no gap.
  m.Lathe(kZero, {{0.15f, 0.06f}, {0.12f, 0.17f}, {0, 0.23f}}, Unlit(kRed), 8);
  m.Cylinder({0, 0.2f, 0}, 0.022f, 0.22f, Unlit(kYellow), 4);
}

// How the rod is held at one moment: degrees down and to the right at the grip, and the degrees by
// which the whole blank bows down.
struct RodKey {
  float time, pitch, yaw, bow;
};

// Turns a few whole-rod poses into keys for every part. Track 0 is the grip and track 1 + i is
// joint i, the order set by the first clip in MakeRig.
void AddClip(Rig& rig, AnimationClip clip, std::initializer_list<RodKey> keys) {
  clip.tracks.resize(1 + kJoints);
  for (const RodKey& key : keys) {
    clip.tracks[0].keys.push_back({key.time, {.rotation = FromEuler({key.pitch, key.yaw, 0})}});
    // The shares are 1/21 to 6/21 and add up to 1, so the joints together bend by the full bow: 42
    // degrees become 2, 4, 6, 8, 10 and 12. The yaw is spread in the same way, on top of the turn
    // already made by the grip.
    for (int i = 0; i < kJoints; ++i) {
      // The thin end gives most.
      const float share = (i + 1.f) / (kJoints * (kJoints + 1) / 2);
      const Quat bend = FromEuler({key.bow * share, key.yaw * share, 0});
      clip.tracks[1 + i].keys.push_back({key.time, {.rotation = bend}});
    }
  }
  rig.Add(std::move(clip));
}

// The times follow the steps of a cast: the line leaves at 0.7 s, and the fish is out at 1.2 s.
Rig MakeRig() {
  using namespace rod_clips;
  Rig rig;
  // The first clip names the parts, in the order of the other clips' tracks.
  Rig::ClipWriter rest = rig.Add({.name = kReset, .length = 0.4f, .fade = 0.35f});
  rest.Turn(kGrip, {{0, kZero}});
  for (int i = 0; i < kJoints; ++i) rest.Turn(JointName(i), {{0, kZero}});

  // The blank bends back to -55 just before the line leaves and whips to 42 just after. The last
  // pose, pitch 5 and bow 9, is close to the first of the bite, so the two join smoothly.
  AddClip(rig, {.name = kCast, .length = 1.7f, .events = {{0.55f, kSounds[0]}}},
          {{0, 0, 0, 0},
           {0.45f, -48, 0, -22},
           {0.6f, -25, 0, -55},
           {0.78f, 12, 0, 42},
           {1, 6, 0, -12},
           {1.25f, 5, 0, 16},
           {1.7f, 5, 0, 9}});
  // The first and last keys are equal, so the loop repeats without a jump.
  AddClip(rig,
          {.name = kBite,
           .length = 0.9f,
           .loops = true,
           .fade = 0.05f,
           .events = {{0.02f, kSounds[1]}}},
          {{0, 5, 0, 12},
           {0.1f, 8, 0, 52},
           {0.25f, 5, 0, 18},
           {0.38f, 9, 0, 62},
           {0.6f, 5, 0, 10},
           {0.9f, 5, 0, 12}});
  // The keys run over kPullIndex instead of seconds: 0 holds the rod to the left, 0.5 in the
  // middle, 1 to the right.
  AddClip(rig, {.name = kPulling, .fade = 0.25f, .parameter = kPullIndex},
          {{0, -4, -16, 72}, {0.5f, -10, 0, 84}, {1, -16, 16, 100}});
  // Starts from the middle pose of the pulling clip, pitch -10 and bow 84. The bow peaks at 120
  // just before the fish is out and springs to -35 just after.
  AddClip(rig, {.name = kPullComplete, .length = 2, .events = {{1.2f, kSounds[2]}}},
          {{0, -10, 0, 84},
           {0.45f, 4, 0, 60},
           {1.1f, -34, 0, 120},
           {1.3f, -42, 0, -35},
           {1.55f, -26, 0, 18},
           {2, -12, 0, 0}});
  return rig;
}

// The id is part of the cache key, as in "Rod 3Grip", because the colours depend on it. Rods with
// the same id share their meshes.
MeshPtr PartMesh(int id, std::string_view part, const std::function<void(MeshBuilder&)>& model) {
  return CachedMesh("Rod " + std::to_string(id) + std::string(part), model);
}

// Returns the tip.
SceneObject& AddBlank(SceneObject& model, int id) {
  const RodColors& colors = ColorsOfRod(id);
  AddModel(model, "Stand", PartMesh(id, "Stand", [&](MeshBuilder& m) { Stand(m, colors); }));
  // The resting tilt sits on its own object because the clips set the grip's rotation. Their
  // angles are thus relative to the rest pose, and the reset clip only has to turn the parts to
  // zero.
  SceneObject& cradle = model.AddChild("Cradle", kUp * kStandHeight);
  cradle.SetLocalEuler({kRestPitch, 0, 0});
  SceneObject* part =
      &AddModel(cradle, kGrip, PartMesh(id, kGrip, [&](MeshBuilder& m) { Grip(m, colors); }))
           .Object();
  // Each joint is a child of the one before, so the bends add up towards the tip. The first is
  // offset by the length of the grip, the others by that of a joint.
  for (int i = 0; i < kJoints; ++i) {
    const MeshPtr mesh = PartMesh(id, JointName(i), [&](MeshBuilder& m) { Joint(m, colors, i); });
    part =
        &AddModel(*part, JointName(i), mesh, kForward * (i ? kJointLength : kGripLength)).Object();
  }

  // Built on first use and shared by all rods. It can be, since the clips hold only part names and
  // angles, nothing of a particular rod.
  static const auto rig = std::make_shared<const Rig>(MakeRig());
  auto& animator = model.Add<Animator>(rig);
  animator.signalled.Subscribe(
      animator, [](std::string_view sound) { AudioManager::Instance()->PlayOneShot(sound); });
  return part->AddChild("Tip", kForward * kJointLength);
}

FishingLine& AddLine(SceneObject& parent, SceneObject& tip) {
  // The line is not a child of the blank, so it does not turn with the joints; it follows the tip
  // through rodTip.
  SceneObject& object = parent.AddChild("Line");
  auto& thread = object.Add<LineRenderer>();
  thread.width = 0.012f;
  thread.color = kSnow;
  auto& line = object.Add<FishingLine>();
  line.rodTip = tip;
  line.curvePoints = 18;
  line.maxHeight = 1.1f;
  line.sagFactor = 1.3f;
  return line;
}

// It stands to the left of the rod, and looks past it at the float.
SceneObject& AddCamera(SceneObject& parent) {
  SceneObject& eye = parent.AddChild("FishingCamera", {-0.75f, 1.75f, -1.5f});
  eye.SetLocalEuler({12, 0, 0});
  // Switched off before the camera is added, so that building a rod does not take over the view.
  eye.Off();
  eye.Add<VirtualCamera>().fieldOfView = 58;
  return eye;
}

}  // namespace

FishingRod& BuildRod(SceneObject& object, int id) {
  // The half turn makes the rod's +z point along the object's -z. Whatever faces the water goes
  // under this child.
  SceneObject& seaward = object.AddChild("Seaward", kZero, 180);
  SceneObject& model = seaward.AddChild("Model");
  model.Add<Outline>();
  AddShadow(seaward, {0.5f, 0.5f}, 0.2f);

  auto& rod = object.Add<FishingRod>();
  rod.id = id;
  rod.rope = AddLine(seaward, AddBlank(model, id));
  rod.fishingBuoy = AddModel(seaward, "Float", CachedMesh(Float)).Object();
  // The x of -0.75 equals the camera's, which puts the mark straight ahead of it. The height is
  // local, so it meets the water only if the rod's object stands at y = 0.
  rod.fishingWaterPoint = seaward.AddChild("WaterMark", {-0.75f, plan::kWaterLevel, 8});
  rod.fishingCam = AddCamera(seaward);

  object.layer = layers::kTappable;
  // The box is on the unturned object, so its offset of -0.4 in z leans towards the water. It
  // spans 0 to 2.2 in height.
  object.Add<BoxCollider>(Vec3(0.8f, 2.2f, 1.4f), Vec3(0, 1.1f, -0.4f));
  object.Add<FishingRodRaycast>().fishingRod = rod;
  return rod;
}

}  // namespace dunholt::fishing_art
