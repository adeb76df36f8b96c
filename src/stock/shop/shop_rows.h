// What the rows and the lists of all shops share.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/ui/scroll_view.h"
#include "stock/shop/item_cart.h"
#include "stock/shop/shop_type.h"

namespace dunholt {

class Image;
class Sprite;
class Text;

inline Pool& ItemsUI() { return Pool::Named("Items UI"); }

// The discount badge.
class SaleUI : public Component {
 public:
  Ref<Text> saleValueText;

  // Hides it for a fraction of 0.
  void ShowReduction(float fraction);
};

// A row from which some of a thing go into the cart.
class CartOffer : public Component {
 public:
  Ref<Text> nameText;
  Ref<Image> picture;
  Ref<Text> priceText;
  Ref<Text> currentNumberChooseText;
  // The price of as many as are chosen.
  Ref<Text> buttonTextPrice;
  Ref<SaleUI> sale;
  Ref<SceneObject> handTut;

  void IncreaseFurniture();
  void DecreaseFurniture();
  virtual void AddCart() = 0;
  virtual void SetState() = 0;

 protected:
  // The membership's.
  static float PriceReduction();
  // A price with no more decimals than it needs.
  static std::string PlainPrice(float price);

  void Shown() override;
  virtual std::string ButtonPrice(float price) const { return PlainPrice(price); }
  // A refusal shows its own notice.
  virtual bool AllowsOneMore() const { return true; }

  // Shows a new thing, with one of it chosen. The name, in English, also names the object; the
  // player reads the translation of the term, by default "Goods/" + the name, or else the name
  // itself.
  void Present(const std::string& name, const Sprite& sprite, std::string term = "");
  // Sets the price of one and the badge.
  void SetPrice(float listPrice, float reduction);
  // Hands the line to the cart, with the chosen number at the present price.
  void Offer(ItemCart line) const;
  void Choose(int number);

  int curentNumberChoose = 1;
  float currentCash = 0;

 private:
  bool isLoaded_ = false;
};

// A row of something that is bought once, from some level on.
class UnlockOffer : public Component {
 public:
  Ref<Text> nameText;
  Ref<Image> picture;
  Ref<Text> price;
  Ref<Text> lvToUnlock;
  Ref<SceneObject> buyButton;
  // The markers: it is owned, its level is not reached, it is new.
  Ref<SceneObject> owner;
  Ref<SceneObject> unlock;
  Ref<SceneObject> newUnlock;

  virtual void Buy() = 0;
  virtual void SetState() = 0;

 protected:
  void ShowTerms(float cost, int level);
  void ShowState(bool isOwned, bool isNew);

 private:
  int level_ = 0;
};

// A tab that builds one pooled row for each record of a table, the first time that it is shown.
class RowShop : public Component {
 public:
  Ref<ScrollView> scrollRect;

 protected:
  template <class Row, class Stat>
  void ShowRows(std::vector<Ref<Row>>& rows, const char* rowTemplate,
                const std::vector<Stat>& stats) {
    for (const Ref<Row>& row : rows) row->SetState();
    if (!rows.empty()) return;
    for (const Stat& stat : stats) {
      rows.push_back(ItemsUI().Spawn(rowTemplate, scrollRect->content->Object()).Get<Row>());
      rows.back()->LoadInfor(stat);
    }
  }

  // If the tab has a badge, takes it away and scrolls to the row at the position that it names.
  Routine RevealNewRow(ShopType type);
};

// The source of a recycling list whose cells each show one record.
template <class Row, class Stat>
class RecordList : public RowShop, public ListSource {
 public:
  int GetItemCount() override { return static_cast<int>(productStats.size()); }
  void SetCell(SceneObject& cell, int index) override {
    cell.Get<Row>()->LoadInfor(*productStats[index]);
  }

 protected:
  void Created() override { List().SetDataSource(*this); }
  RecyclingList& List() const { return *scrollRect.template As<RecyclingList>(); }

  std::vector<const Stat*> productStats;
};

}  // namespace dunholt
