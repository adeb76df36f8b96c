// The shop in the storehouse beside the house: materials, furniture and decorations, with a cart of
// its own. Its tabs, rows and cart work as the computer shop's do.
#pragma once

#include "engine/core/launch_state.h"
#include "framework/popups/popup.h"
#include "stock/shop/cart.h"
#include "stock/shop/shop_rows.h"

namespace dunholt {

struct HouseFurnitureStat;
struct HouseMaterialStat;

enum class BuildingShopType { None = -1, Material, Funiture, Decor };

class PopupBuildingShop : public Popup<PopupBuildingShop> {
 public:
  // What the last Show asked for. The shop opens on its materials all the same.
  static inline LaunchState<BuildingShopType> typeShow;

  static void Show(BuildingShopType shopType);
  void Init() override;
  void ButtonClose() { Dismiss(); }

 private:
  static void ShowShopType();
};

// Materials and furniture are sold at the list price, to members too.
class BuildingOffer : public CartOffer {
 public:
  void SetState() override;

 protected:
  // The name is English; the row shows the term of `terms` + name and follows the language.
  void Load(const std::string& name, const std::string& terms, const std::string& icon,
            float price);

 private:
  std::string ButtonPrice(float price) const override;

  float listPrice_ = 0;
};

class MaterialItemUi : public BuildingOffer {
 public:
  void LoadInfor(const HouseMaterialStat& stat);
  void AddCart() override;

 private:
  const HouseMaterialStat* materialStat = nullptr;
};

class MaterialShop : public RecordList<MaterialItemUi, HouseMaterialStat> {
 public:
  // The whole catalogue, read anew each time the tab is shown.
  void UpdateListHouseMaterial();

 private:
  void Shown() override { UpdateListHouseMaterial(); }
};

class HouseFurnitureItemUI : public BuildingOffer {
 public:
  void LoadInfor(const HouseFurnitureStat& stat);
  void AddCart() override;

 private:
  const HouseFurnitureStat* furnitureStat = nullptr;
};

class HouseFurnitureShop : public RecordList<HouseFurnitureItemUI, HouseFurnitureStat> {
 public:
  void UpdateListHouseMaterial();

 private:
  void Shown() override { UpdateListHouseMaterial(); }
};

// Hands materials over at once, and has everything else delivered to the house.
class BuildingShopPayController : public PayControllerBase {
 public:
  BuildingShopPayController();

  void AddProduct(const ItemCart& order) override;
  void Buy() override;
  std::string NameOf(const ItemProductPay& line) const override;
  Sprite PictureOf(const ItemProductPay& line) const override;

 private:
  void PartitionItem();
  void RewardMaterial(const std::vector<ItemProductPay>& rows);
};

}  // namespace dunholt
