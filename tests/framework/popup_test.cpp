/*
 * Shows and dismisses sample popups on a bare screen and follows three things they share: the
 * stacking order, the single closing mask and the running sum of ShowPopUp steps. Game time stands
 * still throughout, so hides and queued routines must run on real time. A dismissed popup gives up
 * its Instance() at once but stays active until its hide has played, which is why tests keep a
 * reference to its object first.
 */
#include "framework/popups/popup.h"

#include "content/framework/screen.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "engine/world_test.h"
#include "framework/events/game_event.h"
#include "framework/popups/event_sequencer.h"
#include "framework/popups/popup_manager.h"

namespace dunholt {
namespace {

// The number makes each sample a type of its own, so Instance() is separate for each.
template <int kNumber>
struct Sample : Popup<Sample<kNumber>> {
  static constexpr const char* kTemplateName = kNumber == 0   ? "TestToast"
                                               : kNumber == 1 ? "TestFirst"
                                                              : "TestSecond";
};
using Toast = Sample<0>;
using First = Sample<1>;
using Second = Sample<2>;

template <class T>
void BuildDialog(SceneObject& root) {
  root.Add<Widget>().Stretch();
  auto& popup = root.Add<T>();
  popup.isScaleBG = true;
  popup.bgScale = root.AddChild("Panel");
}

// The toast leaves the mask alone when it closes, so it cannot steal it from a dialog that is
// still hiding.
void BuildToast(SceneObject& root) {
  auto& popup = root.Add<Toast>();
  popup.ignoreMaskClose = true;
  popup.canLook = true;
}

struct PopupTest : WorldTest {
  PopupTest() {
    // Static, because the constructor runs for each test while a template name needs registering
    // once.
    [[maybe_unused]] static const Template kSamples[] = {{"Popups/TestFirst", BuildDialog<First>},
                                                         {"Popups/TestSecond", BuildDialog<Second>},
                                                         {"Popups/TestToast", BuildToast}};
    Scenes::Root().BuildChild("Screen", AddScreen);
    GameEvent::ShowPopUp.Subscribe(*this, [this](int step) { look += step; });
    Time::SetScale(0);
  }

  static SceneObject& Mask() { return *Scenes::Find("MaskClose"); }

  // Writes its name at the start and a dot a second later, so overlapping routines would read
  // "ab.." instead of "a.b.".
  Routine Offer(const char* name) {
    journal += name;
    co_await RealSeconds(1);
    journal += ".";
  }

  int look = 0;
};

TEST_F(PopupTest, PopupsStackAndTheMaskCoversTheOneThatCloses) {
  First::Show();
  Second::Show();
  Second::Show();
  SceneObject& second = Second::Instance()->Object();
  // Two dialogs count -1 each; showing Second again while it is open adds nothing.
  EXPECT_EQ(look, -2);
  EXPECT_EQ(second.SiblingIndex(), 1);

  Second::Dismiss();
  Second::Dismiss();
  Toast::Show();
  Toast::Dismiss();
  EXPECT_FALSE(Second::Instance());
  EXPECT_TRUE(Mask().IsActive() && Mask().IsUnder(second));

  Run(1);
  EXPECT_FALSE(second.IsActive() || Mask().IsActive());
  // The hidden popup goes to the back, and the mask moves under the one still open.
  EXPECT_EQ(second.SiblingIndex(), 0);
  EXPECT_TRUE(Mask().IsUnder(First::Instance()->Object()));
  EXPECT_EQ(look, -1);
}

TEST_F(PopupTest, ShowingDuringTheHideCallsItOff) {
  First::Show();
  const Ref<First> popup = First::Instance();
  First::Dismiss();
  Run(0.3f);
  First::Show();
  EXPECT_FALSE(Mask().IsActive());
  // Long enough for the cancelled hide to have finished, had it still been running.
  Run(2);
  EXPECT_EQ(First::Instance(), popup);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_EQ(popup->bgScale->LocalScale(), kOne);
  EXPECT_EQ(popup->Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_EQ(look, -1);
}

TEST_F(PopupTest, APopupThatComesBackDuringItsHideTakesTheMaskBack) {
  First::Show();
  First::Dismiss();
  Second::Show();
  First::Show();
  const SceneObject& first = First::Instance()->Object();
  First::Dismiss();
  EXPECT_TRUE(Mask().IsActive() && Mask().IsUnder(first));
}

TEST_F(PopupTest, AClosingPopupsButtonsAreDeadEvenWithoutTheMask) {
  First::Show();
  const Button& button = First::Instance()->Object().AddChild("Claim").Add<Button>();
  Second::Show();
  First::Dismiss();
  EXPECT_FALSE(button.IsInteractable());
  Run(1);
  First::Show();
  EXPECT_TRUE(button.IsInteractable());
}

TEST_F(PopupTest, AChildThatIsNoPopupAmongTheSubPopupsLeavesTheMaskWhereItWas) {
  First::Show();
  Second::Show();
  const SceneObject& second = Second::Instance()->Object();
  Second::Dismiss();
  Run(1);
  EXPECT_TRUE(Mask().IsUnder(First::Instance()->Object()));

  // A plain object among the popups must not be taken for the next one to cover, so the mask stays
  // under Second.
  PopupManager::Instance()->subPopupManager->AddChild("Banner");
  Second::Show();
  Second::Dismiss();
  Run(1);
  EXPECT_TRUE(Mask().IsUnder(second));
}

TEST_F(PopupTest, QueuedRoutinesRunOnceEachInTurn) {
  Probe& owner = AddProbe();
  Probe& gone = AddProbe();
  EventSequencer::AddEvent(owner, Offer("a"));
  EventSequencer::AddEvent(gone, Offer("x"));
  // A routine whose owner is destroyed before its turn is dropped.
  gone.Object().Destroy();
  Run(1);
  EXPECT_EQ(journal, "");
  EventSequencer::StartEvents();
  Run(0.5f);
  // Starting a running queue must neither repeat "a" nor run "b" beside it.
  EventSequencer::StartEvents();
  EventSequencer::AddEvent(owner, Offer("b"));
  Run(3);
  EXPECT_EQ(journal, "a.b.");
}

}  // namespace
}  // namespace dunholt
