/*
 * Turns catalogue entries into placeable scene objects and pictures, and adds the manager to a
 * site. The template family takes its names from FurnitureNames and builds a root whose name picks
 * the entry; the icon folder finds the same entry for its picture. Entry and mesh are both looked
 * up by name, so catalogue and model table must spell it alike.
 */
#include "content/building/house_furniture.h"

#include "building/furniture/house_furniture_object.h"
#include "content/building/house_furniture_models.h"
#include "content/building/piece_templates.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/sprite.h"
#include "framework/layers.h"

namespace dunholt {
namespace {

const std::vector<HouseFurnitureStat>& Catalogue() {
  return BuildingHouseContainer::Shipped().houseFurnitures;
}

const HouseFurnitureStat* FindByName(std::string_view name) {
  return FindNamed(Catalogue(), &HouseFurnitureStat::nameFurniture, name);
}

std::vector<std::string> FurnitureNames() {
  return NamesWithModels(Catalogue(), &HouseFurnitureStat::nameFurniture, HouseFurnitureMesh);
}

// Whether it may stand in the house and its rooms is its own check's to say.
void BuildFurniture(SceneObject& root) {
  // Precondition: root.name is a catalogue name, which holds for names that come from
  // FurnitureNames.
  const HouseFurnitureStat& stat = *FindByName(root.name);
  BuildPiece(root, HouseFurnitureMesh(stat.nameFurniture),
             {.posType = stat.positionType, .ownCheck = true});
  // Comes after BuildPiece, because "Obstacle" is found by name and is not added here.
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
  // An unknown name gives an empty painter, so the entry is read only when it was found.
  return stat ? PiecePicture(HouseFurnitureMesh(name), stat->positionType) : SpritePainter{};
}

const TemplateFamily kFurniture(HouseFurnitureObject::kPool, FurnitureNames, BuildFurniture);
const SpriteFolder kFurnitureIcons("House Furniture Icon/", FurniturePicture);

}  // namespace

void AddHouseFurniture(SceneObject& site) {
  site.AddChild("HouseFurniture").Add<HouseFurnitureManager>();
}

}  // namespace dunholt
