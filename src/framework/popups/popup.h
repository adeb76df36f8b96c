// The base of every dialog and overlay: how it appears and goes, and whether the player may look
// around meanwhile.
//
//   class PopupSellShelf : public Popup<PopupSellShelf> {
//    public:
//     static void Show(float price) { Prepare().price = price; Popup::Show(); }
//     void Init() override;  // calls the base's, then fills the widgets
//
// Its looks are the template "Popups/PopupSellShelf"; a class that is filed under another name
// declares `static constexpr const char* kTemplateName`.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace dunholt {

class CanvasGroup;
class TweenClip;

struct UIAnimationConfig {
  Ref<TweenClip> tweenAnimation;
  // For an outro: play backwards instead of restarting, after this delay or else the clip's own.
  bool isPlayBackwards = false;
  float outro_TimeDelay = 0;
};

// All of its animations run on real time. Overriders of Created, Shown, Hidden, Started and
// Destroyed call the base's.
class BasePopup : public Component {
 public:
  bool isSubPopup = false;
  bool ignoreMaskClose = false;
  bool canLook = false;

  bool isIntro = false;
  std::vector<UIAnimationConfig> Intro_TweenAnimations;
  bool isOutro = false;
  std::vector<UIAnimationConfig> Outro_TweenAnimations;
  // How long a hide lasts that has outro tweens and no scaling panel.
  float outroDuration = 0.7f;

  // The panel grows from customScale while the whole popup fades in, and shrinks away again.
  bool isScaleBG = false;
  Ref<SceneObject> bgScale;
  Ease animShow = Ease::Linear;
  Ease animHide = Ease::Linear;
  float animDuration = 0.75f;
  Vec3 customScale{0.25f};

  // Opens the popup of that template as its class's Show does, for one that is known by its name
  // alone and needs no arguments; its class's Instance stays empty.
  static BasePopup& ShowByName(std::string_view templateName);

  // Runs at every Show, after the object has become active.
  virtual void Init();
  virtual void Hide();
  // Runs on the topmost popup that ignores the mask, when another has gone.
  virtual void OnActiveInHierarchy() {}
  bool IsHiding() const { return hiding.IsActive(); }
  // The whole popup's alpha, kept on its group when the panel scales.
  float AlphaValue() const;
  void AlphaValue(float value);

  // Routines to start; each waits and then calls.
  static Routine DelayCallback(float time, std::function<void()> callback);
  static Routine DelayCallbackRealTime(float time, std::function<void()> callback);
  static Routine DelayCallbackEndOfFrame(std::function<void()> callback);

 protected:
  static SceneObject& CreateByName(std::string_view templateName);
  // Calls off a hide that is under way, activates the popup and runs Init.
  void Present();

  void Created() override;
  void Shown() override;
  void Started() override { AddListener(); }
  void Hidden() override;
  void Destroyed() override { RemoveListener(); }

  virtual void AddListener() {}
  virtual void RemoveListener() {}
  // Overlays that leave the look counter alone override this with nothing.
  virtual void CanLookCamera(int step);
  virtual void PopupScaleShow();
  virtual void PopupScaleHide();

  Ref<CanvasGroup> canvasGroup;

 private:
  float alphaValue = 0;

  void PlayOutro();
  void AnimatePanel(Vec3 scale, float fromAlpha, float toAlpha, Ease ease);
  void FinishHide();

  Tween scaling;
  Tween fading;
  Tween hiding;
  std::vector<Tween> outroWaits;
};

// Gives a popup class its Instance, Show and Dismiss. Base is BasePopup or derives from it.
template <class T, class Base = BasePopup>
class Popup : public Base {
 public:
  // Set exactly between Show and Dismiss.
  static Ref<T> Instance() { return instance; }

  static void Show() { static_cast<Popup&>(Prepare()).Present(); }

  static void Dismiss() {
    const Ref<T> shown = std::exchange(instance, nullptr);
    if (shown) static_cast<BasePopup&>(*shown).Hide();
  }

 protected:
  // The popup that is about to be shown, for a Show with arguments to store them in.
  static T& Prepare() {
    if (!instance) instance = Base::CreateByName(TemplateName()).template Get<T>();
    return *instance;
  }

 private:
  static std::string TemplateName() {
    if constexpr (requires { T::kTemplateName; }) {
      return T::kTemplateName;
    } else {
      return TypeName<T>();
    }
  }

  static inline Ref<T> instance;
};

}  // namespace dunholt
