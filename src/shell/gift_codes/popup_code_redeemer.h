// The dialog in which a gift code is typed, and the panel in which its currencies are claimed.
#pragma once

#include <string>

#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Text;
class TextInput;
struct RewardData;

// What it holds is paid exactly once: by its button, or else when it is hidden or the game stops.
class UiClaimRewardCodeRedeemer : public Component {
 public:
  struct RewardRow {
    // Also where the icons fly from.
    Ref<SceneObject> row;
    Ref<Text> text;
    int amount = 0;
  };

  RewardRow cash, mcoin, ticket;
  Ref<CanvasGroup> _canvasGroup;
  // Both play whenever they are shown.
  Ref<SceneObject> claimRewardParticle1, claimRewardParticle2;

  void Init(int cashAmount, int mcoinAmount, int ticketAmount);
  void ClaimReward();

 private:
  void Hidden() override { Pay(false); }
  void ApplicationPaused(bool paused) override;
  void ApplicationQuit() override { Pay(false); }
  void Pay(bool withIcons);
};

class PopupCodeRedeemer : public Popup<PopupCodeRedeemer> {
 public:
  Ref<TextInput> inputField;
  Ref<Button> confirmButton;
  // The form, which makes way for the claim panel.
  Ref<SceneObject> panel;
  Ref<UiClaimRewardCodeRedeemer> uiRedeemer;

  void Init() override;
  void SubmitCode();
  // Works with the dialog closed too.
  static void GiveReward(const RewardData& reward, const std::string& mess);
};

}  // namespace dunholt
