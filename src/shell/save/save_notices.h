// What the player is told about the save: that it cannot be written and why, for as long as that
// lasts; the question before the game ends meanwhile; and, once after a start, what became of a
// saved game that could not be read.
#pragma once

#include <string>
#include <string_view>

#include "framework/popups/popup.h"
#include "shell/save/data_manager.h"

namespace dunholt {

class Button;
class Text;

// The toast that follows the first save that gets through after failures.
inline constexpr std::string_view kSavedAgainNotice = "gameSavedAgain";

// The plain words for why a save failed.
std::string_view TroubleTerm(DiskTrouble trouble);

// A band at the top of the screen. It takes no touches and leaves the look alone, so the game goes
// on beneath it; it stays until a save gets through, in view over every dialog too.
class PopupSaveTrouble : public Popup<PopupSaveTrouble> {
 public:
  Ref<Text> reason;

  static void Show(DiskTrouble trouble);
  void Init() override;

 protected:
  void CanLookCamera(int) override {}

 private:
  DiskTrouble trouble_{};
};

// Opened by a close of the window while saves fail.
class PopupQuitUnsaved : public Popup<PopupQuitUnsaved> {
 public:
  Ref<Text> reason;
  Ref<Button> tryAgainButton;
  Ref<Button> quitButton;

  void Init() override;

 private:
  void AddListener() override;
  // Saves at once: the game ends when that gets through, and the question stays when not.
  void TryAgain();
  void QuitAnyway();
};

class PopupSaveDamaged : public Popup<PopupSaveDamaged> {
 public:
  Ref<Text> whatWasUsed;
  Ref<Text> whereKept;
  Ref<Button> continueButton;

  // With the offer of the cloud copy to follow, when the game began anew.
  static void Show(const SaveDamage& damage, bool cloudFollows);
  void Init() override;

 private:
  void AddListener() override;

  SaveDamage damage_;
  bool cloudFollows_ = false;
};

}  // namespace dunholt
