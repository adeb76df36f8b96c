/*
 * Places and sizes widgets from measured widths, and picks how a canvas scales. A PairPlacer
 * starts a routine when shown and after a language change; the routine waits for the end of the
 * frame and then calls the subclass's Place, which reads the widths. The two canvas components
 * share CanvasMatchFor.
 */
#include "framework/widgets/layout_aids.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "framework/events/game_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "framework/utils/waiting.h"
#include "shell/game_manager.h"

namespace dunholt {

void PairPlacer::Shown() {
  Listen(GameEvent::SelectLanguage, [this] { StartRoutine(PlaceForNewLanguage()); });
  StartRoutine(PlaceAtEndOfFrame());
}

Routine PairPlacer::PlaceAtEndOfFrame() {
  co_await EndOfFrame();
  Place();
}

Routine PairPlacer::PlaceForNewLanguage() {
  // The delay comes on top of the wait for the end of the frame, which happens in either case.
  if (languageDelay_ > 0) co_await Seconds(languageDelay_);
  co_await PlaceAtEndOfFrame();
}

void CenterCaculate::Place() {
  UtilsOfPellin::CenterCaculator(*rectTransform, *rectTransform1, offset);
}

void AlignLeftCaculator::Place() {
  UtilsOfPellin::AlignLeftCaculator(*rectTransform, *rectTransform1, leftPadding, offset);
}

void CaculatorCenterUI::Place() {
  const float width = rectTransform->Width();
  // A label with no width yet would get a pivot of infinity.
  if (width <= 0) return;
  // With widths 100 and 50 and an offset of 10, the middle lies 80 from the label's left edge, so
  // the pivot becomes 0.8.
  const float middle = (width + offset + rectTransform1->Width()) / 2;
  rectTransform->SetPivot({middle / width, rectTransform->Pivot().y});
}

void UIBackgroundFitText::Shown() {
  StartRoutine(WaitForEndOfFrame([this] { bg->SetWidth(text->Width() + offsetX); }));
}

void GroupLayoutUpdate::UpdateLayout() { Get<Widget>()->LayoutNow(); }

void CustomPaddingScrollView::Created() {
  RecyclingList& list = *Get<RecyclingList>();
  list.paddingX = paddingX;
  list.paddingY = paddingY;
}

float CanvasMatchFor(Vec2 screen, bool isLandscape) {
  constexpr float kWideAspect = 1.75f;
  constexpr float kTallAspect = 2;
  // In landscape, 1024 x 768 has an aspect of 1.33 and gives 0, while 1920 x 1080 has 1.78 and
  // gives 1.
  if (isLandscape) return screen.x / screen.y < kWideAspect ? 0 : 1;
  return screen.y / screen.x < kTallAspect ? 1 : 0;
}

void FixCanvasScaler::Started() {
  StartRoutine(WaitForEndOfFrame([this] { Fit(); }));
  // A window resized after start would keep the scale of its first shape.
  Screen::Resized().Subscribe(*this, &FixCanvasScaler::Fit);
}

void FixCanvasScaler::Fit() {
  const float match = CanvasMatchFor(Screen::Size(), isLandscape);
  Get<ScreenCanvas>()->SetMatch(match);
  GameManager::Instance()->isIpad = match == 0;
}

void DeviceCheck::Created() { Get<ScreenCanvas>()->SetMatch(CanvasMatchFor(Screen::Size(), true)); }

}  // namespace dunholt
