// The tabs that sell more room, in order: sections of the sales floor and of the warehouse.
#pragma once

#include "stock/shop/shop_rows.h"

namespace dunholt {

struct SeactionStat;
struct WarehouseStat;

class ExtendItemUI : public UnlockOffer {
 public:
  void LoadInfor(const SeactionStat& stat);
  void SetState() override;
  void Buy() override;

 private:
  const SeactionStat* seactionStat = nullptr;
};

class ExtendShop : public RowShop {
 private:
  void Shown() override;

  std::vector<Ref<ExtendItemUI>> listExtendItemUI;
};

class WarehouseItemUI : public UnlockOffer {
 public:
  void LoadInfor(const WarehouseStat& stat);
  void SetState() override;
  void Buy() override;

 private:
  const WarehouseStat* warehouseStat = nullptr;
};

class WarehouseShop : public RowShop {
 private:
  void Shown() override;

  std::vector<Ref<WarehouseItemUI>> warehouseItemUI;
};

}  // namespace dunholt
