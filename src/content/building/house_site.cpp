/*
 * Sets up the house plot in the scene and hands its parts to the game code that runs them.
 * AddHouseSite creates the HouseBuilder first; the helpers then build objects under it or under
 * the common root, and their references are stored in its fields. Much of it starts switched off,
 * to be shown as the building goes on. What can be tapped goes through MakeTappable, whose raycast
 * component is then given its camera or manager. Labels are bound to fields of the builder and the
 * pickups, so they follow those values without further calls here.
 */
#include "content/building/house_site.h"

#include "building/house/house_builder.h"
#include "building/house/house_building_manager.h"
#include "building/house/house_material_reward.h"
#include "building/house/site_raycasts.h"
#include "content/building/house_cut_scene.h"
#include "content/building/house_furniture.h"
#include "content/building/house_plan.h"
#include "content/building/house_stages.h"
#include "content/building/material_models.h"
#include "content/building/site_models.h"
#include "content/building/while_shown.h"
#include "content/kit/kit.h"
#include "content/people/person.h"
#include "content/people/props.h"
#include "content/player/hud.h"
#include "content/town/scenery.h"
#include "engine/motion/tween_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"

namespace dunholt {
namespace {

using namespace house_art;
using namespace house_plan;
using namespace kit;
using town::AddScenery;
using town::AddZone;
using town::Over;

// Solid, outlined while it is aimed at, and standing on its origin.
template <class Raycast>
Raycast& MakeTappable(SceneObject& object, Vec3 size) {
  // The component comes back to the caller because what a tap needs differs: a close-up camera for
  // the board and the worker, the manager for a pickup.
  object.layer = layers::kTappable;
  town::MakeSolid(object, size);
  auto& raycast = object.Add<Raycast>();
  object.Add<Outline>();
  object.Add<ObjectRaycastDisplay>();
  return raycast;
}

// It leaves the subject left of its dialog, turned away by so little that the middle of the
// picture, where the aim is, still lies on the subject's right side.
VirtualCamera& AddCloseUp(SceneObject& subject, float distance, float height, float turnAway) {
  // The eye stands in front of the subject and is turned about 180 degrees to look back at it. As
  // a child it keeps that view wherever the subject is placed.
  SceneObject& eye = subject.AddChild("CloseUp", {0, height, distance}, 180 + turnAway);
  eye.Off();
  auto& camera = eye.Add<VirtualCamera>();
  camera.fieldOfView = 46;
  return camera;
}

SceneObject& AddBoard(SceneObject& parent) {
  SceneObject& board =
      AddScenery(parent, "HouseBoard", Brightened(SaleBoard), plan::kHouseBoard).Object();
  AddShadow(board, {kSaleBoardSize.x, 0.4f}, 0.2f);
  const Element notice =
      Column(Picture(Emoji("🏡"), 90),
             Title(Term("House/For sale")).FontSize(52).Ink(theme::kBadInk).OneLine())
          .Gap(0)
          .Width(270);
  // The scale turns the notice's 270 units of width into about 1.4 metres on the board.
  AddInWorld(board, notice,
             {.position = kSaleBoardFace, .metresPerUnit = 0.0052f, .drawDistance = 45});
  MakeTappable<HouseRentBoardRaycast>(board, kSaleBoardSize).cam =
      AddCloseUp(board, 3.8f, 1.5f, 12);
  return board;
}

// He hammers for as long as the scaffold stands.
SceneObject& AddWorker(SceneObject& parent, SceneObject& scaffold) {
  SceneObject& worker = plan::AddAt(parent, "Worker", plan::kHouseWorker);
  worker.Off();
  const people::Person body = people::AddPerson(worker.AddChild("Model"), people::BuilderLook());
  AddModel(body.rightHand, "Hammer", people::HammerMesh());
  // The callbacks live on the scaffold, not on the worker, so they hold a Ref and test it before
  // use in case the animator has gone.
  const auto play = [animator = Ref(body.animator)](const char* clip) {
    return [animator, clip] {
      if (animator) animator->SetTrigger(clip);
    };
  };
  // The first callback runs when the scaffold is shown, the second when it is hidden.
  scaffold.Add<WhileShown>(play("Hammering"), play("Idle_1"));
  MakeTappable<WorkerRaycast>(worker, {0.7f, 1.85f, 0.6f}).cam = AddCloseUp(worker, 2.9f, 1.1f, 6);
  return worker;
}

SceneObject& AddStorehouse(SceneObject& parent) {
  SceneObject& hut =
      AddScenery(parent, "Storehouse", Brightened(Storehouse), plan::kBuildingStorehouse).Object();
  // The hut starts hidden, and its sign and shadow are attached to it. AddHouseSite passes it to
  // the builder as the shop.
  hut.Off();
  AddShadow(hut, {kStorehouseSize.x, kStorehouseSize.z});
  AddInWorld(hut, SignBoard(Title(Term("House/Shop")).OneLine().Width(250)),
             {.position = kStorehouseSign, .metresPerUnit = 0.0068f, .drawDistance = 45});
  MakeTappable<StorehouseRaycast>(hut, kStorehouseSize);
  return hut;
}

void AddScaffold(HouseBuilder& site) {
  SceneObject& scaffold = AddScenery(site.Object(), "Scaffold", Brightened(Scaffold)).Object();
  scaffold.Off();
  // AddWorker needs this object too, and AddHouseSite reads it back from this field.
  site.construction = scaffold;
  const Element clock = Row(Picture(Icon::Clock, 44), Title().Bind(site.buildCoundownTxt));
  // The clock and bar hang on the scaffold, so they come and go with it. Their contents are bound
  // to the builder's own fields.
  AddInWorld(scaffold,
             Column(clock, Bar().Bind(site.progrerss))
                 .Name("Countdown")
                 .Width(240)
                 .Gap(4)
                 .Padding(18, 12)
                 .Ground(theme::kCream, 24),
             hud::ReadFromAfar(
                 {.position = {0, 3.4f, 6.4f}, .metresPerUnit = 0.009f, .drawDistance = 60}));
}

// Nothing may close a doorway, or hang over a window.
void KeepOpeningsClear(SceneObject& rooms) {
  constexpr float kBeforeDoor = 0.6f, kBeforeWindow = 0.2f;
  for (const Wall& wall : Walls()) {
    SceneObject& space = plan::AddAt(rooms, "Openings", wall.spot);
    const auto keep = [&](const char* tag, const Rect& hole, float depth) {
      // The zone reaches the same depth to both sides of the wall, so a doorway has 0.6 kept free
      // in the room and 0.6 beyond it.
      AddZone(space, tag, {{hole.min, -depth}, {hole.max, depth}});
    };
    for (const Rect& hole : wall.doorways) keep(tags::kWall, hole, kBeforeDoor);
    for (const Rect& hole : wall.windows) keep(tags::kGroundTrigger, hole, kBeforeWindow);
  }
}

void AddInterior(HouseBuilder& site) {
  SceneObject& rooms = site.Object().AddChild("Rooms");
  rooms.Off();
  for (const Room& room : kRooms) AddZone(rooms, room.tag, Over(room.area, kFloor, kCeiling));
  KeepOpeningsClear(rooms);
  // Room zones and opening zones share this one parent, so a single switch turns them all on or
  // off together.
  site.placeArea = rooms;
  // This trigger is a child of the plot and not of the rooms, so that it can be switched on its
  // own.
  site.inHouseTrigger = AddZone(site.Object(), tags::kHouse, Over(kInside, kFloor, kCeiling));
  site.inHouseTrigger->Off();

  SceneObject& fence = AddScenery(site.Object(), "SiteFence", Brightened(SiteFence)).Object();
  town::AddBoundary(fence, kSite);
  // Nothing happens when the fence appears. When it goes, the walkable mesh is rebuilt, because
  // the ground that it closed off has opened up.
  fence.Add<WhileShown>(nullptr, RebuildWalkableMesh);
  site.lockPlaceArea = fence;
}

void AddPickupModels(HouseMaterialReward& spot) {
  SceneObject& pallet = AddScenery(spot.Object(), "Pallet", Pallet).Object();
  AddShadow(pallet, {1, 1});
  spot.listMat = pallet;
  SceneObject& turntable = pallet.AddChild("Turntable", kUp * kPalletHeight);
  turntable.SetLocalScale(1.2f);
  const auto turn = [&turntable] {
    // One turn takes 8 seconds, 45 degrees a second. Linear easing keeps the speed even where one
    // loop runs into the next.
    return tween::Spin(turntable, kUp * 360.f, 8).Eased(Ease::Linear).Loops(kForever);
  };
  turntable.Add<TweenClip>(turn).playWhenShown = true;
  // Every material gets a model on the same turntable, all of them hidden. Each is listed with its
  // type, so that the one on offer can be found and shown.
  for (const HouseMaterialStat& material : BuildingHouseContainer::Shipped().materialsStat) {
    SceneObject& model =
        AddModel(turntable, material.matName, MaterialMesh(material.matType)).Object();
    model.Off();
    spot.mats.emplace_back(model.Add<MaterialObj>())->matType = material.matType;
  }
}

// Read from across the plot. It stands on the ground far off, so kept below the top bar it came
// down onto the buttons that hang under the bar.
constexpr WorldPlacement PickupBoardPlacement() {
  WorldPlacement placement = hud::ReadFromAfar({.position = kUp * 1.1f, .metresPerUnit = 0.0045f});
  placement.clearOfTop = 0;
  return placement;
}

void AddPickup(HouseMaterialRewardManager& manager, const plan::Spot& place) {
  SceneObject& object = plan::AddAt(manager.Object(), "MaterialPickup", place);
  object.Off();
  auto& spot = object.Add<HouseMaterialReward>();
  // The list follows the order of plan::kMaterialPickups.
  manager.rewardMats.push_back(spot);
  AddPickupModels(spot);

  const Element clock =
      Row(Heading().Bind(spot.minTex), Heading(":"), Heading().Bind(spot.secondTex)).Gap(1);
  spot.infor = AddInWorld(object,
                          Bubble(Row(Picture(Icon::Ad, 48).Bind(spot.rewardAds),
                                     Picture(Icon::Ticket, 48).Bind(spot.rewardTicket), clock)),
                          PickupBoardPlacement());
  ParticleStyle glitter = ParticleStyle::Sparkles();
  // No burst, but a slow looping rate, turns the sparkle into a steady glitter for as long as the
  // pickup is there.
  glitter.burst = 0;
  glitter.rate = 5;
  glitter.loops = true;
  glitter.speed = 0.5f;
  glitter.radius = 0.5f;
  spot.vfx = object.AddChild("Glitter", kUp * 0.6f);
  spot.vfx->Add<ParticleEmitter>(glitter, true);

  // This has to come before the collider is fetched below, since it is MakeTappable that makes the
  // object solid.
  MakeTappable<HouseMaterialRewardRaycast>(object, {1, 1.2f, 1}).materialReward = manager;
  // It comes and goes, perhaps where the player stands.
  spot.boxCollider = object.Get<Collider>()->SetTrigger();
}

}  // namespace

void AddHouseSite(SceneObject& scene) {
  SceneObject& root = scene.AddChild("HouseSite");
  // The scaffold, rooms and fence are built in the plot's space. The board, worker, storehouse and
  // pickups hang from the root, each at its own spot in the town plan.
  auto& site = plan::AddAt(root, "Plot", plan::kHouse).Add<HouseBuilder>();
  root.Add<HouseBuildingManager>().houseBuilder = site;

  site.emptyGround = AddScenery(site.Object(), "Wilderness", Brightened(Wilderness)).Object();
  AddHouseStages(site);
  AddHouseCutScene(site);
  AddScaffold(site);
  AddInterior(site);
  site.buyLandBoard = AddBoard(root);
  // The scaffold must exist by now: its reference is followed here, and AddScaffold is what sets
  // it.
  site.worker = AddWorker(root, *site.construction);
  site.shop = AddStorehouse(root);

  AddHouseFurniture(root);

  auto& pickups = root.AddChild("MaterialPickups").Add<HouseMaterialRewardManager>();
  for (const plan::Spot& place : plan::kMaterialPickups) AddPickup(pickups, place);
}

}  // namespace dunholt
