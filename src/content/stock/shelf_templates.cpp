// The sales shelves and storage racks of the pool "Shelves", one for each row of the fixture table.
#include <fmt/core.h>

#include "content/art/palette.h"
#include "content/customers/market.h"
#include "content/kit/kit.h"
#include "content/stock/fixture_models.h"
#include "content/stock/movable.h"
#include "content/stock/product_models.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/templates.h"
#include "framework/layers.h"
#include "player/tutorial/tutorial_pointers.h"
#include "shell/config/product_container.h"
#include "stock/products/tag_price_raycast.h"
#include "stock/shelves/area_storage.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelves_raycast.h"
#include "stock/storage/box_in_storage.h"
#include "stock/storage/warehouse_raycast.h"

namespace dunholt {
namespace {

using namespace kit;

// Customers stand this far before a shelf. Its front keeps room for them to get there against a
// wall or the back of another shelf: a customer's half width (0.25 m) beyond the point, and the
// walking mesh's cell (0.125 m) to spare.
constexpr float kStandingDistance = 0.42f;
// 0.42 + 0.25 + 0.125 is 0.795, rounded up.
constexpr float kAisle = 0.8f;
// A little more than two half widths of 0.25, so that neighbours do not overlap.
constexpr float kShoulderRoom = 0.52f;
constexpr Vec2 kTagSize{0.27f, 0.085f};
constexpr float kTagReadingDistance = 6;

void TagPlate(MeshBuilder& m) {
  m.Panel(kZero, kTagSize, palette::kCharcoal);
  // A centimetre smaller and a millimetre in front, which leaves a dark rim 0.005 wide.
  m.Panel({0, 0, 0.001f}, kTagSize - 0.01f, Unlit(palette::kButter));
}

// The mat that lines a bay. It gives an empty bay something to outline.
void AddLiner(SceneObject& floor, const FixtureBay& bay, Color color) {
  const Vec2 size{bay.room.x, bay.room.z};
  // The mesh is white and the colour goes to the renderer, so bays of one size share a mesh
  // whatever their colour.
  const std::string key = fmt::format("liner {:.2f} {:.2f}", size.x, size.y);
  floor.Add<MeshRenderer>(CachedMesh(key, [size](MeshBuilder& m) { m.Tile(kZero, size, kWhite); }),
                          color);
}

Color LinerColor(TypeContain kind) {
  if (kind == TypeContain::Fruit_Shelf) return palette::kLeaf;
  return kind == TypeContain::Shelf ? palette::kCream : palette::kIce;
}

// The part that compartments and rack rows have in common. The number in the name is the count of
// children before this one, so in an empty holder the first bay gets 0 and the rest follow the
// plan's order.
SceneObject& AddBay(SceneObject& holder, const FixtureBay& bay, const char* name) {
  SceneObject& object =
      holder.AddChild(fmt::format("{}_{}", name, holder.ChildCount()), bay.position);
  object.layer = layers::kTappable;
  object.Add<BoxCollider>(bay.aim.Size(), bay.aim.Center()).SetTrigger();
  object.Add<ShelfCompartment>();
  return object;
}

SceneObject& AddPlate(SceneObject& bay, Vec3 position, const char* name, const Element& print) {
  SceneObject& plate = AddModel(bay, name, CachedMesh(TagPlate), position).Object();
  // Hidden until something shows it.
  plate.Off();
  // The plate is drawn to 12 m and its print only to 6 m, so from further off a tag is a blank
  // plate.
  plate.Get<MeshRenderer>()->drawDistance = 2 * kTagReadingDistance;
  AddInWorld(
      plate, print,
      {.position = {0, 0, 0.003f}, .metresPerUnit = 0.0019f, .drawDistance = kTagReadingDistance});
  return plate;
}

TagPriceRaycast& AddPriceTag(SceneObject& compartment, Vec3 position) {
  // Bind fills these two while AddPlate builds the row, so they can be handed to the tag only
  // after that call.
  Ref<Text> price, profit;
  SceneObject& plate = AddPlate(compartment, position, "PriceTag",
                                Row(Heading().Ink(palette::kInk).Bind(price),
                                    Caption().FontSize(18).Ink(theme::kGoodInk).Bind(profit))
                                    .Gap(3));
  plate.layer = layers::kTappable;
  plate.Add<Outline>();
  auto& tag = plate.Add<TagPriceRaycast>();
  tag.priceText = price;
  tag.profitValue = profit;
  // Deep enough to stand out of its compartment's own collider.
  tag.collider = plate.Add<BoxCollider>(Vec3(kTagSize + 0.02f, 0.03f)).SetTrigger();
  // Off at first like the plate itself. Turning on the plate does not turn on the collider.
  tag.collider->SetEnabled(false);
  return tag;
}

// Joins the parts of one bay: the area finds its grid, price tag and compartment here, and the
// compartment is given the area in return.
void AddCompartment(SceneObject& holder, const FixtureBay& bay, TypeContain kind) {
  SceneObject& object = AddBay(holder, bay, "Compartment");
  object.Add<ShelvesRaycast>().shelfType = kind;

  SceneObject& floor = object.AddChild("Spots");
  // Only the floor with its products is tilted. The price tag and the box for aiming hang on the
  // compartment and stay level.
  floor.SetLocalEuler({bay.tilt, 0, 0});
  AddLiner(floor, bay, LinerColor(kind));
  floor.Add<Outline>();

  auto& area = object.Add<AreaStorage>();
  area.typeContain = kind;
  area.spots = floor.Add<SpotGrid>();
  area.spots->room = bay.room;
  // The same cell that product meshes are shrunk to fit, so a unit does not reach into its
  // neighbour's place.
  area.spots->cell = kProductCell;
  area.tagPrice = AddPriceTag(object, bay.tag);
  area.shelfCompartment = object.Get<ShelfCompartment>();
  area.shelfCompartment->areaStorage = area;
}

BoxInStorage& AddRow(SceneObject& holder, const FixtureBay& bay, Outline& rackOutline) {
  SceneObject& object = AddBay(holder, bay, "Row");
  AddLiner(object, bay, palette::kPine);
  // The liner is on this same object, so the outline still has a mesh to follow, and what is put
  // under the row is left out.
  object.Add<Outline>().coversChildren = false;

  // Has to exist before the plate, because the plate's print binds straight into its fields.
  auto& label = object.Add<TagInStorage>();
  label.groupObj = AddPlate(object, bay.tag, "RowLabel",
                            Row(Picture({}, 38).Bind(label.iconItem),
                                Heading().Ink(palette::kInk).Bind(label.quanlityText)));
  auto& row = object.Add<BoxInStorage>();
  row.tagInStorage = label;
  // The trigger that AddBay made from the bay's aim box.
  row.boxCollider = object.Get<Collider>();
  row.room = bay.room;

  auto& raycast = object.Add<WarehouseRaycast>();
  raycast.storage = row;
  // All rows of a rack share the one outline of its model.
  raycast.warehouseEffect = rackOutline;
  return row;
}

// The solid body is on a layer that the aim passes through, so that the aim finds the bays.
Shelf& AddFrame(SceneObject& root, const ShelfStat& stat, const FixturePlan& plan) {
  auto& shelf = root.Add<Shelf>();
  shelf.objectType = ObjectType::Shelf;
  shelf.shelfType = stat.shelfType;
  shelf.shelfSize = stat.shelfSize;
  shelf.isWarehouse = stat.shelfType == TypeContain::Warehouse_shelves;
  // Before the front and turned by 180 degrees, so that whoever stands there faces the shelf.
  shelf.pointStaffFillObject =
      root.AddChild("StockerPoint", {0, 0, plan.size.z / 2 + kStandingDistance}, 180);

  SceneObject& levels = root.AddChild("Levels");
  // A rack has one model. A sales shelf has one for each level from 0 to kTopLevel, stored in that
  // order, and only level 0 starts out active.
  for (int level = 0; level <= (shelf.isWarehouse ? 0 : Shelf::kTopLevel); ++level) {
    SceneObject& model = AddModel(levels, "Model", FixtureMesh(stat, level)).Object();
    model.SetActive(level == 0);
    shelf.shelfLevel.push_back(model);
  }
  AddShadow(root, {plan.size.x, plan.size.z});
  // Comes after the models, because the ghost is copied from the one for level 0. The body's
  // centre is at half its height, so it stands on the root's origin.
  MakeMovable(root, *shelf.shelfLevel.front(),
              root.Add<BoxCollider>(plan.size, kUp * plan.size.y / 2.f),
              {.clearanceFront = kAisle, .isStorage = shelf.isWarehouse});
  return shelf;
}

// Customers take any of them for any compartment, so even a narrow shelf serves three at once.
std::vector<Vec3> StandPoints(const FixturePlan& plan) {
  // A third of the width, but at least shoulder room: 2.4 m gives 0.8 between customers, while 1.2
  // m would give 0.4 and gets 0.52.
  const float apart = std::max(plan.size.x / 3, kShoulderRoom);
  const float z = plan.size.z / 2 + kStandingDistance;
  return {{0, 0, z}, {apart, 0, z}, {-apart, 0, z}};
}

// Needs the child "Levels" that AddFrame makes. The sales shelves that come here all get the large
// arrow above, but only the fruit shelf gets the outline and an arrow for each bay.
void AddTutorialArrows(Shelf& shelf, const FixturePlan& plan) {
  SceneObject& root = shelf.Object();
  shelf.arrowTut = AddTutorialArrow(root, {0, plan.size.y + 0.15f, plan.size.z / 4}, 1.3f);
  shelf.listCompartmentTut = root.AddChild("CompartmentArrows");
  if (shelf.shelfType != TypeContain::Fruit_Shelf) return;
  auto& outline = root.Find("Levels")->Add<Outline>();
  outline.color = ItemRaycast::kTutorialOutline;
  root.Add<HighlightTutorial>().shelfHighlightEffect = outline;
  for (const FixtureBay& bay : plan.bays) {
    // The tag's position is relative to its bay, so the two are added. The arrow's tip is then
    // 0.06 above the tag and 0.05 in front of it.
    AddTutorialArrow(*shelf.listCompartmentTut, bay.position + bay.tag + Vec3(0, 0.06f, 0.05f),
                     0.5f);
  }
}

void BuildSalesShelf(SceneObject& root, const ShelfStat& stat, const FixturePlan& plan) {
  Shelf& shelf = AddFrame(root, stat, plan);
  SceneObject& compartments = root.AddChild("Compartments");
  for (const FixtureBay& bay : plan.bays) AddCompartment(compartments, bay, stat.shelfType);
  OpenToCustomers(root, StandPoints(plan), stat.shelfType == TypeContain::Freezer);

  ParticleStyle sparkles = ParticleStyle::Sparkles();
  sparkles.burst = 60;
  // Half the width, so the burst is as wide as the shelf.
  sparkles.radius = plan.size.x / 2;
  shelf.upgVfx =
      root.AddChild("Sparkles", {0, 1.1f, plan.size.z / 2}).Add<ParticleEmitter>(sparkles);

  // Only the big plain shelf and the small fruit shelf get the tutorial's arrows.
  const bool isStartingKind =
      (stat.shelfType == TypeContain::Shelf && stat.shelfSize == ShelfSize::Big) ||
      (stat.shelfType == TypeContain::Fruit_Shelf && stat.shelfSize == ShelfSize::Small);
  if (isStartingKind) AddTutorialArrows(shelf, plan);
}

void BuildRack(SceneObject& root, const ShelfStat& stat, const FixturePlan& plan) {
  // MakeMovable, called in AddFrame, put this outline on the model, so the frame has to be built
  // before the rows.
  Outline& outline = *AddFrame(root, stat, plan).shelfLevel.front()->Get<Outline>();
  auto& rack = root.Add<WarehouseShelf>();
  SceneObject& rows = root.AddChild("Rows");
  for (const FixtureBay& bay : plan.bays) rack.Rows.push_back(AddRow(rows, bay, outline));
  // An empty list: a rack has no points for customers to stand at.
  OpenToCustomers(root, {});
}

std::vector<std::string> FixtureNames() {
  std::vector<std::string> names;
  for (const ShelfStat& stat : ProductContainer::Shipped().shelfContainer) {
    // A row of the table without a model gets no template, so its name never reaches BuildFixture
    // through this list.
    if (HasFixtureModel(stat)) names.push_back(ShelfTemplateName(stat.shelfType, stat.shelfSize));
  }
  return names;
}

void BuildFixture(SceneObject& root) {
  // The root's name is the key to the table. The result is used unchecked, so the name must be one
  // that FindShelf knows, as those from FixtureNames are meant to be.
  const ShelfStat& stat = *ProductContainer::Shipped().FindShelf(root.name);
  const FixturePlan plan = PlanOf(stat);
  // The table and the plan each say how many bays there are. A mismatch is reported through Fail
  // with the table's number.
  if (std::ssize(plan.bays) != stat.quantityOfShelfCompartment) {
    Fail("{} cannot be built with {} compartments", root.name, stat.quantityOfShelfCompartment);
  }
  (IsSalesShelf(stat.shelfType) ? BuildSalesShelf : BuildRack)(root, stat, plan);
}

const TemplateFamily kFixtures("Shelves", FixtureNames, BuildFixture);

}  // namespace
}  // namespace dunholt
