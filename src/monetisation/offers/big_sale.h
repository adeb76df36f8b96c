// The big sale: three bundles, each to be taken once, within a window that opens at most a few
// times in a player's life.
#pragma once

#include <vector>

#include "framework/popups/popup.h"
#include "monetisation/packs/entitlements.h"

namespace dunholt {

class Button;
class Text;
struct PackPrefs;

// One bundle. Both variants of the sale give the same amounts.
class BigSalesElement : public Component {
 public:
  // Its key in the first variant; the next one is that of the second.
  const EntitlementType pack;
  Ref<SceneObject> iconSpawn;
  Ref<Button> buyBtn;
  Ref<Text> multiplierTxtValue;

  void LoadInfor(bool isSecondVariant);
  bool IsTaken() const;

 protected:
  BigSalesElement(EntitlementType key, bool PackPrefs::*takenFlag) : pack(key), taken(takenFlag) {}

 private:
  void Created() override;
  void Grant();

  bool PackPrefs::*taken;
  bool isSecond = false;
};

struct BigSalesElementCash final : BigSalesElement {
  BigSalesElementCash();
};

struct BigSalesElementMcoin final : BigSalesElement {
  BigSalesElementMcoin();
};

struct BigSalesElementTicket final : BigSalesElement {
  BigSalesElementTicket();
};

class PopupBigSales : public Popup<PopupBigSales> {
 public:
  // Each holds cash, mcoin and tickets: the bundles, their tabs and the tabs' two looks.
  std::vector<Ref<BigSalesElement>> elements;
  std::vector<Ref<SceneObject>> parentButton;
  std::vector<Ref<SceneObject>> select;
  std::vector<Ref<SceneObject>> notSelect;
  Ref<Text> _timeToEnd;

  // `type` is true for the second variant.
  static void Show(bool type);
  // Whether the window is open.
  static bool CheckShowButton();
  // For a player who has reached its level: opens the window, and the dialog after that many
  // seconds, unless a pack is owned.
  static void OfferAtLevelUp(float delay);
  // For a close of the computer shop, which keeps the count of the closes that qualified.
  static void OfferAfterShop(int& closePopup);

  void Init() override;
  void Hide() override;
  void SelectCurrency(int currency);
  static void ButtonClose();
  // Lets the grant be seen, and then moves on to the next bundle.
  void BundleTaken();

 private:
  static void OpenWindow(bool type, float delay);
  void LoadState();
  // Shows the first of the bundles still open, and a tab for each when there is a choice; with
  // none left the dialog closes.
  void CheckElementState(const std::vector<int>& open);

  bool type = false;
};

class BtnBigSales : public Component {
 public:
  Ref<Button> btn;
  Ref<Text> timeRemain;

 private:
  void Created() override;
  void Shown() override;
};

}  // namespace dunholt
