// What the player is told about the save, and the screen of a launch whose profile another copy
// of the game holds.
#include "content/framework/screen.h"
#include "content/kit/kit.h"
#include "content/kit/parts.h"
#include "content/shell/startup.h"
#include "content/shell/title_picture.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "player/hud/floating_room.h"
#include "shell/save/save_notices.h"

namespace dunholt {
namespace {

using namespace kit;

// Below the balances and the clock of the HUD.
constexpr float kBandBelowTop = -118;
constexpr float kBandTextWidth = 640;
// Where a dialog leaves little room above its card, the reason takes one line.
constexpr float kBandTextWidthOverDialogs = 1040;

void BuildSaveTrouble(SceneObject& root) {
  auto& band = root.Add<PopupSaveTrouble>();
  band.ignoreMaskClose = true;
  const Element warning = Stack(Swatch(theme::kRed, 44, 44, 22), Picture(Icon::Alert, 30));
  Overlay(
      band,
      Layer(
          Row(warning,
              Column(Lettering(Term("Save/Cannot save"), 24, theme::kInk).MaxWidth(kBandTextWidth),
                     Label().FontSize(20).MaxWidth(kBandTextWidth).Bind(band.reason))
                  .Gap(2))
              .Name("SaveTrouble")
              .Gap(12)
              .Padding(12, 8, 22, 8)
              .Ground(theme::kCream.WithAlpha(0.96f), 24)
              .Border(3, theme::kRed)
              .Shadow(6)
              .At(anchor::kTop, 0, kBandBelowTop)));
  // In view whenever saves fail, over every dialog, clear of its lines.
  auto& floating = root.Add<Floating>();
  floating.kind = Floater::SaveBand;
  floating.body = root.Find("SaveTrouble")->Get<Widget>();
  floating.wrapped = band.reason;
  floating.otherWidth = kBandTextWidthOverDialogs;
}

void BuildQuitUnsaved(SceneObject& root) {
  auto& popup = root.Add<PopupQuitUnsaved>();
  Dialog(popup, Term("Save/Quit title"),
         Column(Portrait(Icon::Alert, 104, theme::kRed.Lighter(0.6f)),
                Label(Term("Save/Quit body")), Label().Bind(popup.reason),
                Row(DangerButton("Quit", Term("Save/Quit anyway")).Bind(popup.quitButton),
                    MainButton("TryAgain", Term("Save/Try again")).Bind(popup.tryAgainButton))),
         {.color = theme::kRed});
}

void BuildSaveDamaged(SceneObject& root) {
  auto& popup = root.Add<PopupSaveDamaged>();
  Dialog(popup, Term("Save/Damaged title"),
         Column(Portrait(Emoji("🗂️"), 104), Label().Bind(popup.whatWasUsed),
                Caption().Bind(popup.whereKept),
                MainButton("Continue", Term("Save/Continue")).Bind(popup.continueButton)),
         {.width = 700, .color = theme::kAmber});
}

// A popup of its own, so that it looks like every other dialog.
class PopupProfileInUse : public Popup<PopupProfileInUse> {
 public:
  Ref<Text> profile;
  Ref<Button> closeButton;

  void Init() override {
    BasePopup::Init();
    profile->SetText(Folders::Profile().string());
  }

 private:
  void AddListener() override {
    closeButton->onClick.Subscribe(*this, [] { Application::Quit(); });
  }
};

void BuildProfileInUsePopup(SceneObject& root) {
  auto& popup = root.Add<PopupProfileInUse>();
  Dialog(popup, Term("Profile/Title"),
         Column(Portrait(Emoji("🏪"), 104), Label(Term("Profile/Body")),
                Caption().Bind(popup.profile), Label(Term("Profile/Hint")),
                MainButton("Close", Term("Profile/Close")).Bind(popup.closeButton)),
         {.width = 700, .color = theme::kBlue});
}

class ProfileInUseScreen : public Component {
  void Started() override { PopupProfileInUse::Show(); }
};

// The title picture of the start, with the message over it.
void BuildProfileInUse(SceneObject& scene) {
  SceneObject& screen = AddScreen(scene);
  TitlePicture().AddTo(screen).MoveToFirst();
  screen.AddChild("Message").Add<ProfileInUseScreen>();
}

const Template kSaveTrouble("Popups/PopupSaveTrouble", BuildSaveTrouble);
const Template kQuitUnsaved("Popups/PopupQuitUnsaved", BuildQuitUnsaved);
const Template kSaveDamaged("Popups/PopupSaveDamaged", BuildSaveDamaged);
const Template kProfileInUsePopup("Popups/PopupProfileInUse", BuildProfileInUsePopup);
const SceneDefinition kProfileInUse(kProfileInUseScene, BuildProfileInUse);

}  // namespace
}  // namespace dunholt
