// Growing the store: licences, sections, and shelves to fill them with.
#include <cmath>

#include "content/scenes/store_plan.h"
#include "customers/checkout/cash_register.h"
#include "player/aim/identify_objects.h"
#include "playtest/bot/shopkeeper.h"
#include "playtest/bot/survey.h"
#include "shell/config/item_utils.h"
#include "shell/save/data_manager.h"
#include "stock/placement/shelf_movement.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_manager.h"
#include "stock/shop/shop_rules.h"

namespace dunholt::playtest {
namespace {

// For each product that goes on that kind of shelf.
constexpr int kCompartmentsWanted = 2;
constexpr float kPlacingDistance = 1.9f;
constexpr float kShelfWidth = 1.4f;
// The register is placed from its customers' side.
constexpr float kRegisterPlacingDistance = 1.6f;

bool HasSection(int id) { return DataManager::Instance()->SeactionPrefs().listUnlock.at(id); }

bool CanAfford(float price, float reserve) { return User().money >= price + reserve; }

// Places for shelves that face the street, with aisles between them. Last come the places of the
// first two shelves, for when someone moved those onto the others.
std::vector<Vec3> FreePlaces() {
  std::vector<Vec3> places;
  for (const float x : {-1.0f, 0.6f, 2.2f}) places.push_back({x, 0, plan::kFirstRoom.min.y + 0.6f});
  for (int id = 1; id <= plan::kSectionCount && HasSection(id); ++id) {
    const Vec2 corner = plan::SectionArea(id).min;
    for (const float x : {1.9f, 3.5f}) places.push_back({corner.x + x, 0, corner.y + 0.6f});
  }
  places.push_back(plan::kFirstShelf.position);
  places.push_back(plan::kFirstFruitShelf.position);
  const ShelfManager& manager = *ShelfManager::Instance();
  const bool isPlacing = IdentifyObjects::Instance()->isPutDownObj;
  std::erase_if(places, [&](Vec3 place) {
    return std::ranges::any_of(manager.shelves, [&](const Ref<BaseShelf>& shelf) {
      if (!shelf || (isPlacing && manager.newShelfTransform == shelf->Object())) return false;
      return glm::distance(shelf->Object().Position(), place) < kShelfWidth;
    });
  });
  return places;
}

Ref<Box> PackedShelf() {
  for (const Ref<Box>& box : LooseBoxes()) {
    if (box.As<BoxFuniture>() && IsSalesShelf(box->shelfType)) return box;
  }
  return nullptr;
}

// Of the kind that is shortest of compartments; null when none is.
const ShelfStat* WantedShelf() {
  if (!Lessons().buyShelfOrFreezer) {
    return shop::Catalogue().FindShelf(TypeContain::Fridge, ShelfSize::Small);
  }
  std::map<TypeContain, int> lacking;
  for (const ProductStat* product : LicensedProducts()) {
    lacking[product->shelfType] += kCompartmentsWanted;
  }
  for (const Ref<AreaStorage>& area : Compartments()) --lacking[area->typeContain];
  const auto [kind, lack] =
      *std::ranges::max_element(lacking, {}, [](const auto& entry) { return entry.second; });
  return lack > 0 ? shop::Catalogue().FindShelf(kind, ShelfSize::Small) : nullptr;
}

bool IsRegisterBox(const Ref<Box>& box) {
  return box.As<BoxFuniture>() && box->shelfType == TypeContain::Cash_register;
}

}  // namespace

// A store that has lost every register. The computer opens only after the counter lesson, so the
// shop is reached through the cash counter at the top of the screen.
bool Shopkeeper::GetRegister() {
  if (!CashRegisterManager::Instance()->cashRegisters.empty()) return false;
  const std::vector<Ref<Box>> boxes = LooseBoxes();
  if (const auto box = std::ranges::find_if(boxes, IsRegisterBox); box != boxes.end()) {
    PickUp(**box);
    return true;
  }
  if (IsDeliveryDue()) {
    Idle();
    return true;
  }
  const ShelfStat& till = *shop::Catalogue().FindShelf(TypeContain::Cash_register, ShelfSize::None);
  if (TakeCash(till.marketPrice)) return true;
  if (!IsWidgetReady("StockGroup")) player_.Tap("CashCounter");
  if (!shop::HasService(ServiceId::kRegisters)) {
    player_.Tap("ServicesGroup");
    run_.Wait(1.2);
    player_.ScrollTo("Service_Register/Buy");
    player_.Tap("Service_Register/Buy");
    Idle();
    return true;
  }
  Order("FurnitureTab", "FurnitureShop", {ItemUtils::GetFormattedShelfName(till.shelfName)});
  return true;
}

// Where the first register stood.
bool Shopkeeper::PlaceRegister() {
  if (Hands() != UIControlState::put_down_cashcouter || !IsWidgetReady("PutDown")) return false;
  const Vec3 place = plan::kFirstRegister.position;
  player_.WalkTo(place + FromYaw(plan::kFirstRegister.yaw) * kForward * kRegisterPlacingDistance);
  player_.AimAt(place);
  // Turned as the first one stood: turned otherwise, its queue would run into the way in.
  for (const Ref<CashRegister>& till : CashRegisterManager::Instance()->cashRegisters) {
    if (!till || !till->Get<ShelfMovement>()->IsMoving()) continue;
    const float turn = plan::kFirstRegister.yaw - till->Object().Euler().y;
    const int quarters = (static_cast<int>(std::lround(turn / 90)) % 4 + 4) % 4;
    for (int i = 0; i < quarters; ++i) player_.Tap("TurnRight");
  }
  run_.Wait(1);
  player_.Tap("PutDown");
  Idle();
  return true;
}

bool Shopkeeper::BuyLicense(float reserve) {
  for (const LicenseStat& license : shop::Catalogue().licenseContainer) {
    const int index = license.licenseLevel - 1;
    if (shop::HasLicense(index)) continue;
    if (!shop::HasLevel(license.levelUnlock) || !CanAfford(license.cash, reserve)) return false;
    OpenShop("GrowGroup", "LicensesTab");
    const std::string buy = "License_" + std::to_string(index) + "/Buy";
    player_.ScrollTo(buy);
    player_.Tap(buy);
    Idle();
    return true;
  }
  return false;
}

bool Shopkeeper::BuySection(float reserve) {
  for (const SeactionStat& section : shop::Catalogue().seactionContainer) {
    if (HasSection(section.id)) continue;
    if (!shop::HasLevel(section.levelRequire) || !CanAfford(section.cash, reserve)) return false;
    OpenShop("GrowGroup", "SectionsTab");
    const std::string buy = "Section_" + std::to_string(section.id) + "/Buy";
    player_.ScrollTo(buy);
    player_.Tap(buy);
    Idle();
    return true;
  }
  return false;
}

bool Shopkeeper::BuyShelf(float reserve) {
  const ShelfStat* shelf = WantedShelf();
  if (!shelf || IsDeliveryDue() || PackedShelf() || FreePlaces().empty()) return false;
  const bool onSale = shop::IsSaleFridge(shelf->shelfType, shelf->shelfSize);
  if (!CanAfford(shelf->marketPrice * (onSale ? 0.1f : 1), reserve)) return false;
  Order("FurnitureTab", "FurnitureShop", {ItemUtils::GetFormattedShelfName(shelf->shelfName)});
  return true;
}

bool Shopkeeper::UnpackShelf() {
  const Ref<Box> box = PackedShelf();
  if (!box || placesTried_ >= FreePlaces().size()) return false;
  PickUp(*box);
  return true;
}

bool Shopkeeper::PlaceShelf() {
  if (!IsWidgetReady("PutDown")) return false;
  const Ref<SceneObject> shelf = ShelfManager::Instance()->newShelfTransform;
  const std::vector<Vec3> places = FreePlaces();
  // Whatever else is being placed (a fixture that someone began to move) goes back.
  if (!shelf || placesTried_ >= places.size()) {
    player_.Tap("Cancel");
    return true;
  }
  const Vec3 place = places[placesTried_];
  player_.WalkTo(place + kForward * kPlacingDistance);
  player_.AimAt(place);
  for (int turns = 0; turns < 3 && std::abs(DeltaAngle(0, shelf->Euler().y)) > 45; ++turns) {
    player_.Tap("TurnRight");
    Idle();
  }
  run_.Wait(1);
  player_.Tap("PutDown");
  Idle();
  placesTried_ = IsWidgetReady("PutDown") ? placesTried_ + 1 : 0;
  return true;
}

}  // namespace dunholt::playtest
