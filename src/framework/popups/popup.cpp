/*
 * Takes a popup from its template through showing and hiding. Present first undoes a hide that is
 * still under way, then activates the object and lets Init start the intro clips and the growing
 * panel. Hide starts the outro and the shrinking, and a single timer ends both: it turns the
 * object off and lets the manager work out which popup is on top now.
 */
#include "framework/popups/popup.h"

#include "engine/motion/tween_clip.h"
#include "engine/ui/widget.h"
#include "framework/events/game_event.h"
#include "framework/popups/popup_manager.h"
#include "framework/utils/waiting.h"

namespace dunholt {

SceneObject& BasePopup::CreateByName(std::string_view templateName) {
  return PopupManager::Instance()->CreatePopup(templateName);
}

BasePopup& BasePopup::ShowByName(std::string_view templateName) {
  BasePopup& popup = *CreateByName(templateName).Get<BasePopup>();
  popup.Present();
  return popup;
}

void BasePopup::Created() {
  if (!isScaleBG) bgScale = nullptr;
  if (bgScale) canvasGroup = Object().GetOrAdd<CanvasGroup>();
}

void BasePopup::Shown() {
  if (!ignoreMaskClose) PopupManager::Instance()->ShowMaskClose(Object());
  // Hidden raises the opposite step, so the pair cancels out: +1 then -1 with canLook, -1 then +1
  // without. canLook must therefore keep its value while the popup is active.
  CanLookCamera(canLook ? 1 : -1);
}

void BasePopup::Hidden() { CanLookCamera(canLook ? -1 : 1); }

void BasePopup::CanLookCamera(int step) { GameEvent::ShowPopUp.Raise(step); }

void BasePopup::Present() {
  // Backward outros that are still waiting would otherwise start on the reopened popup.
  for (const Tween& wait : std::exchange(outroWaits, {})) wait.Kill();
  if (IsHiding()) {
    hiding.Kill();
    // Another popup may have taken the mask meanwhile, and Shown will not run.
    PopupManager& manager = *PopupManager::Instance();
    ignoreMaskClose ? manager.SetFirstMaskClose() : manager.ShowMaskClose(Object());
  }
  if (canvasGroup) canvasGroup->interactable = true;
  On();
  Init();
}

void BasePopup::Init() {
  if (isIntro) {
    for (const UIAnimationConfig& intro : Intro_TweenAnimations) {
      if (intro.tweenAnimation) intro.tweenAnimation->Restart();
    }
  }
  PopupScaleShow();
  PopupManager::Instance()->CallWhenActivePopup(*this);
}

void BasePopup::Hide() {
  if (isOutro) PlayOutro();
  PopupScaleHide();
}

void BasePopup::PlayOutro() {
  for (const UIAnimationConfig& outro : Outro_TweenAnimations) {
    if (!outro.tweenAnimation) continue;
    TweenClip& clip = *outro.tweenAnimation;
    if (outro.isPlayBackwards) {
      const float delay = outro.outro_TimeDelay > 0 ? outro.outro_TimeDelay : clip.Delay();
      outroWaits.push_back(clip.AfterReal(delay, [&clip] { clip.PlayBackwards(); }));
    } else {
      clip.Restart();
    }
  }
}

float BasePopup::AlphaValue() const { return canvasGroup ? canvasGroup->Alpha() : alphaValue; }

void BasePopup::AlphaValue(float value) {
  alphaValue = value;
  if (canvasGroup) canvasGroup->SetAlpha(value);
}

void BasePopup::AnimatePanel(Vec3 scale, float fromAlpha, float toAlpha, Ease ease) {
  scaling.Kill();
  scaling = tween::Scale(*bgScale, scale, animDuration).Eased(ease).Unscaled();
  if (!canvasGroup) return;
  fading.Kill();
  canvasGroup->SetAlpha(fromAlpha);
  fading = tween::Fade(*canvasGroup, toAlpha, animDuration).Eased(ease).Unscaled();
}

void BasePopup::PopupScaleShow() {
  if (!bgScale) return;
  // A popup that is reopened while closing also starts again from customScale and alpha 0.
  bgScale->SetLocalScale(customScale);
  AnimatePanel(kOne, 0, 1, animShow);
}

void BasePopup::PopupScaleHide() {
  // With nothing to animate, the popup is turned off before Hide returns.
  if (!bgScale && !isOutro) return FinishHide();

  PopupManager::Instance()->SetLastMaskClose();
  // The mask cannot stop a finger that is already down, and covers only one popup at a time.
  if (!ignoreMaskClose) {
    // The group may not exist yet, since Created makes one only for a scaling panel. Present makes
    // it interactable again.
    canvasGroup = Object().GetOrAdd<CanvasGroup>();
    canvasGroup->interactable = false;
  }
  if (bgScale) AnimatePanel(kZero, 1, 0, animHide);
  hiding.Kill();
  // With a panel, animDuration alone sets the length, even if outro clips run longer: 0.75 s by
  // default, against 0.7 s without a panel. A second Hide starts the wait afresh.
  hiding = AfterReal(bgScale ? animDuration : outroDuration, [this] { FinishHide(); });
}

void BasePopup::FinishHide() {
  Off();
  // Its Hidden hook may have shown it again.
  if (!Object().IsActiveSelf()) PopupManager::Instance()->HidePopupComplete(*this);
}

Routine BasePopup::DelayCallback(float time, std::function<void()> callback) {
  return WaitingExtension::WaitForSeconds(time, std::move(callback));
}

Routine BasePopup::DelayCallbackRealTime(float time, std::function<void()> callback) {
  return WaitingExtension::WaitThenCall(RealSeconds(time), std::move(callback));
}

Routine BasePopup::DelayCallbackEndOfFrame(std::function<void()> callback) {
  return WaitingExtension::WaitForEndOfFrame(std::move(callback));
}

}  // namespace dunholt
