// The list of all building materials, with how much of each the player holds.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Image;
class ListHouseMaterialViewBtn;
class Text;
struct HouseMaterialStat;

class PopupMaterialView : public Popup<PopupMaterialView> {
 public:
  void ButtonClose() { Dismiss(); }
};

class MaterialViewContent : public Component, public ListSource {
 public:
  // Places after the materials that show a lock.
  static constexpr int kLockedCells = 2;

  Ref<RecyclingList> scrollList;

  void UpdateListProduct();
  void UpdatateAllCell() { scrollList->Refresh(); }
  int GetItemCount() override { return static_cast<int>(materialStats.size()); }
  void SetCell(SceneObject& cell, int index) override;

 private:
  void Created() override { scrollList->SetDataSource(*this); }
  void Shown() override { UpdateListProduct(); }

  // Null for the locked cells at the end.
  std::vector<const HouseMaterialStat*> materialStats;
};

class MaterialViewItem : public Component {
 public:
  Ref<Text> matName;
  Ref<Image> matImg;
  Ref<Text> countParam;
  Ref<SceneObject> lockBg;
  Ref<Button> chooseBtn;
  Ref<SceneObject> desView;
  Ref<Text> desText;

  // Null locks the cell.
  void LoadInfor(const HouseMaterialStat* materialStat);
  void ViewDes() { desView->SetActive(!desView->IsActiveSelf()); }
  void HideDes() { desView->Off(); }
};

// A button that opens and closes a panel, and closes those of the others in its list.
class HouseMaterialViewBtn : public Component {
 public:
  Ref<Button> btn;
  Ref<SceneObject> view;

  void SetData(int number, ListHouseMaterialViewBtn& group);
  void View();
  void SetView(bool active) { view->SetActive(active); }

 private:
  void Started() override;
  void Shown() override { SetView(false); }

  int id = 0;
  Ref<ListHouseMaterialViewBtn> list;
};

class ListHouseMaterialViewBtn : public Component {
 public:
  void Add(HouseMaterialViewBtn& button);
  // Closes every panel but that one's.
  void SetCurrentChoose(int id);

 private:
  std::vector<Ref<HouseMaterialViewBtn>> btns;
};

}  // namespace dunholt
