#include "building/house/site_raycasts.h"

#include "building/house/house_building_manager.h"
#include "building/house/house_popups.h"
#include "building/house/house_progress.h"
#include "building/shop/building_shop.h"
#include "engine/render/camera.h"
#include "player/hud/notices.h"

namespace dunholt {

void CloseUpRaycast::SetActiveCam(bool active) { cam->SetActive(active); }

void HouseRentBoardRaycast::Selected(int) {
  PopupUnlockGround::Show();
  SetActiveCam(true);
}

void WorkerRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  PopupForceNotification::Show(NotiScript::tapToWorkerToCleanAndBuildHouse);
}

void WorkerRaycast::OnExit() {
  ItemRaycast::OnExit();
  PopupForceNotification::Dismiss();
}

void WorkerRaycast::Selected(int) {
  const bool isRunning = house::IsStageRunning();
  const bool hasNews = !isRunning && house::Saved().underConstruction;
  // With every stage started and seen, the stage dialog would have no stage to show.
  if (!isRunning && !hasNews && house::IsEveryStageStarted()) return;

  // The camera first: a dialog whose job has just ended closes while it opens, and a camera
  // switched on after it would hold the view with no dialog to hand it back.
  SetActiveCam(true);
  if (!house::IsCleared()) {
    PopupHireWorkerClearGround::Show();
  } else if (hasNews) {
    PopupCompleteHouseStage::Show();
  } else {
    PopupHouseBuildStage::Show();
  }
}

void StorehouseRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  PopupForceNotification::Show(NotiScript::gotoBuildingShopToBuyMatAndFurniture);
}

void StorehouseRaycast::OnExit() {
  ItemRaycast::OnExit();
  PopupForceNotification::Dismiss();
}

void StorehouseRaycast::Selected(int) {
  house::Saved().showShopMaterial = true;
  HouseBuildingManager::Instance()->CheckTutBuilding();
  PopupBuildingShop::Show(BuildingShopType::Material);
}

}  // namespace dunholt
