/*
 * Registers the decorations and the decoration shelves as templates, and their icons as sprites,
 * all looked up by name. A builder gets a bare root and uses the root's name as its key: into the
 * catalogue for a decoration, into a small table of plans for a shelf. A shelf's outer size and
 * cubby floors are worked out from its plan alone, and the mesh, the slots, the colliders and the
 * icon take them from there, so a change to the plan moves them together.
 */
#include "content/building/decorations.h"

#include <fmt/core.h>

#include "building/decor/decor_object.h"
#include "building/decor/shelf_decor.h"
#include "content/art/palette.h"
#include "content/building/decor_models.h"
#include "content/building/piece_templates.h"
#include "content/stock/movable.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/sprite.h"
#include "framework/layers.h"
#include "shell/config/product_container.h"

namespace dunholt {
namespace {

using namespace palette;

// DecorPicture tests the result for null; BuildDecor does not, so its root must bear a name from
// the catalogue.
const DecorStat* FindByName(std::string_view name) {
  return FindNamed(ProductContainer::Shipped().decorContainer, &DecorStat::nameDecor, name);
}

std::vector<std::string> DecorNames() {
  return NamesWithModels(ProductContainer::Shipped().decorContainer, &DecorStat::nameDecor,
                         DecorMesh);
}

// Big pieces on the floor keep shelves away; what hangs, or fits in a slot, does not.
bool BlocksOthers(PutDownPositionType type) {
  return HasFlag(type, PutDownPositionType::Ground) && !HasFlag(type, PutDownPositionType::InShelf);
}

void BuildDecor(SceneObject& root) {
  const DecorStat& stat = *FindByName(root.name);
  BuildPiece(root, DecorMesh(stat.nameDecor),
             {.posType = stat.positionType, .blocksOthers = BlocksOthers(stat.positionType)});
  auto& decor = root.Add<DecorObject>();
  decor.objectType = ObjectType::Decor_Obj;
  decor.decorPositionType = stat.positionType;
  decor.decorId = stat.id;
  root.Add<DecorObjectRaycast>();
}

SpritePainter DecorPicture(std::string_view name) {
  const DecorStat* stat = FindByName(name);
  return stat ? PiecePicture(DecorMesh(name), stat->positionType) : SpritePainter{};
}

// Decoration shelves: cubbies of equal size, each a slot.
struct CubbyPlan {
  // Its enum name is the template's name, the key of the cached mesh and, after "item_", the name
  // of the icon.
  TypeContain type;
  int columns;
  int rows;
  float legs;  // the height of the lowest shelf board
};

constexpr CubbyPlan kCubbies[] = {
    {TypeContain::Decor_Shelf_Square, 2, 2, 0.08f},
    {TypeContain::Decor_Shelf_Vertical, 1, 3, 0.08f},
    {TypeContain::Decor_Shelf_Horizontal, 3, 1, 0.55f},
};

constexpr float kCell = 0.42f;
constexpr float kBoard = 0.03f;
constexpr float kDepth = 0.36f;

// The pointer leads into the constant table, so a painter or mesh builder may hold on to it for
// good.
const CubbyPlan* FindCubbies(std::string_view name) {
  for (const CubbyPlan& plan : kCubbies) {
    if (EnumName(plan.type) == name) return &plan;
  }
  return nullptr;
}

Vec3 OuterSize(const CubbyPlan& plan) {
  return {plan.columns * (kCell + kBoard) + kBoard,
          plan.legs + plan.rows * (kCell + kBoard) + kBoard, kDepth};
}

// The middle of a cubby's floor, from the shelf's origin; row 0 is the lowest. In the square shelf
// column 0 lies at -0.465 + 0.03 + 0.21 = -0.225, and row 1 stands at 0.08 + 0.03 + 0.45 = 0.56.
Vec3 CellFloor(const CubbyPlan& plan, int column, int row) {
  const float width = OuterSize(plan).x;
  return {-width / 2 + kBoard + column * (kCell + kBoard) + kCell / 2,
          plan.legs + kBoard + row * (kCell + kBoard), 0};
}

void CubbyShelf(MeshBuilder& m, const CubbyPlan& plan) {
  const Vec3 size = OuterSize(plan);
  const float half = size.x / 2;
  const Color wood = kOak, trim = kWalnut;
  // The back panel fills the height between the legs and the top, and its rear face is flush with
  // the boards' at z = -0.18.
  m.Box({0, size.y / 2 + plan.legs / 2, -kDepth / 2 + 0.01f}, {size.x, size.y - plan.legs, 0.02f},
        kCream);
  for (int row = 0; row <= plan.rows; ++row) {
    const float y = plan.legs + row * (kCell + kBoard) + kBoard / 2;
    m.Box({0, y, 0}, {size.x, kBoard, kDepth}, wood, 0.006f);
  }
  for (int column = 0; column <= plan.columns; ++column) {
    const float x = -half + column * (kCell + kBoard) + kBoard / 2;
    m.Box({x, plan.legs + (size.y - plan.legs) / 2, 0}, {kBoard, size.y - plan.legs, kDepth}, wood,
          0.006f);
  }
  m.Mirrored([&] {
    for (const float z : {-1.f, 1.f}) {
      m.Box({half - 0.04f, plan.legs / 2, z * (kDepth / 2 - 0.04f)}, {0.04f, plan.legs, 0.04f},
            trim);
    }
  });
}

MeshPtr CubbyMesh(const CubbyPlan& plan) {
  return CachedMesh(EnumName(plan.type), [&plan](MeshBuilder& m) { CubbyShelf(m, plan); });
}

MeshPtr SlotLiner() {
  return CachedMesh("decor slot liner", [](MeshBuilder& m) {
    m.Tile(kUp * 0.002f, {kCell - 0.04f, kDepth - 0.06f}, kMint.Lighter(0.3f));
  });
}

// Must be called in order of index from 0: the slot's id is then also its position in places and
// decorIndex, which grow together.
void AddSlot(ShelfDecor& shelf, SceneObject& slots, Vec3 floor, int index) {
  SceneObject& slot = slots.AddChild(fmt::format("Slot_{}", index), floor);
  slot.layer = layers::kWall;
  slot.tag = tags::kShelfDecor;
  auto& place = slot.Add<PlaceDecor>();
  place.id = index;
  // A little proud of the body, so that the aim meets the slot first.
  constexpr float kProud = 0.04f;
  // From z = -0.18 to 0.22, while the body ends at 0.18: the extra depth is all at the front.
  place.placeCollider =
      slot.Add<BoxCollider>(Vec3(kCell, kCell, kDepth + kProud), Vec3(0, kCell / 2, kProud / 2));
  place.placeCollider->SetTrigger();
  place.placeCollider->SetEnabled(false);
  auto& liner = AddModel(slot, "Liner", SlotLiner()).Object();
  place.he = liner.Add<Outline>();
  place.he->color = kGold;
  shelf.places.push_back(place);
  shelf.decorIndex.push_back(-1);
}

// The aim finds the frame; the open fronts of the cubbies let it reach what stands inside.
void AddFrameColliders(SceneObject& root, const CubbyPlan& plan) {
  const Vec3 size = OuterSize(plan);
  SceneObject& aim = root.AddChild("Frame");
  aim.layer = layers::kTappable;
  aim.Add<BoxCollider>(Vec3(size.x, 0.06f, kDepth), Vec3(0, size.y - 0.03f, 0)).SetTrigger();
  aim.Add<BoxCollider>(Vec3(size.x, 0.06f, kDepth), Vec3(0, plan.legs + 0.03f, 0)).SetTrigger();
  for (const float side : {-1.f, 1.f}) {
    aim.Add<BoxCollider>(Vec3(0.06f, size.y, kDepth),
                         Vec3(side * (size.x / 2 - 0.03f), size.y / 2, 0))
        .SetTrigger();
  }
  aim.Add<ShelfDecorRayCast>();
}

void BuildDecorShelf(SceneObject& root) {
  const CubbyPlan& plan = *FindCubbies(root.name);
  const Vec3 size = OuterSize(plan);
  root.layer = layers::kShelf;
  root.tag = tags::kShelfDecor;
  auto& shelf = root.Add<ShelfDecor>();
  shelf.objectType = ObjectType::Shelf;
  shelf.shelfType = plan.type;
  shelf.shelfSize = ShelfSize::None;
  SceneObject& model = AddModel(root, "Model", CubbyMesh(plan)).Object();
  AddModel(root, "Shadow", ShadowMesh({size.x, size.z}));
  shelf.placeTrans = root.AddChild("Slots");
  // Counts from the lowest row up and from -x to +x within a row: in the square shelf slots 0 and
  // 1 are at the bottom, 2 and 3 on top.
  int index = 0;
  for (int row = 0; row < plan.rows; ++row) {
    for (int column = 0; column < plan.columns; ++column) {
      AddSlot(shelf, *shelf.placeTrans, CellFloor(plan, column, row), index++);
    }
  }
  BoxCollider& body = root.Add<BoxCollider>(size, kUp * size.y / 2.f);
  MakeMovable(root, model, body, {.blocksOthers = false});
  AddFrameColliders(root, plan);

  auto& slide = root.Add<ShelfRaycastExtend>();
  slide.shelfDecor = shelf;
  slide._layerMask = MaskOf(layers::kWall);
  // Two rays start at the back, half way up and a third of the width off the middle, which is 0.31
  // in the square shelf. They are turned by 180 so that they look out behind it.
  for (const float x : {-size.x / 3, size.x / 3}) {
    slide.pointRaycasts.push_back(root.AddChild("WallRay", {x, size.y / 2, -kDepth / 2}, 180));
  }
}

SpritePainter DecorShelfPicture(std::string_view name) {
  constexpr std::string_view kPrefix = "item_";
  if (!name.starts_with(kPrefix)) return {};
  const CubbyPlan* plan = FindCubbies(name.substr(kPrefix.size()));
  if (!plan) return {};
  return [plan](int pixels) {
    // The suffix keeps this mesh apart from the bare shelf, which CubbyMesh caches under the plain
    // enum name.
    const MeshPtr dressed = CachedMesh(EnumName(plan->type) + " dressed", [plan](MeshBuilder& m) {
      m.Append(*CubbyMesh(*plan));
      // One piece to a cubby, starting again after the fourth. The square shelf shows all four,
      // the two with three cubbies leave out the last. Each name must have a model, as the result
      // is dereferenced.
      const char* shown[] = {"Little_Cactus", "Blue_Vase", "Toy_Sailboat", "Teddy_Bear"};
      int i = 0;
      for (int row = 0; row < plan->rows; ++row) {
        for (int column = 0; column < plan->columns; ++column) {
          m.At(CellFloor(*plan, column, row), [&] { m.Append(*DecorMesh(shown[i++ % 4])); });
        }
      }
    });
    return Renderer::RenderIcon(dressed, {.pixels = pixels});
  };
}

std::vector<std::string> DecorShelfNames() {
  std::vector<std::string> names;
  for (const CubbyPlan& plan : kCubbies) names.push_back(EnumName(plan.type));
  return names;
}

const TemplateFamily kDecors(DecorObject::kPool, DecorNames, BuildDecor);
const TemplateFamily kDecorShelves("Shelves", DecorShelfNames, BuildDecorShelf);
const SpriteFolder kDecorIcons("Decor Icon/", DecorPicture);
const SpriteFolder kDecorShelfIcons("Shelves Icon/", DecorShelfPicture);

}  // namespace

void AddDecorations(SceneObject& store) { store.AddChild("Decorations").Add<DecorObjectManager>(); }

}  // namespace dunholt
