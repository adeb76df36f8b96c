/*
 * Sells building materials and house furniture through a cart of its own. A shop item loads one
 * line of the config and turns a press into an order; the pay controller merges it into the cart,
 * and Buy takes payment, credits the materials and raises BuyItem for the rest. The itemCartID
 * joins these steps: its range tells materials, furniture and decor apart, and for a material it
 * is the HouseMaterialType itself.
 */
#include "building/shop/building_shop.h"

#include "building/house/building_item_product_pay.h"
#include "building/house/house_material_manager.h"
#include "building/house/house_progress.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/collections.h"
#include "framework/utils/utils_of_pellin.h"
#include "monetisation/gifts/ad_reward_invoker.h"
#include "player/hud/noti_script.h"
#include "shell/config/item_utils.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_manager.h"
#include "stock/shop/popup_shop.h"

namespace dunholt {
namespace {

constexpr char kFurnitureTerms[] = "House Furniture/";
constexpr int kFirstFurnitureId = static_cast<int>(ItemCartType::Furnite);
constexpr int kFirstDecorId = static_cast<int>(ItemCartType::Decor);

// Materials lie below kFirstFurnitureId, furniture from there up to kFirstDecorId, and decor from
// that id on. A new kind of item has to keep to these ranges, or it is handled as something else.
bool IsMaterial(const ItemProductPay& line) { return line.idItemCart < kFirstFurnitureId; }
bool IsDecor(const ItemProductPay& line) { return line.idItemCart >= kFirstDecorId; }

// The pointers go into the given table, which must outlive the list and not be resized.
template <class Stat>
std::vector<const Stat*> Listed(const std::vector<Stat>& table) {
  std::vector<const Stat*> list;
  for (const Stat& stat : table) list.push_back(&stat);
  return list;
}

}  // namespace

void PopupBuildingShop::Show(BuildingShopType shopType) {
  *typeShow = shopType;
  Popup::Show();
}

void PopupBuildingShop::Init() {
  BasePopup::Init();
  ShowShopType();
}

void PopupBuildingShop::ShowShopType() {
  GameEvent::ChangeTabTypeShop.Raise(0, 0);
  GameEvent::ChangeTabUpperShop.Raise(0);
}

void BuildingOffer::Load(const std::string& name, const std::string& terms, const std::string& icon,
                         float price) {
  listPrice_ = price;
  priceText->SetText(ButtonPrice(price));
  Present(name, Sprite(icon), terms + name);
}

void BuildingOffer::SetState() { SetPrice(listPrice_, 0); }

std::string BuildingOffer::ButtonPrice(float price) const { return FixedText(price, 2); }

void MaterialItemUi::LoadInfor(const HouseMaterialStat& stat) {
  materialStat = &stat;
  Load(stat.matName, kHouseTerms, stat.matIcon, stat.pricePerUnit);
}

void MaterialItemUi::AddCart() {
  Offer({.productId = materialStat->id,
         .itemCartID = static_cast<int>(materialStat->matType),
         .productName = materialStat->matName});
}

void MaterialShop::UpdateListHouseMaterial() {
  productStats = Listed(house::Config().materialsStat);
}

void HouseFurnitureItemUI::LoadInfor(const HouseFurnitureStat& stat) {
  furnitureStat = &stat;
  Load(stat.nameFurniture, kFurnitureTerms, stat.icon, stat.cash);
}

// The id is shifted into the furniture range: furniture 3 gets kFirstFurnitureId + 3, which
// IsMaterial then rejects.
void HouseFurnitureItemUI::AddCart() {
  Offer({.productId = furnitureStat->id,
         .itemCartID = kFirstFurnitureId + furnitureStat->id,
         .productName = furnitureStat->nameFurniture,
         .deliveryTime = static_cast<float>(furnitureStat->timeDelivery),
         .typesInBox = TypeInBox::House_Building});
}

void HouseFurnitureShop::UpdateListHouseMaterial() {
  productStats = Listed(house::Config().houseFurnitures);
}

BuildingShopPayController::BuildingShopPayController()
    : PayControllerBase(AdRewardInvoker::Instance()->applyVoucherBuildingShop) {}

// An order for a line already in the cart adds its number to that row. A new line needs at least
// 1; 0 gets a notice and no row. The box type is taken afresh from the itemCartID, whatever the
// order said.
void BuildingShopPayController::AddProduct(const ItemCart& order) {
  if (const Ref<CartRow> row = CheckProductExistInCart(order.productId, order.itemCartID)) {
    row->AddItem(order.number);
  } else if (order.number >= 1) {
    ItemCart forTheHouse = order;
    forTheHouse.spawnInStore = false;
    forTheHouse.typesInBox = BuildingItemProductPay::GetTypeInBox(order.itemCartID);
    SpawnItemProductPay(forTheHouse);
  } else {
    GamePlayEvent::ShowFastNoti.Raise(NotiScript::maxUnitPayController);
  }
  ShowButtonsAndUpdate();
}

void BuildingShopPayController::Buy() {
  // A checkout of an empty cart would use up the voucher on nothing.
  if (listProductPay.empty() || !Pay(PointType::item_building)) return;
  PopupShop::Dismiss();
  *PopupShop::opening = false;
  // The lines are sorted while the cart still has them, so emptying it comes after.
  PartitionItem();
  EmptyAfterOrder();
  PopupBuildingShop::Dismiss();
}

// Materials go into the storehouse at once; the rest is delivered to the house.
void BuildingShopPayController::PartitionItem() {
  // An order of materials alone still raises BuyItem, with nothing to deliver.
  const auto [materials, delivered] = Partition(Lines(), IsMaterial);
  RewardMaterial(materials);
  GameEvent::BuyItem.Raise(ItemUtils::ConvertListItemProductPayToListItemCart(delivered));
}

void BuildingShopPayController::RewardMaterial(const std::vector<ItemProductPay>& rows) {
  for (const ItemProductPay& line : rows) {
    // MaterialItemUi::AddCart wrote the matType into this id, so the cast gives it back.
    HouseMaterialManager::AddMaterial(static_cast<HouseMaterialType>(line.idItemCart), line.number);
  }
}

std::string BuildingShopPayController::NameOf(const ItemProductPay& line) const {
  return UtilsOfPellin::LocalizeString(line.originName,
                                       BuildingItemProductPay::GetCurrentKey(line.idItemCart));
}

// productID serves as an index, so each table must hold its entries at the position of their id. A
// 2 may mean a material, furniture or decor, hence the range tests first.
Sprite BuildingShopPayController::PictureOf(const ItemProductPay& line) const {
  if (IsMaterial(line)) return Sprite(house::Config().materialsStat.at(line.productID).matIcon);
  if (IsDecor(line))
    return Sprite(ProductContainer::Shipped().decorContainer.at(line.productID).icon);
  return Sprite(house::Config().houseFurnitures.at(line.productID).icon);
}

}  // namespace dunholt
