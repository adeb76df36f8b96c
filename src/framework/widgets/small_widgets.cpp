/*
 * Small widget behaviours that mostly switch objects or colours on an event or a call. The
 * countdown has an order to keep: Run sets the time and completion, CountDown ticks, and Finish
 * calls StopTime before the completion.
 */
#include "framework/widgets/small_widgets.h"

#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "framework/events/server.h"
#include "framework/utils/helper.h"
#include "framework/utils/transform_extension.h"

namespace dunholt {

void SwapSprite::ChangeSprite(bool isOn) {
  objOn->SetActive(isOn);
  objOff->SetActive(!isOn);
}

void ToggleCustom::Init(bool on) {
  isOn = on;
  objTick->SetActive(on);
}

void ToggleCustom::SetIsOn(bool on) {
  Init(on);
  onChanged.Raise();
}

void DespawnIcon::TryDespawn() {
  if (isDespawned || !Pool::Exists(poolName)) return;
  // Set before Despawn, since hiding the object leads back here through Hidden.
  isDespawned = true;
  Pool& pool = Pool::Named(poolName);
  if (pool.IsSpawned(Object())) pool.Despawn(Object());
}

void Loading::Frame() {
  // Normalising keeps rounding errors from building up over many frames.
  Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(speed, -kForward)));
}

void LoadingAds::Shown() {
  Listen(Server::Get<OnVideoLoaded>(), [this](bool loaded) {
    objVideo->SetActive(loaded);
    objLoading->SetActive(!loaded);
  });
}

void Mask::Created() {
  img = Get<Image>();
  defaultColor = img->GetColor();
  hideColor = defaultColor.WithAlpha(0);
}

void Mask::Shown() {
  Listen(Server::Get<OnOpacityMaskChanged>(),
         [this](bool shown) { img->SetColor(shown ? defaultColor : hideColor); });
}

void BaseItem::SetDefault() { ResetLocal(Object(), true, false, true); }

void TimeCoolDownBase::Run(int seconds, std::function<void()> completion) {
  curTime = seconds;
  onComplete = std::move(completion);
  // Ends an earlier countdown, which would otherwise lower the same curTime as well.
  check.Stop();
  if (curTime < 0) return Finish();
  UpdateUI_Time();
  check = StartRoutine(CountDown());
  StartTime();
}

Routine TimeCoolDownBase::CountDown() {
  do {
    co_await Helper::Wait(1);
    --curTime;
    UpdateUI_Time();
  } while (curTime > 0);
  Finish();
}

void TimeCoolDownBase::Finish() {
  StopTime();
  // Emptied before the call, so a completion that starts a new Run keeps the callback it passes.
  if (const auto completion = std::exchange(onComplete, nullptr)) completion();
}

}  // namespace dunholt
