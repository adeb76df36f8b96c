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
  SetActiveCam(true);
  PopupUnlockGround::Show();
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
  if (!isRunning && !hasNews && house::IsEveryStageStarted()) return;

  PopupForceNotification::Dismiss();
  // The camera first, as a dialog whose job has just ended closes while it opens.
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
  PopupForceNotification::Dismiss();
  PopupBuildingShop::Show(BuildingShopType::Material);
}

}  // namespace dunholt
