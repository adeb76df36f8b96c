// The shoplifters of the pool "NPC", and the money that one drops when he is caught.
#include "content/art/palette.h"
#include "content/kit/kit.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/staff/incidents.h"
#include "content/staff/staff_kit.h"
#include "customers/npc/npc_manager.h"
#include "engine/core/strings.h"
#include "engine/data/record.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/templates.h"
#include "framework/layers.h"
#include "staff/lifting/dollar_lifting_raycast.h"
#include "staff/lifting/lifting_states.h"

namespace dunholt {
namespace {

using namespace kit;

// Joined with a thief's own name to find his body: the thief "Thief_3" loads "Thief
// Models/Thief_3".
constexpr char kModelFolder[] = "Thief Models";
// The guard must be able to catch up.
constexpr float kPace = 1.3f;
constexpr Vec3 kLootSize{0.46f, 0.16f, 0.4f};

// Numbers run from 1 to kThiefCount. Both template families and the spawner take their names from
// here, so each thief has a model of the same name.
std::vector<std::string> ThiefNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= people::kThiefCount; ++n) names.push_back(fmt::format("Thief_{}", n));
  return names;
}

// The number at the end of the name chooses the look: "Thief_3" splits at '_' and gives 3. The
// name must end in a number, because the parsed value is dereferenced.
void BuildThiefModel(SceneObject& model) {
  const people::Shopper body =
      people::AddShopper(model, people::ThiefLook(*ParseInt(Split(model.name, '_').back())));
  body.note.Off();
  body.card.Off();
  staffing::AddAimOutline(model);
  // Fetched, not added: the display must be on the model by now, so this has to stay below the
  // calls that furnish it.
  ObjectRaycastDisplay& display = *model.Get<ObjectRaycastDisplay>();
  display.haveProduct = body.fullBasket;
  display.empty = body.emptyBasket;
}

UiLifting& AddAlertMarker(SceneObject& root) {
  SceneObject& holder = root.AddChild("Alert");
  holder.Off();
  auto& marker = holder.Add<UiLifting>();
  const Element disc = Stack(Swatch(theme::kRed, 96, 96, 48).Border(6, kWhite),
                             Picture(Icon::Alert, 64).Tint(kWhite));
  // It shows through shelves.
  AddInWorld(holder, disc.Fading().Bind(marker.canvasGroup),
             {.position = people::kOverHead + kUp * 0.1f,
              .metresPerUnit = 0.0045f,
              .faceCamera = true,
              .onTop = true,
              .drawDistance = 40,
              .overFigure = true});
  return marker;
}

void BuildThief(SceneObject& root) {
  NavAgent& agent = staffing::AddLegs(root, fmt::format("{}/{}", kModelFolder, root.name), kPace);
  // He turns for the next waypoint this far from the last.
  agent.stoppingDistance = 0.35f;
  auto& thief = root.Add<LiftingManager>();
  thief.agent = agent;
  thief.capsuleCollider = staffing::AddTapCapsule(root);
  root.Add<LiftingRaycast>().liftingManager = thief;

  thief.AddState<LiftingNoneState>("None");
  thief.AddState<LiftingGoToMarketState>("GoToMarket");
  // AddState returns the new state, so this one is handed the alert marker, which is built
  // switched off.
  thief.AddState<LiftingLiftingState>("Lifting").uiLifting = AddAlertMarker(root);
  thief.AddState<LiftingRunState>("Run");
  thief.AddState<LiftingArrestedState>("Arrested");
  thief.AddState<LiftingExitMarketState>("ExitMarket");
}

void Note(MeshBuilder& m) {
  using namespace palette;
  m.Box({0, 0.006f, 0}, {0.32f, 0.012f, 0.16f}, kGreen);
  // The print lies 1.5 mm above the note's top at 0.012, or the two surfaces would flicker. The
  // turn by -90 degrees makes it face up.
  m.Turned({0, 0.0135f, 0}, {-90, 0, 0}, [&] {
    m.Label(kZero, {0.27f, 0.12f}, "$", kForest, kMint);
  });
}

void Coin(MeshBuilder& m) {
  using namespace palette;
  m.Cylinder(kZero, 0.1f, 0.028f, Glossy(kOrange), 12);
  m.Turned({0, 0.029f, 0}, {-90, 0, 0}, [&] {
    m.Disc(kZero, 0.082f, kYellow, 12);
    m.Label({0, 0, 0.001f}, {0.11f, 0.11f}, "M", kOrange.Darker(0.2f), kYellow);
  });
}

void BuildLoot(SceneObject& root) {
  root.layer = layers::kTappable;
  root.Add<RigidBody>().frozenRotation = {.x = true, .z = true};
  root.Add<BoxCollider>(kLootSize);
  auto& loot = root.Add<DollarLiftingRaycast>();

  // The box collider is centred on the root, so the heap starts half its height lower, at -0.08,
  // where the collider's bottom is.
  SceneObject& heap = root.AddChild("Heap", -kUp * kLootSize.y / 2.f);
  heap.Add<Outline>().onTop = false;
  for (int i = 0; i < 5; ++i) {
    // Each note is turned 137 degrees further than the last and pushed 6 cm out that way, so no
    // two lie alike: 0, 137, 274, 51 and 188 degrees. Each lies 16 mm higher, which clears the 12
    // mm of the note below.
    const Quat turn = FromYaw(i * 137.f);
    const Vec3 place = turn * kForward * 0.06f + kUp * (0.016f * i);
    loot.cash.push_back(AddModel(heap, "Note", CachedMesh(Note), place, i * 137.f).Object());
  }
  // The first two coins lie 0.21 apart, just more than two radii of 0.1. The third overlaps both,
  // so it is raised by 0.03, over their thickness of 0.028.
  for (const Vec3 place : {Vec3{-0.1f, 0, -0.04f}, Vec3{0.11f, 0, -0.03f}, Vec3{0, 0.03f, 0.06f}}) {
    loot.mcoin.push_back(AddModel(heap, "Coin", CachedMesh(Coin), place).Object());
  }
  loot.particle = root.AddChild("Sparkles").Add<ParticleEmitter>(ParticleStyle::Sparkles());
}

const TemplateFamily kThieves(LiftingManager::kPool, ThiefNames, BuildThief);
const TemplateFamily kThiefModels(kModelFolder, ThiefNames, BuildThiefModel);
const Template kLoot(fmt::format("{}/{}", DollarLiftingRaycast::kPool,
                                 DollarLiftingRaycast::kTemplate),
                     BuildLoot);

}  // namespace

// Gives the spawner its shoplifting settings and the names of the thieves' templates, the same
// ones that are registered above.
void InviteThieves(NpcManager& spawner) {
  spawner.configLifting = LoadTuning<ConfigLifting>("config_lifting.json");
  spawner.thiefTemplates = ThiefNames();
}

}  // namespace dunholt
