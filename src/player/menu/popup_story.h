// The story that opens a new game, page by page. It ends with the first box at the door.
#pragma once

#include <vector>

#include "framework/popups/popup.h"

namespace dunholt {

class Button;

class PopupStory : public Popup<PopupStory> {
 public:
  // The pages. Each plays its clip when it is shown, and calls OnTap at the end.
  std::vector<Ref<TweenClip>> storylist;
  Ref<TweenClip> closeBtnAnim;
  Ref<Button> tapBtn;

  void Init() override;
  // Lets the player go on.
  void OnTap();
  void NextStory();

 private:
  void Finish();

  std::size_t currentStory = 0;
};

}  // namespace dunholt
