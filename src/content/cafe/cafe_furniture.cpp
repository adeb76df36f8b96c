// The cakes' templates, and everything in the cafe that holds them or serves a guest.
#include <fmt/core.h>

#include "cafe/cakes/cake_places.h"
#include "cafe/cakes/tray.h"
#include "cafe/drinks/beverage_machine.h"
#include "cafe/guests/counter.h"
#include "cafe/guests/table.h"
#include "cafe/shelves/shelves_manager.h"
#include "content/art/palette.h"
#include "content/cafe/cafe.h"
#include "content/cafe/cake_models.h"
#include "content/cafe/furniture_models.h"
#include "content/kit/kit.h"
#include "content/stock/movable.h"
#include "content/town/scenery.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/templates.h"
#include "framework/layers.h"

namespace dunholt::cafe {
namespace {

using plan::AddAt;
using plan::kToEast;
using plan::Spot;

// Names the family of models and begins each cake's displayRef, so the two stay in step.
constexpr char kModelFolder[] = "Cake Models";
constexpr float kClearFront = 0.5f;
constexpr Color kSlateBoard = Color::Hex(0x33453F);

// By the cakes' ids.
constexpr int kEmpty = -1;
constexpr int kTrayCakes[] = {0, 1, 8, 14};
constexpr int kDisplayCakes[] = {15, 11, 9, 2};

struct ShelfPlan {
  Spot spot;
  // The lower tier first.
  std::array<int, 4> cakes;
};
// Within a tier the section on +x comes first. Shelf 0 has an empty lower tier, then cake 4 at +x
// and cake 3 at -x above it.
constexpr ShelfPlan kShelves[] = {
    {{{-1.35f, 0, kRoom.min.y + 0.5f}}, {kEmpty, kEmpty, 4, 3}},
    {{{kRoom.min.x + 0.5f, 0, -4.9f}, kToEast}, {5, kEmpty, 12, 6}},
    {{{kRoom.min.x + 0.5f, 0, -3.1f}, kToEast}, {kEmpty, 7, 10, 13}},
};
constexpr Spot kTables[] = {
    {{-3.3f, 0, -1.05f}}, {{-0.9f, 0, -1.05f}}, {{1.5f, 0, -1.05f}}, {{-1.7f, 0, -3.7f}, 90}};

const DB_Cake& Catalogue() { return ConfigExtension::GetDBCake(); }

std::vector<std::string> CakeNames() {
  std::vector<std::string> names;
  for (const auto& [id, cake] : Catalogue().GetDB()) names.push_back(cake.name);
  return names;
}

// The root must already bear the cake's name, as displayRef is made from it: a root named X gets
// "Cake Models/X". Both the templates and the samples in AddMenu come through here.
void BuildCake(SceneObject& root) {
  root.Add<CakeProduct>();
  root.Add<ItemData>().displayRef = fmt::format("{}/{}", kModelFolder, root.name);
}

const TemplateFamily kCakes(CakeProduct::kPool, CakeNames, BuildCake);
const TemplateFamily kCakeModels(kModelFolder, CakeNames, [](SceneObject& root) {
  root.Add<MeshRenderer>(CakeMesh(root.name));
});

// Fills the section beside it, as the player would have.
class OpeningStock : public Component {
 public:
  explicit OpeningStock(int cakeId) : cakeId_(cakeId) {}

 private:
  // Spawns one cake for each place that the grid gives for this cake's size. The cake gets its
  // data before it is offered to the section. That section must sit on the same object, which is
  // why AddShelf adds this component to what AddSection returns.
  void Started() override {
    const DB_Cake_Model& model = Catalogue().GetModel(cakeId_);
    for (const Ref<SpotPlaceProduct>& place : PlacesIn(*this, model.shelfArrangement)) {
      CakeProduct& cake = CakeProduct::Spawn(model.name, *place);
      cake.InitData(model);
      cake.Occupy(nullptr);
      Get<ShelfSection>()->TryAddItem(*cake.Get<ItemData>(), cake);
    }
  }

  int cakeId_;
};

// Shelves, trays and the counter share one cell size, so a cake takes the same room on each of
// them.
void AddPlaces(SceneObject& holder, Vec3 floor, Vec3 room) {
  auto& grid = holder.AddChild("Places", floor).Add<SpotGrid>();
  grid.room = room;
  grid.cell = kCakeCell;
}

// For what stays where it is: the object is solid but not made movable. It is returned so that
// boards, displays and queue spots can be hung on it in its own space.
SceneObject& AddFixture(SceneObject& parent, const char* name, void (*model)(MeshBuilder&),
                        const Spot& spot, Vec3 size) {
  SceneObject& fixture =
      AddModel(parent, name, CachedMesh(model), spot.position, spot.yaw).Object();
  AddShadow(fixture, {size.x, size.z});
  town::MakeSolid(fixture, size);
  return fixture;
}

BoxCollider& AddBody(SceneObject& root, Vec3 size) {
  // Half the height up, so the box stands on y = 0 as the models do.
  return root.Add<BoxCollider>(size, kUp * size.y / 2.f);
}

ShelfSection& AddSection(SceneObject& model, int index) {
  // Even numbers go to +x and odd ones to -x, and each pair fills a tier, so 3 lies on the second
  // tier at -x. The 0.03 leaves a gap of 0.06 between the two.
  const float side = index % 2 ? -1 : 1;
  const Vec3 middle = kShelfTiers[index / 2] + kRight * side * (kSectionRoom.x / 2 + 0.03f);
  SceneObject& object = model.AddChild(fmt::format("Section_{}", index), middle);
  object.layer = layers::kTappable;
  // It reaches down over the front of its tier, so that the whole shelf can be aimed at.
  const float below = index < 2 ? middle.y : 0.1f, above = 0.16f;
  // The box spans from below to above around the middle. On a lower tier at 0.5 it would be 0.66
  // high and centred 0.17 down, so it runs from the floor to 0.16 above the tier; an upper one is
  // 0.26 high.
  object
      .Add<BoxCollider>(Vec3{kShelfSize.x / 2, below + above, kSectionRoom.z},
                        kUp * (above - below) / 2.f)
      .SetTrigger();
  AddModel(object, "Mat", CachedMesh(SectionMat));
  AddPlaces(object, kUp * 0.003f, kSectionRoom);
  object.Add<Outline>();
  // The outline is looked up once, here, so it has to be on the model before AddSection runs.
  object.Add<PlaceCakeRaycast>().shelfHighlight = model.Get<Outline>();
  object.Add<PlaceCakeController>();
  return object.Add<ShelfSection>();
}

// Its body is on no layer of the aim's, which must reach the sections inside it.
void AddShelf(SceneObject& parent, int number) {
  const ShelfPlan& plan = kShelves[number];
  SceneObject& root = AddAt(parent, fmt::format("CakeShelf_{}", number), plan.spot);
  SceneObject& model = AddModel(root, "Model", CachedMesh(CakeShelf)).Object();
  AddShadow(model, {kShelfSize.x, kShelfSize.z});
  MakeMovable(root, model, AddBody(root, kShelfSize), {.clearanceFront = kClearFront});
  auto& shelf = root.Add<Floor2Shelf>();
  for (const int cake : plan.cakes) {
    // The count so far is the next number, so sections keep step with plan.cakes, and an empty one
    // is still built.
    ShelfSection& section = AddSection(model, static_cast<int>(shelf.sections.size()));
    if (cake != kEmpty) section.Object().Add<OpeningStock>(cake);
    shelf.sections.push_back(section);
  }
}

void AddTray(SceneObject& parent, int number, Vec3 position) {
  // With a tray this heavy, a throw is a gentle toss.
  constexpr float kKilograms = 2;
  // Taller than the tray itself, so the body reaches up around the cakes on it.
  constexpr Vec3 kLoaded{kTraySize.x, 0.14f, kTraySize.z};
  SceneObject& root = parent.AddChild(fmt::format("Tray_{}", number), position);
  root.layer = layers::kTappable;
  AddModel(root, "Model", CachedMesh(Tray));
  AddPlaces(root, kUp * kTraySize.y, kTraySize + Vec3{-0.04f, kCakeCell.y, -0.04f});
  AddBody(root, kLoaded);
  // It can still turn about y but stays level, so the cakes don't tip.
  root.Add<RigidBody>(kKilograms).frozenRotation = {.x = true, .z = true};
  root.Add<Outline>();
  root.Add<TrayRaycast>();
  root.Add<ObjectRaycastDisplay>();
  auto& load = root.Add<TrayFillProduct>();
  load.trayGetProduct = true;
  load.idProduct = kTrayCakes[number];
  root.Add<TrayController>();
}

void AddChalkboard(SceneObject& parent, const kit::Element& writing, Vec3 position) {
  const kit::Element board = writing.Ink(palette::kCream)
                                 .Padding(30, 22)
                                 .Ground(kSlateBoard, 14)
                                 .Border(10, palette::kOak);
  kit::AddInWorld(parent, board, {.position = position, .metresPerUnit = 0.0034f});
}

kit::Element ChalkLine(const char* picture, const std::string& term) {
  using namespace kit;
  return Row(Picture(Emoji(picture), 40), Label(Term("Cafe/" + term)).Align(anchor::kLeft).Grow());
}

void AddTrayBench(SceneObject& parent) {
  using namespace kit;
  SceneObject& bench = AddFixture(parent, "TrayBench", TrayBench, kTrayBench, kTrayBenchSize);
  AddChalkboard(bench,
                Column(Title(Term("Cafe/Fresh")), ChalkLine("🖐️", "Take a tray"),
                       ChalkLine("🧁", "Fill a shelf"), ChalkLine("🪑", "Move furniture"))
                    .Width(620),
                {0, 1.66f, -kTrayBenchSize.z / 2 + 0.01f});
  const int count = std::ssize(kTrayCakes);
  for (int i = 0; i < count; ++i) {
    const float x = ((i + 0.5f) / count - 0.5f) * kTrayBenchSize.x;
    // The trays belong to the room, not the bench, so they can be carried off; hence the change to
    // world space, which fits as Furniture itself is added without an offset.
    AddTray(parent, i, bench.ToWorld({x, kTrayBenchSize.y, 0.04f}));
  }
}

void AddCounter(SceneObject& parent) {
  constexpr int kQueueLength = 3;
  constexpr float kQueueGap = 0.7f;
  SceneObject& root = AddFixture(parent, "Counter", ServingCounter, kCounter, kCounterSize);
  const int count = std::ssize(kDisplayCakes);
  const float width = kCaseWidth / count;
  for (int i = 0; i < count; ++i) {
    const DB_Cake_Model& cake = Catalogue().GetModel(kDisplayCakes[i]);
    // Centres the displays on kCaseX: four of them lie at -0.375 to 0.375 of the case's width from
    // it.
    const float x = kCaseX + (i + 0.5f) * width - kCaseWidth / 2;
    SceneObject& display = root.AddChild(fmt::format("Display_{}", i), {x, kCounterSize.y, 0});
    AddPlaces(display, kUp * 0.004f, {width - 0.06f, kCakeCell.y, 0.54f});
    auto& area = display.Add<AreaPlaceCake>();
    area.typeSizeContain = cake.shelfArrangement;
    area.cakeTemplate = cake.name;
  }
  auto& counter = root.Add<Counter>();
  for (int i = 0; i < kQueueLength; ++i) {
    // The spots lie 0.4, 1.1 and 1.8 in front of the counter, the nearest first, and look back at
    // it. They are in the counter's space, so they turn with it.
    const Vec3 spot{kTillX, 0, kCounterSize.z / 2 + 0.4f + i * kQueueGap};
    counter.queueSlots.push_back(root.AddChild(fmt::format("Queue_{}", i), spot, 180));
  }
}

void AddBar(SceneObject& parent) {
  using namespace kit;
  SceneObject& bar = AddFixture(parent, "Bar", BackBar, kBar, kBarSize);
  AddChalkboard(bar,
                Column(Title(Term("Cafe/Name")), ChalkLine("☕", "Drinks"), ChalkLine("🍰", "Cakes"),
                       ChalkLine("⛵", "View"))
                    .Width(480),
                {0, 2.12f, -kBarSize.z / 2 + 0.01f});
  SceneObject& object =
      AddModel(bar, "DrinksMachine", CachedMesh(CoffeeMachine), {-0.7f, kBarSize.y, 0}).Object();
  auto& machine = object.Add<BeverageMachine>();
  machine.generatedItem = "Coffee";
  machine.fuels.emplace_back("Beans");
  machine.fuels.emplace_back("Milk");
}

void AddTable(SceneObject& parent, int number) {
  SceneObject& root = AddAt(parent, fmt::format("Table_{}", number), kTables[number]);
  root.layer = layers::kTappable;
  SceneObject& model = AddModel(root, "Model", CachedMesh(TableForTwo)).Object();
  AddRoundShadow(model, 0.45f);
  auto& table = root.Add<Table>();
  for (const float side : {1.f, -1.f}) {
    // Hung on the model, the seats move with the table. The one at +x is turned by -90 and the
    // other by 90, so that both face the middle.
    SceneObject& seat = model.AddChild("Seat", kRight * side * kChairOffset, -90 * side);
    AddRoundShadow(seat, 0.26f, 0.2f);
    table.slots.push_back(seat);
  }
  MakeMovable(root, model, AddBody(root, kTableSize));
  root.Add<ItemRaycast>();
}

void AddMenu(SceneObject& parent) {
  auto& floor = parent.Add<FloorManager>();
  floor.exitPoint = parent.AddChild("Exit", kDoor.position + kForward * 0.3f);
  SceneObject& samples = parent.AddChild("MenuSamples");
  // Switched off before the samples are added, so that they stay out of sight; the menu only takes
  // their ItemData.
  samples.Off();
  for (const std::string& name : CakeNames()) {
    SceneObject& sample = samples.AddChild(name);
    BuildCake(sample);
    floor.items.push_back(sample.Get<ItemData>());
  }
}

}  // namespace

void AddFurniture(SceneObject& scene) {
  SceneObject& parent = scene.AddChild("Furniture");
  AddMenu(parent);
  // The counts come from the plans above, so a row added there is enough for another shelf or
  // table.
  for (int i = 0; i < std::ssize(kShelves); ++i) AddShelf(parent, i);
  for (int i = 0; i < std::ssize(kTables); ++i) AddTable(parent, i);
  AddTrayBench(parent);
  AddCounter(parent);
  AddBar(parent);
  AddFixture(parent, "Sofa", Sofa, kSofa, kSofaSize);
}

}  // namespace dunholt::cafe
