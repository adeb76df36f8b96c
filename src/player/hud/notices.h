// The ways in which a notice reaches the screen: a toast that goes by itself, a hint that stays
// until it is dismissed, and fast notices (GamePlayEvent::ShowFastNoti) that rise and fade.
#pragma once

#include <optional>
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
  void Hidden() override;
  CanvasGroup& Group() const;
};

class PopupNotification : public Popup<PopupNotification, NoticePopup> {
 public:
  static constexpr float kUsualSeconds = 3;

  float timeDelay = kUsualSeconds;
  // How far it rises while it fades.
  float yMovePos = 10;
  // In the room under the open dialog's card.
  bool inDialogLane = false;

  // For that many real seconds. It replaces a toast that is on the screen.
  static void Show(std::string key, float seconds = kUsualSeconds);
  void Init() override;

 private:
  // A dialog that opens or closes while it is up moves it out of the dialog's way.
  void LateFrame() override;
  void KeepClearOfDialog();
  Routine AutoHide();
  void ReturnToOrigin();

  Vec2 originPos{0, 0};
  bool isRaised = false;
  std::optional<Rect> dialogSeen;
};

class PopupForceNotification : public Popup<PopupForceNotification, NoticePopup> {
 public:
  // The key that was shown last, also after Dismiss.
  std::string currentContent;

  // Where it is shown: low in the middle of the view, its centre this many units over the bottom of
  // the screen; or low enough to clear a dialog, from the centre.
  float usualHeight = 0;
  Vec2 dialogPlace{0, 0};

  static void Show(std::string key);
  // For a hint about the dialog that has just been opened.
  static void ShowUnderDialog(std::string key);
  // A hint under a dialog makes way for a notice that takes its place for that long.
  static void MakeWayUnderDialog(float seconds);

 private:
  // A dialog that opens over a hint about the world hides it until it closes.
  void LateFrame() override;
  void PlaceLow();
  Routine StandAside(float seconds);

  // Shown for the dialog that is open, and in the room under its card.
  bool underDialog = false;
  bool inDialogLane = false;
  bool hiddenByDialog = false;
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
  // In the room under the open dialog's card.
  bool inDialogLane = false;

  // Spawns one at the origin of `parent`, or under the open dialog's card when there is one.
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
