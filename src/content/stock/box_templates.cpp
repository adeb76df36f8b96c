// The pool "Boxs": a carton or a crate for every box model, and the boxes that furniture and
// decorations come in. A box's origin is its middle.
#include <fmt/core.h>

#include "building/decor/box_decor_raycast.h"
#include "content/art/palette.h"
#include "content/kit/kit.h"
#include "content/stock/movable.h"
#include "content/stock/product_models.h"
#include "engine/core/strings.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "framework/layers.h"
#include "framework/object_display_loader.h"
#include "stock/boxes/box.h"
#include "stock/boxes/box_funiture_raycast.h"
#include "stock/boxes/box_model.h"
#include "stock/boxes/box_raycast.h"
#include "stock/boxes/fill_product_item.h"

namespace dunholt {
namespace {

using namespace palette;

// All product boxes are this wide and deep, so they stack and fit the racks.
constexpr Vec3 kCarton{0.5f, 0.24f, 0.36f};
constexpr Vec3 kCrate{0.5f, 0.19f, 0.36f};
constexpr float kBoard = 0.012f;
constexpr float kKilograms = 1.5f;
constexpr float kLabelSide = 0.14f;
constexpr float kLabelReadingDistance = 9;
// LidRig names its clip with this, and AddLid hands the lid the same name.
constexpr char kLidClip[] = "Open";

struct Print {
  TypeContain kind;
  Color color;
  const char* words;
};

// Every box model gets a hidden cover for each entry. A kind that isn't listed here has no cover
// to show.
constexpr Print kPrints[] = {{TypeContain::Shelf, kBrand, "DRY"},
                             {TypeContain::Fruit_Shelf, kGreen, "FRESH"},
                             {TypeContain::Freezer, kNavy, "FROZEN"},
                             {TypeContain::Fridge, kBlue, "COOL"}};

// This one test decides a box's size and mesh, whether it gets a lid, and whether its contents are
// shown from the start.
bool IsCrate(BoxType type) {
  return type == BoxType::Box_Fruit || type == BoxType::Tray_1 || type == BoxType::Tray_2;
}

Vec3 SizeOf(BoxType type) { return IsCrate(type) ? kCrate : kCarton; }

// The frozen and the chilled goods come in white and in waxed board.
Color BoardOf(BoxType type) {
  if (type == BoxType::Box_2) return kIce;
  return type == BoxType::Box_3 ? kCream : kCardboard;
}

// Makes the shapes on each of the four sides, facing +z at the side's middle, given its width.
void OnEachSide(MeshBuilder& m, Vec3 size, const std::function<void(float)>& shapes) {
  // Two neighbouring sides are given, and the half turn repeats them for the opposite two. A
  // carton passes 0.5 for front and back and 0.36 for the ends.
  m.Around(2, [&] {
    m.At({0, 0, size.z / 2}, [&] { shapes(size.x); });
    m.At({size.x / 2, 0, 0}, 90, [&] { shapes(size.z); });
  });
}

// The sheet behind the label, 1 cm larger than it all round. The layers on a side are kept apart
// by their distance from it, or they would flicker: band 1 mm, words 2 mm, sheet 3 mm, label 5 mm.
void Sticker(MeshBuilder& m) { m.Panel({0, 0, 0.003f}, Vec2(kLabelSide + 0.02f), kSnow); }

// Open at the top, where the lid goes. Each side is drawn twice, outward and, darker, inward,
// since the inside can be seen once the flaps are open. The floor's middle is at (0.012 - 0.24) /
// 2 = -0.114, so its underside is at -0.12, the bottom of the box.
void Carton(MeshBuilder& m, Color board) {
  m.Box({0, (kBoard - kCarton.y) / 2, 0}, {kCarton.x, kBoard, kCarton.z}, board.Darker(0.25f));
  OnEachSide(m, kCarton, [&](float width) {
    m.Panel(kZero, {width, kCarton.y}, board);
    m.At(kZero, 180, [&] { m.Panel(kZero, {width, kCarton.y}, board.Darker(0.18f)); });
    Sticker(m);
  });
}

void Crate(MeshBuilder& m) {
  m.Box({0, (kBoard - kCrate.y) / 2, 0}, {kCrate.x - kBoard, kBoard, kCrate.z - kBoard}, kOak);
  OnEachSide(m, kCrate, [&](float width) {
    for (const float y : {-0.05f, 0.035f}) {
      // Set back by half its thickness, so the slat's outer face is flush with the side. The two
      // slats leave a gap of 2 cm.
      m.Box({0, y, -kBoard / 2}, {width - 0.004f, 0.065f, kBoard}, kPine);
    }
    m.Box({width / 2 - 0.02f, 0, -0.02f}, {0.035f, kCrate.y, 0.035f}, kOak);
    Sticker(m);
  });
}

// Cartons are cached by colour and not by type, so types with the same board share one mesh.
MeshPtr BodyMesh(BoxType type) {
  if (IsCrate(type)) return CachedMesh(Crate);
  return CachedMesh("carton " + ColorText(BoardOf(type)),
                    [type](MeshBuilder& m) { Carton(m, BoardOf(type)); });
}

// Hinged at its origin; shut, it reaches along -z to the middle of the box.
MeshPtr FlapMesh(Color board) {
  return CachedMesh("flap " + ColorText(board), [board](MeshBuilder& m) {
    m.Box({0, 0, -kCarton.z / 4}, {kCarton.x, 0.006f, kCarton.z / 2}, board.Lighter(0.06f));
    // The tape covers the last 32 mm up to the middle, from -0.148 to -0.18, so with both flaps
    // shut the two strips meet as one of 64 mm.
    m.Tile({0, 0.004f, 0.016f - kCarton.z / 2}, {kCarton.x, 0.032f}, Glossy(kSand.Darker(0.12f)));
  });
}

MeshPtr CoverMesh(Vec3 size, const Print& print) {
  // The key needs both parts: the height tells a crate (0.19) from a carton (0.24), and the words
  // stand for the print.
  return CachedMesh(fmt::format("cover {} {}", size.y, print.words), [&](MeshBuilder& m) {
    OnEachSide(m, size, [&](float width) {
      m.Panel({0, -0.05f, 0.001f}, {width, 0.055f}, print.color);
      // The ends, 0.36 wide against 0.5, get the band without words.
      if (width < size.x) return;
      m.Mirrored([&] {
        m.Label({0.165f, -0.05f, 0.002f}, {0.14f, 0.045f}, print.words, kSnow, print.color);
      });
    });
  });
}

// The flaps fold right back, out of the way of whoever carries the box.
std::shared_ptr<const Rig> LidRig() {
  static const auto rig = [] {
    auto made = std::make_shared<Rig>();
    auto clip = made->Add({.name = kLidClip, .length = 0.4f});
    for (const char* flap : {"FrontFlap", "BackFlap"}) {
      // Two steps of 120 and 115 degrees rather than one of 235, so that neither exceeds a half
      // turn and the flap goes up and over. It ends outside the box, 55 degrees below level.
      clip.Turn(flap, {{0, kZero}, {0.2f, {120, 0, 0}}, {0.4f, {235, 0, 0}}});
    }
    return made;
  }();
  return rig;
}

void AddLid(SceneObject& model, Color board) {
  const Vec3 hinge{0, kCarton.y / 2, kCarton.z / 2};
  AddModel(model.AddChild("Hinge", hinge), "FrontFlap", FlapMesh(board));
  // The same flap at the opposite edge, turned round, so that one clip opens both outward. The two
  // names must match those in LidRig.
  AddModel(model.AddChild("Hinge", hinge * Vec3(1, 1, -1), 180), "BackFlap", FlapMesh(board));
  auto& lid = model.Add<BoxAnimation>();
  lid.clip = kLidClip;
  lid.animator = model.Add<Animator>(LidRig());
  // It is only ever sampled.
  lid.animator->SetEnabled(false);
}

void BuildBoxModel(SceneObject& model) {
  // The template's name must be the name of a BoxType, since the parsed value is dereferenced.
  const BoxType type = *ParseEnum<BoxType>(model.name);
  const Vec3 size = SizeOf(type);
  model.Add<MeshRenderer>(BodyMesh(type));
  if (!IsCrate(type)) AddLid(model, BoardOf(type));
  for (const Print& print : kPrints) {
    SceneObject& cover = AddModel(model, "Cover", CoverMesh(size, print)).Object();
    cover.Add<CoverBox>().typeContain = print.kind;
    cover.Off();
  }
  auto& label = model.Add<LabelProduct>();
  for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
    // The picture is 0.14 / 0.002 = 70 units wide. Multiplying the direction by the half size
    // picks the right distance for each side: 0.185 at yaw 0, 0.255 at yaw 90.
    kit::AddInWorld(model, kit::Picture({}, kLabelSide / 0.002f).Name("Label").Bind(label.label),
                    {.position = FromYaw(yaw) * kForward * (size / 2.f + 0.005f),
                     .metresPerUnit = 0.002f,
                     .yaw = yaw,
                     .drawDistance = kLabelReadingDistance});
  }
}

// The collider and the body.
BoxCollider& MakeSolid(SceneObject& root, Vec3 size) {
  root.layer = layers::kTappable;
  root.Add<RigidBody>(kKilograms).angularDrag = 1;
  return root.Add<BoxCollider>(size);
}

void MakeCarriable(SceneObject& root, SceneObject& model, Vec3 size, MeshPtr ghost = nullptr) {
  MakeMovable(root, model, MakeSolid(root, size),
              {.posType = PutDownPositionType::GroundAndOutMarket,
               .blocksOthers = false,
               .isBox = true,
               .canPlaceArea = true,
               .ghost = ghost});
}

// The root holds the collider, the contents and the behaviour, while the look is loaded into
// "Model" from the box model of the same name. That model's body mesh also serves as the ghost.
void BuildProductBox(SceneObject& root) {
  const BoxType type = *ParseEnum<BoxType>(root.name);
  const Vec3 size = SizeOf(type);
  SceneObject& model = root.AddChild("Model");
  root.Add<ObjectDisplayLoader>("Box Models/" + root.name).parent = model;
  MakeCarriable(root, model, size, BodyMesh(type));

  auto& contents = root.Add<FillProductItem>();
  // Turned round, so the last units stand at the far side, where the carrier sees them.
  contents.spots = model.AddChild("Spots", {0, kBoard - size.y / 2, 0}, 180).Add<SpotGrid>();
  // Leaves out a margin at the sides and twice the board in height: for a carton, 0.45 by 0.216 by
  // 0.32 remain.
  contents.spots->room = size - Vec3(0.05f, 2 * kBoard, 0.04f);
  contents.spots->cell = kProductCell;
  // A crate's spots are on from the start; a carton's start switched off.
  contents.spots->SetActive(IsCrate(type));

  auto& box = root.Add<BoxProduct>();
  box.objectType = ObjectType::Box;
  box.type = type;
  box.fillProductItem = contents;
  box.arrowTut = AddTutorialArrow(root, kUp * 0.3f);
  root.Add<BoxRaycast>().isBoxFruit = IsCrate(type);
}

// A sealed parcel with two straps, and a picture of what kind of thing is inside.
SceneObject& AddParcel(SceneObject& root, Vec3 size, Color board, Color strap, const char* emoji) {
  // Cached by the template's name, because each parcel has its own size, colours and picture. The
  // straps are 4 mm higher and deeper than the box, so they stand out by 2 mm on each face.
  const MeshPtr mesh = CachedMesh(root.name, [&](MeshBuilder& m) {
    m.Box(kZero, size, board, 0.012f);
    m.Mirrored([&] {
      m.Box({size.x * 0.36f, 0, 0}, {0.04f, size.y + 0.004f, size.z + 0.004f}, strap);
    });
    OnEachSide(m, size, [&](float /*width*/) {
      m.Label({0, 0, 0.002f}, Vec2(size.y * 0.6f), emoji, kWhite, kSnow);
    });
  });
  return AddModel(root, "Model", mesh).Object();
}

// This box is solid but isn't passed to MakeMovable, so its outline and raycast display are added
// here.
void BuildFurnitureBox(SceneObject& root) {
  constexpr Vec3 kSize{0.8f, 0.4f, 0.52f};
  MakeSolid(root, kSize);
  root.Add<BoxFuniture>().objectType = ObjectType::BoxFuniture;
  root.Add<BoxFunitureRaycast>();
  SceneObject& model = AddParcel(root, kSize, kCardboard, kBrandDark, "🛠️");
  model.Add<Outline>();
  model.Add<ObjectRaycastDisplay>();
}

void BuildDecorBox(SceneObject& root) {
  constexpr Vec3 kSize{0.42f, 0.3f, 0.34f};
  MakeCarriable(root, AddParcel(root, kSize, kPeach, kWine, "🪴"), kSize);
  root.Add<BoxDecor>().objectType = ObjectType::Box_Decor;
  root.Add<BoxDecorRaycast>();
}

void BuildHouseFurnitureBox(SceneObject& root) {
  constexpr Vec3 kSize{0.56f, 0.34f, 0.4f};
  MakeCarriable(root, AddParcel(root, kSize, kSand, kTerracotta, "🛋️"), kSize);
  root.Add<BoxHouseFurniture>().objectType = ObjectType::Box_House_Furniture;
  root.Add<BoxHouseFurnitureRaycast>();
}

// One name for each BoxType. Both families use the list, so each product box finds a model of its
// own name.
std::vector<std::string> ModelNames() {
  std::vector<std::string> names;
  for (const BoxType type : EnumValues<BoxType>()) names.push_back(EnumName(type));
  return names;
}

const TemplateFamily kModels("Box Models", ModelNames, BuildBoxModel);
const TemplateFamily kProductBoxes("Boxs", ModelNames, BuildProductBox);
const Template kFurnitureBox("Boxs/Box_Funiture", BuildFurnitureBox);
const Template kDecorBox("Boxs/Box_Decor", BuildDecorBox);
const Template kHouseFurnitureBox("Boxs/Box_House_Furniture", BuildHouseFurnitureBox);

}  // namespace
}  // namespace dunholt
