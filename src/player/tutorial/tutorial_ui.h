// The tutorial's line of text. The tutorial has no script: ordinary actions set flags in the save,
// and this panel shows the first lesson whose flag is missing.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace dunholt {

class Button;
class Text;
class TweenClip;

// Each lesson's text is the term "Tutorials/" + its key.
namespace TutorialScript {
inline constexpr char rotateCam[] = "rotateCam";
inline constexpr char move[] = "move";
inline constexpr char boxCarrier[] = "boxCarrier";
inline constexpr char putProductToShelf[] = "putProductToShelf";
inline constexpr char throwBox[] = "throwBox";
inline constexpr char setUpPrice[] = "setUpPrice";
inline constexpr char openStore[] = "openStore";
inline constexpr char intoCashRegister[] = "intoCashRegister";
inline constexpr char completePayment[] = "completePayment";
inline constexpr char orderProduct[] = "orderProduct";
inline constexpr char waitDelivery[] = "waitDelivery";
inline constexpr char buyNewLicense[] = "buyNewLicense";
inline constexpr char buyNewShelfOrFreezer[] = "buyNewShelfOrFreezer";
inline constexpr char openStoreWhenNextDay[] = "openStoreWhenNextDay";
inline constexpr char unlockNewSeaction[] = "unlockNewSeaction";
inline constexpr char goToFishingArea[] = "goToFishingArea";
inline constexpr char sentenceFish[] = "sentenceFish";
inline constexpr char unlockLand[] = "unlockLand";
inline constexpr char buyHouseMaterial[] = "buyHouseMaterial";
}  // namespace TutorialScript

// It hides itself when there is nothing to learn, so the hints and the focus panel lie outside it.
class TutorialUI : public Component {
 public:
  // The hints for looking and for walking.
  Ref<SceneObject> moveCamTut;
  Ref<SceneObject> moveTut;
  // A new text's entrance, and the old one's exit, whose end must call RestartAnim.
  Ref<TweenClip> tutTextAnim;
  Ref<TweenClip> textFadeAnim;
  Ref<Text> tutText;
  Ref<SceneObject> leaveCheckoutTut;
  // Covers the screen but for the first box, until its button is tapped.
  Ref<SceneObject> panelTutorial;
  Ref<Button> btnFocusTutorial;

  void CheckTutStatus() { UpdateTutStatus(true); }
  // Shows the current lesson; a new text is animated only with `restart`.
  void UpdateTutStatus(bool restart);
  // After a bite has been counted, and after sand has been claimed.
  void CheckCatchFishProcess();
  void CheckBuyMaterialProcess();

  // For the text's animations to call.
  void RestartAnim();
  void CompleteATut();
  void PlayTutAnim2();

 private:
  void Created() override;
  void Shown() override;
  void Hidden() override;

  void ActiveMe(bool open);
  void ChangeLanguage();
  void CheckOrderProcess(int missionId, int count);

  // Each gives its first open lesson, and prepares what that needs besides its text.
  std::optional<std::string> FirstSaleLesson();
  std::optional<std::string> RestockingLesson();
  static std::optional<std::string> PastimeLesson();

  void CheckRestartAnimText(const std::string& newText, bool restart);
  void ScheduleFocus();
  void EndFocus();

  // The text chosen last; the one on show lags behind while it fades.
  std::string newTutText;
  Tween focusing;
};

}  // namespace dunholt
