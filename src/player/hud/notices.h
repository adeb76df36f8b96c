// The ways in which a notice reaches the screen: a toast that goes by itself, a hint that stays
// until it is dismissed, and fast notices (GamePlayEvent::ShowFastNoti) that rise and fade.
#pragma once

#include <string>

#include "framework/popups/popup.h"
#include "player/hud/noti_script.h"

namespace dunholt {

class Text;
class Widget;

// What the toast and the hint share. Neither takes touches or stops the player looking around.
class NoticePopup : public BasePopup {
 public:
  // The key that is shown.
  std::string content;
  Ref<Text> txtContent;
  // Fits the text, and has a CanvasGroup.
  Ref<Widget> bgNoti;

  void Init() override;

 protected:
  static constexpr float kFadeSeconds = 0.5f;

  void CanLookCamera(int) override {}
  CanvasGroup& Group() const;
};

class PopupNotification : public Popup<PopupNotification, NoticePopup> {
 public:
  static constexpr float kUsualSeconds = 3;

  float timeDelay = kUsualSeconds;
  // How far it rises while it fades.
  float yMovePos = 10;

  // For that many real seconds. It replaces a toast that is on the screen.
  static void Show(std::string key, float seconds = kUsualSeconds);
  void Init() override;

 private:
  Routine AutoHide();
  void ReturnToOrigin();

  Vec2 originPos{0, 0};
  bool isRaised = false;
};

class PopupForceNotification : public Popup<PopupForceNotification, NoticePopup> {
 public:
  // The key that was shown last, also after Dismiss.
  std::string currentContent;

  static void Show(std::string key);
};

// Pooled as "Items UI/FastNoti".
class FastNoti : public Component {
 public:
  Ref<Text> notiText;
  Ref<Widget> bgNoti;
  Ref<CanvasGroup> canvasGroup;
  float yMovePos = 70;
  float timeMove = 1.6f;
  float timeToHide = 0.5f;
  float timeDelayToHide = 1.2f;

  // Spawns one at the origin of `parent`.
  static void Spawn(SceneObject& parent, std::string_view key);
  void ShowNoti(std::string_view noti);
};

// A label whose background follows the size of its text.
class ProductEmptyNoti : public Component {
 public:
  Ref<Widget> bgNoti;
  Ref<Widget> textNoti;

 private:
  void Shown() override;
  void FitSoon();
};

}  // namespace dunholt
