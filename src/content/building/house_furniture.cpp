#include "content/building/house_furniture.h"

#include "building/furniture/house_furniture_object.h"
#include "content/building/house_furniture_models.h"
#include "content/stock/movable.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/sprite.h"
#include "framework/layers.h"

namespace dunholt {
namespace {

const HouseFurnitureStat* FindByName(std::string_view name) {
  for (const HouseFurnitureStat& stat : BuildingHouseContainer::Shipped().houseFurnitures) {
    if (stat.nameFurniture == name) return &stat;
  }
  return nullptr;
}

std::vector<std::string> FurnitureNames() {
  std::vector<std::string> names;
  for (const HouseFurnitureStat& stat : BuildingHouseContainer::Shipped().houseFurnitures) {
    if (HouseFurnitureMesh(stat.nameFurniture)) names.push_back(stat.nameFurniture);
  }
  return names;
}

void BuildFurniture(SceneObject& root) {
  const HouseFurnitureStat& stat = *FindByName(root.name);
  const MeshPtr mesh = HouseFurnitureMesh(stat.nameFurniture);
  root.layer = layers::kTappable;
  SceneObject& model = AddModel(root, "Model", mesh).Object();
  const Bounds bounds = mesh->LocalBounds();
  const Vec3 size = glm::max(bounds.max - bounds.min, Vec3(0.06f));
  BoxCollider& body = root.Add<BoxCollider>(size, (bounds.min + bounds.max) / 2.f);
  if (HasFlag(stat.positionType, PutDownPositionType::Ground)) {
    AddModel(root, "Shadow", ShadowMesh({size.x * 0.95f, size.z * 0.95f}));
  }
  MakeMovable(root, model, body, {.posType = stat.positionType, .ownCheck = true});
  auto& check = root.Find("Obstacle")->Add<ObstacleCollisionHouseFurniture>();
  check.posType = stat.positionType;
  check.allowArea = stat.allowArea;
  auto& furniture = root.Add<HouseFurnitureObject>();
  furniture.objectType = ObjectType::House_Furniture_Obj;
  furniture.positionType = stat.positionType;
  furniture.furnitureId = stat.id;
  root.Add<HouseFurnitureObjectRaycast>();
}

SpritePainter FurniturePicture(std::string_view name) {
  const HouseFurnitureStat* stat = FindByName(name);
  const MeshPtr mesh = HouseFurnitureMesh(name);
  if (!stat || !mesh) return {};
  const bool hangs = !HasFlag(stat->positionType, PutDownPositionType::Ground);
  return [mesh, hangs](int pixels) {
    return Renderer::RenderIcon(mesh, {.pixels = pixels, .yaw = hangs ? 195.f : 205.f});
  };
}

const TemplateFamily kFurniture(HouseFurnitureObject::kPool, FurnitureNames, BuildFurniture);
const SpriteFolder kFurnitureIcons("House Furniture Icon/", FurniturePicture);

}  // namespace

void AddHouseFurniture(SceneObject& site) {
  site.AddChild("HouseFurniture").Add<HouseFurnitureManager>();
}

}  // namespace dunholt
