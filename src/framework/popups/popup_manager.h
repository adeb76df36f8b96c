// The scene's popups: each is made once and kept, the one shown last is on top, and one shared mask
// takes all taps while a popup animates out.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/singleton.h"

namespace dunholt {

class BasePopup;
enum class RentCashierType;
enum class ShopType;
enum class XPRewardType;

// A manager that makes its objects under one parent.
class BaseManager : public Component {
 public:
  // The manager's own object when left empty.
  Ref<SceneObject> Group;

 protected:
  void Created() override;
  virtual void GetAllChilds() {}
};

class PopupManager : public BaseManager {
 public:
  static Ref<PopupManager> Instance() { return instance; }

  // Holds popups that are authored inside other screens.
  Ref<SceneObject> subPopupManager;
  Event<Ref<BasePopup>> OnPopupChanged;

  // The popup of that name, on top of the others. A new one is built from "Popups/" + name and is
  // still hidden.
  SceneObject& CreatePopup(std::string_view popupName);
  void DestroyPopup(SceneObject& popup);
  void CallWhenActivePopup(Ref<BasePopup> popup) { OnPopupChanged.Raise(popup); }

  // The card of the topmost dialog that is open or opening, in screen pixels and at its full size;
  // none while no dialog is shown, or the one on top is closing.
  std::optional<Rect> OpenDialogCard() const;
  // The dialog whose card that is.
  Ref<BasePopup> OpenDialog() const;

  // Puts the mask at rest under this popup.
  void ShowMaskClose(SceneObject& popup);
  // The mask covers the popup that it is under, or goes back to rest.
  void SetLastMaskClose();
  void SetFirstMaskClose();
  void OnHidePopup() { SetLastMaskClose(); }
  void HidePopupComplete(BasePopup& popup);

  // For buttons that do nothing but open a dialog.
  static void ShowPopupSecurity(RentCashierType type);
  static void ShowPopupService(int id);
  static void ShowPopupShop(ShopType type);
  static void ShowPopupDaySummary();
  static void ShowPopupRate();
  static void ShowPopupReward(XPRewardType type);
  static void ShowPopupFishingTools();
  static void ShowPopupRewardMemberShip();
  static void ShowPopupStartup();
  static void ShowPopupBigSales();
  static void ShowPopupFunction();

 private:
  struct TopPopups {
    Ref<BasePopup> ignoringMask;
    Ref<BasePopup> usingMask;
  };

  void Created() override;
  void GetAllChilds() override;
  void AdoptPopups(SceneObject& holder, bool areSubPopups);
  void CreateMaskClose(SceneObject& popup);
  TopPopups FindTopPopups() const;
  // `bareClearsMask`: a child without a popup forgets the mask popup found so far.
  static void ScanFromTop(const SceneObject& holder, TopPopups& top, bool bareClearsMask);

  static inline Ref<PopupManager> instance;
  std::map<std::string, Ref<SceneObject>, std::less<>> popupsDict;
  Ref<SceneObject> maskCloseRef;
};

}  // namespace dunholt
