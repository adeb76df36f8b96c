// The people of the street, the loudspeaker that they dance to, and the plane.
#include <algorithm>
#include <span>

#include "content/art/palette.h"
#include "content/kit/claim_button.h"
#include "content/kit/kit.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/people/props.h"
#include "content/scenes/store_plan.h"
#include "content/sounds/sounds.h"
#include "content/town/town.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls.h"
#include "framework/layers.h"
#include "framework/object_display_loader.h"
#include "staff/ambience/bot.h"
#include "staff/ambience/speaker.h"
#include "staff/ambience/spline_controller.h"

namespace dunholt {
namespace {

using namespace kit;

// Joins two halves: BuildWalker's loader asks for a path in this folder, and kWalkerModels offers
// its models under it.
constexpr char kModelFolder[] = "Bot Models";
constexpr char kPlaneTemplate[] = "Street/Plane";
constexpr float kPlaneSpeed = 11;
constexpr Vec3 kSpeakerSize{0.62f, 1.25f, 0.48f};

std::vector<std::string> Dances() { return {"Dance_1", "Dance_2", "Dance_3"}; }

// Gives walkers, sitters, bystanders and dancers the same clips and the same six states. What sets
// one apart, such as isTalkingSit or another clip, is set by the caller on the Bot that is
// returned.
Bot& MakeBot(SceneObject& model) {
  auto& bot = model.Add<Bot>();
  bot.idleClip = "Idle_1";
  bot.moveClip = "Walk_1";
  bot.standsClip = "Stand_Talk";
  bot.sitsClip = "Sit_Talk";
  bot.dancesClip = Dances();

  SceneObject& states = model.AddChild("States");
  states.Add<BotIdle>();
  states.Add<BotMove>();
  states.Add<BotSit>();
  states.Add<BotStand>();
  states.Add<BotDance>();
  states.Add<BotPrepare>();
  return bot;
}

// Both families of walker templates take their names from here, so each walker has a model of the
// same name. Numbers start at 1 and end at kWalkerCount.
std::vector<std::string> WalkerNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= people::kWalkerCount; ++n) names.push_back(fmt::format("Bot_{}", n));
  return names;
}

// The walker itself is only a loader. For "Bot_3" it names "Bot Models/Bot_3", which
// BuildWalkerModel makes.
void BuildWalker(SceneObject& root) {
  root.Add<ObjectDisplayLoader>(fmt::format("{}/{}", kModelFolder, root.name));
}

void BuildWalkerModel(SceneObject& model) {
  // The look comes from the number after the last underscore: "Bot_3" gets look 3. The result of
  // parsing is used without a test, so every name from WalkerNames has to end in a number.
  people::AddPerson(model, people::WalkerLook(*ParseInt(Split(model.name, '_').back())));
  MakeBot(model);
}

// Somebody who stays in one place, and whom the player cannot walk through.
Bot& AddLocal(SceneObject& parent, std::string name, const plan::Spot& spot,
              const people::Look& look) {
  SceneObject& root = parent.AddChild(std::move(name));
  root.SetPosition(spot.position);
  root.SetRotation(spot.Rotation());
  root.layer = layers::kCharacter;
  // The capsule is centred at half its height, so it stands on the ground at the person's feet.
  root.Add<CapsuleCollider>(people::kRadius, people::kHeight, kUp * people::kHeight / 2.f);
  people::AddPerson(root, look);
  return MakeBot(root);
}

Bot& AddSitter(SceneObject& parent, plan::Spot bench, float sideways, const people::Look& look) {
  // The shift is along the bench's own right, so it works whichever way the bench faces. The spot
  // is a copy, and the plan is not changed.
  bench.position += bench.Rotation() * kRight * sideways;
  Bot& sitter = AddLocal(parent, "Sitter", bench, look);
  sitter.isTalkingSit = true;
  return sitter;
}

void AddLocals(SceneObject& street) {
  AddSitter(street, plan::kBenches[0], -0.38f, people::WalkerLook(1));
  AddSitter(street, plan::kBenches[0], 0.38f, people::WalkerLook(2));
  Bot& onBreak = AddSitter(street, plan::kBenches[2], 0.3f, people::WalkerLook(3));
  // AddSitter has left isTalkingSit on, and this replaces the talking clip, as nobody shares the
  // bench.
  onBreak.sitsClip = "Sit";
  // The hand is part of the person, so it can be looked up only after AddSitter has built the
  // figure, and the result is used without a test.
  AddModel(*onBreak.Object().Find("RightHand"), "Cup", people::CupMesh());

  // The three sitters have looks 1 to 3, so the bystanders go on from 4 and nobody among the
  // locals looks the same by number.
  int look = 4;
  for (const plan::Spot& spot : plan::kBystanders) {
    AddLocal(street, "Bystander", spot, people::WalkerLook(look++)).isTalkingStand = true;
  }
}

void SpeakerModel(MeshBuilder& m) {
  using namespace palette;
  constexpr float kFront = kSpeakerSize.z / 2;
  m.Box(kUp * kSpeakerSize.y / 2.f, kSpeakerSize, kPurple, 0.05f);
  m.Panel({0, 0.55f, kFront + 0.002f}, {0.5f, 0.94f}, kInk);
  m.Label({0, 1.11f, kFront + 0.003f}, {0.15f, 0.15f}, "🎶", kWhite, kButter);
  // Each pair is a height and a radius. The glowing ring is what remains visible of the first disc
  // behind the second, which has 85% of its radius; each disc is 3 mm in front of the last.
  for (const Vec2 cone : {Vec2{0.34f, 0.22f}, Vec2{0.8f, 0.16f}}) {
    const auto [height, radius] = std::pair(cone.x, cone.y);
    m.Disc({0, height, kFront + 0.005f}, radius, Unlit(kMint), 12);
    m.Disc({0, height, kFront + 0.008f}, radius * 0.85f, kCharcoal, 12);
    m.Disc({0, height, kFront + 0.011f}, radius * 0.33f, Glossy(kSilver), 8);
  }
  m.Pipe({{-0.17f, 1.24f, 0}, {-0.14f, 1.34f, 0}, {0.14f, 1.34f, 0}, {0.17f, 1.24f, 0}}, 0.02f,
         kCharcoal, 4);
  m.ShadeFoot();
}

// The root carries the collider, the tap handling, the music and the dancers, and the visible box
// is a child with the outline. The dancers hang on the speaker, so they are moved or hidden
// together with it.
void AddSpeaker(SceneObject& street) {
  SceneObject& root = plan::AddAt(street, "Speaker", plan::kSpeaker);
  root.layer = layers::kTappable;
  root.Add<BoxCollider>(kSpeakerSize, kUp * kSpeakerSize.y / 2.f);
  root.Add<SpeakerRayCast>();
  SceneObject& model = AddModel(root, "Model", CachedMesh(SpeakerModel)).Object();
  model.Add<Outline>();
  model.Add<ObjectRaycastDisplay>();
  AddShadow(root, {kSpeakerSize.x, kSpeakerSize.z});

  auto& source = root.Add<AudioSource>();
  source.clip = sounds::DanceMusic();
  // The music starts by itself as soon as the speaker is shown, and repeats.
  source.loop = source.playOnShown = source.spatial = true;
  // It has faded away before the delivery bay.
  source.minDistance = 1;
  source.maxDistance = 6;
  root.Add<Speaker>().musicSource = source;

  int look = 1;
  for (const plan::Spot& spot : plan::kDancers) {
    AddLocal(root, "Dancer", spot, people::DancerLook(look++)).isdance = true;
  }
  // Gets the same list of dances that MakeBot gives every Bot, so a clip chosen here is one the
  // dancers know.
  root.Add<MusicDance>().danceClips = Dances();
}

void BuildSpeakerPopup(SceneObject& root) {
  auto& popup = root.Add<PopupHireSpeaker>();
  // Two ways to the same offer: paying, with the price on the button read from the popup itself,
  // or a ticket or ad. The popup keeps hold of the free button through Bind.
  const Element buttons =
      Row(MainButton("Pay", Price(Currency::Mcoin, std::to_string(popup.kPrice)))
              .OnClick(popup, &PopupHireSpeaker::DancerByDollar),
          TicketOrAdButton("Free", Term("Free"))
              .Bind(popup.freeButton)
              .OnClick(popup, &PopupHireSpeaker::DancerByReward));
  Dialog(popup, Term("Speaker/Title"),
         Column(Portrait(Sprite("Portraits/Dancer"), 160), Label(Term("Speaker/Offer")), buttons),
         {.onClose = PopupHireSpeaker::Dismiss, .color = theme::kPurple, .icon = Emoji("🎶")});
}

// A small propeller plane, flying along +z.
void PlaneModel(MeshBuilder& m) {
  using namespace palette;
  // Lathe turns its profile about the y axis, so a quarter turn about x lays the body along z,
  // with the tail at -5 and the nose at 3.7. Both profiles have radius 1 at 2, where they meet
  // without a step.
  m.Turned(kZero, {90, 0, 0}, [&] {
    m.Lathe(kZero, {{0, -5}, {0.35f, -4.6f}, {1, -0.5f}, {1, 2}}, kSnow, 7);
    m.Lathe(kZero, {{1, 2}, {0.75f, 3.2f}, {0, 3.7f}}, kAccent, 7);
  });
  m.Box({0, 0.85f, 0.9f}, {1.2f, 0.7f, 1.6f}, Glossy(kSky));
  m.Box({0, -0.3f, 0.7f}, {11, 0.25f, 2}, kAccent);
  m.Box({0, 0.1f, -4.2f}, {4, 0.18f, 1.1f}, kAccent);
  m.Taper({0, 0.1f, -4.2f}, {0.2f, 1.5f}, {0.15f, 0.7f}, 1.8f, kBrand);
}

// The plane only follows the path it is given. Reaching the end calls Retire, so nothing else has
// to watch the flight.
void BuildPlane(SceneObject& root) {
  root.Add<MeshRenderer>(CachedMesh(PlaneModel));
  auto& follower = root.Add<SplineFollower>();
  follower.speed = kPlaneSpeed;
  follower.reachedEnd.Subscribe(root.Add<Plane>(), &Plane::Retire);
}

// Both ways along the same points.
std::array<std::vector<Vec3>, 2> ThereAndBack(std::span<const Vec3> points) {
  return {std::vector(points.begin(), points.end()), std::vector(points.rbegin(), points.rend())};
}

// Those who come the other way keep to one side.
void AddFootpaths(SplineController& traffic, std::span<const Vec3> points) {
  // The first way uses the points as they are, the second runs through them in reverse and 0.55
  // lower in z: a point at z = 3 becomes 2.45. The shift is along the scene's z, so it separates
  // the two only on paths that run mainly along x.
  Vec3 lane = kZero;
  for (const std::vector<Vec3>& way : ThereAndBack(points)) {
    SceneObject& path = traffic.Object().AddChild("Footpath");
    for (const Vec3& point : way) path.AddChild("Node", point + lane);
    traffic.road_Walk.push_back(path.Add<PathController>());
    lane.z -= 0.55f;
  }
}

// These templates are tied to the rest by name only: the pool name of SplineController, the model
// folder and kPlaneTemplate, which AddStreetLife also hands to the controller. Change a name in
// both places.
const TemplateFamily kWalkers(SplineController::kPool, WalkerNames, BuildWalker);
const TemplateFamily kWalkerModels(kModelFolder, WalkerNames, BuildWalkerModel);
const Template kPlane(kPlaneTemplate, BuildPlane);
const Template kSpeakerPopup("Popups/PopupSpeaker", BuildSpeakerPopup);

}  // namespace

// Only those who stay in place are built here. For walkers and planes the controller gets a limit,
// the paths and a template name. Each call of AddFootpaths adds two paths, so there are four in
// all, and the flight path is likewise given in both directions.
void AddStreetLife(SceneObject& scene) {
  SceneObject& street = scene.AddChild("StreetLife");
  auto& traffic = street.Add<SplineController>();
  traffic.maxBot = people::kWalkerCount;
  AddFootpaths(traffic, plan::kPavementPath);
  AddFootpaths(traffic, plan::kPromenadePath);
  traffic.planeTemplate = kPlaneTemplate;
  for (const auto& way : ThereAndBack(plan::kFlightPath)) traffic.planeSpline.emplace_back(way);

  AddLocals(street);
  AddSpeaker(street);
}

}  // namespace dunholt
