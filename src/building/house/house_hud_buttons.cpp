/*
 * Drives two HUD buttons. A gain of materials sends up to three pooled icons through SpawnIcons,
 * Fly and Land, one callback starting the next, and each landing makes the target pulse. The stage
 * button takes its state from the save when it is shown, and then follows the time that
 * HouseBuildingManager refreshes in each frame.
 */
#include "building/house/house_hud_buttons.h"

#include <algorithm>

#include "building/house/house_building_manager.h"
#include "building/house/house_popups.h"
#include "building/house/house_progress.h"
#include "building/house/material_view.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"

namespace dunholt {
namespace {

constexpr char kIconPool[] = "Items UI";
constexpr int kMostIcons = 3;
constexpr float kFlightSeconds = 0.3f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseScale = 1.2f;

// Unscaled time keeps these tweens at the same speed when the game's time scale changes.
Tween Evenly(const Tween& tween) { return tween.Eased(Ease::Linear).Unscaled(); }

}  // namespace

void IconMaterialSpawn::LoadMatIcon(HouseMaterialType matType) {
  const HouseMaterialStat* material = house::Config().FindMaterial(matType);
  // A kind without a record gets an empty sprite, so a reused icon does not keep its former
  // picture.
  matIcon->SetSprite(material ? Sprite(material->matIcon) : Sprite());
}

void BtnMaterialView::Started() { btn->onClick.Subscribe(*this, &PopupMaterialView::Show); }

void BtnMaterialView::AddMat(HouseMaterialType matType, Ref<SceneObject> spawn, int amount) {
  // Going through Vec2 drops the depth of the screen point, which leaves the icon at z 0.
  const Vec3 start = spawn ? Vec3(Vec2(Camera::Main()->WorldToScreen(spawn->Position())), 0)
                           : matIconSpwanTrans->Position();
  StartRoutine(SpawnIcons(matType, start, std::min(amount, kMostIcons)));
}

Routine BtnMaterialView::SpawnIcons(HouseMaterialType matType, Vec3 start, int count) {
  // Half the side, scaled as the button is in the world: a side of 100 at scale 0.5 scatters icons
  // by up to 25 each way.
  const float reach = squareSpawnsSize / 2 * Object().WorldScale().x;
  for (int i = 0; i < count; ++i) {
    const Vec3 scatter{chance_.Range(-reach, reach), chance_.Range(-reach, reach), 0};
    SceneObject& icon = Pool::Named(kIconPool).Spawn("IconMaterialSpawn", Object());
    icon.SetPosition(start + scatter);
    icon.Get<IconMaterialSpawn>()->LoadMatIcon(matType);
    // An icon from the pool may still have its full size from its last flight, so it starts again
    // from zero.
    icon.SetLocalScale(kZero);
    Evenly(tween::Scale(icon, kOne, durationSpawnIcon / 2)).OnComplete(icon, [this, &icon] {
      After(durationAnim / 2, [this, &icon] { Fly(icon); });
    });
    // The pauses add up to durationSpawnIcon: 3 icons over 0.6 seconds come 0.2 seconds apart. A
    // count of 0 never gets here, so there is no division by zero.
    co_await Seconds(durationSpawnIcon / count);
  }
}

void BtnMaterialView::Fly(SceneObject& icon) {
  Evenly(tween::Move(icon, matIconTrans->Position(), kFlightSeconds))
      .OnComplete(*this, [this, &icon] { Land(icon); });
}

void BtnMaterialView::Land(SceneObject& icon) {
  // The icon goes back to the pool here and must not be used after this.
  Pool::Named(kIconPool).Despawn(icon);
  Evenly(tween::Scale(*matIconTrans, Vec3(kPulseScale), kPulseSeconds)).OnComplete(*this, [this] {
    Evenly(tween::Scale(*matIconTrans, kOne, kPulseSeconds));
  });
  AudioManager::Instance()->PlayOneShot("Cash");
}

void BtnBuildingProcess::Created() {
  btn->onClick.Subscribe(*this, &BtnBuildingProcess::ShowPopupToHouseView);
}

void BtnBuildingProcess::ShowPopupToHouseView() { PopupCompleteHouseStage::Show(); }

void BtnBuildingProcess::CheckState() {
  underConstruction = house::IsStageRunning();
  // The timer has ended but the save still has its flag set, which means that the player has yet
  // to see the stage.
  const bool finished = !underConstruction && house::Saved().underConstruction;
  SetReady(finished);
  if (underConstruction) {
    totalSecond = house::LastStartedStage().Seconds();
  } else if (finished) {
    processFill->SetFill(1);
  } else {
    Off();
  }
}

void BtnBuildingProcess::Frame() {
  if (!underConstruction) return;
  const double timeRemain = HouseBuildingManager::Instance()->timeBuildRemaining.TotalSeconds();
  // With 30 seconds left of 120 the fill is 0.75.
  processFill->SetFill(1 - timeRemain / totalSecond);
  if (timeRemain > 0) return;
  // Clearing the flag makes the following frames return at once, so the button is made ready just
  // once per stage.
  underConstruction = false;
  SetReady(true);
}

void BtnBuildingProcess::SetReady(bool ready) {
  btn->SetInteractable(ready);
  readyMark->SetActive(ready);
}

}  // namespace dunholt
