/*
 * Runs a timed card and places plain banner views. Open spawns the card and starts Run, which
 * counts down and then swaps the skip button for the finish button; either button leads to Close,
 * which reports the outcome through closed.
 */
#include "services/ad_card.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dunholt {

AdCard& AdCard::Open(bool rewarded) {
  SceneObject& object = Templates::Spawn(kTemplate);
  object.KeepAcrossScenes();
  open_ = object.Get<AdCard>();
  open_->StartRoutine(open_->Run(rewarded));
  return *open_;
}

bool AdCard::IsOpen() { return open_ && open_->IsShown(); }

void AdCard::Created() {
  skipButton->onClick.Subscribe(*this, [this] { Close(false); });
  finishButton->onClick.Subscribe(*this, [this] { Close(true); });
}

void AdCard::Shown() { Time::Hold(); }
void AdCard::Hidden() { Time::Release(); }

Routine AdCard::Run(bool rewarded) {
  const float length = rewarded ? kRewardedSeconds : kUnrewardedSeconds;
  finishButton->Off();
  status->SetTerm(rewarded ? "Ads/Reward in" : "Ads/Ends in");
  // Real time, because Shown holds game time while the card is up.
  for (float left = length; left > 0; left -= Time::RealDelta()) {
    progress->SetFill(1 - left / length);
    // Rounded up, so 4.2 seconds left reads 5, and 0 is never shown.
    status->SetParameter("seconds", std::to_string(static_cast<int>(std::ceil(left))));
    co_await NextFrame();
  }
  progress->SetFill(1);
  status->SetTerm(rewarded ? "Ads/Reward earned" : "Ads/Ended");
  skipButton->Off();
  finishButton->On();
}

void AdCard::Close(bool finished) {
  if (!IsShown()) return;
  // Hiding comes before the event: it releases game time, and the check above then keeps a second
  // tap from raising closed again.
  Off();
  Object().Destroy();
  closed.Raise(finished);
}

AdView& AdView::Create(AdFormat format, Color background) {
  SceneObject& object =
      Templates::Spawn(format == AdFormat::Banner ? kBannerTemplate : kRectangleTemplate);
  object.KeepAcrossScenes();
  object.Off();
  AdView& view = *object.Get<AdView>();
  view.backdrop->SetColor(background);
  return view;
}

void AdView::MoveTo(Vec2 topLeft) {
  // Up is positive for the widget, so (10, 20) becomes (10, -20).
  backdrop->GetWidget().SetAnchoredPosition({topLeft.x, -topLeft.y});
}

}  // namespace dunholt
