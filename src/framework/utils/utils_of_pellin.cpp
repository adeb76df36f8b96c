/*
 * Stateless helpers for the interface: numbers, times and translations become texts, widgets are
 * placed and scrolled, and scene objects get layers. RunAnimText formats its running value through
 * ShowNumberInDisplay, so a counting label and a still one look alike. The two scrolling functions
 * share ScrollShareOf, and the two pair functions share PlaceCentreAt. They read the sizes and
 * world rectangles of the moment, so call them once the layout has settled.
 */
#include "framework/utils/utils_of_pellin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/text/localisation.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/utils/time_left.h"

namespace dunholt::UtilsOfPellin {
namespace {

// Inclusive: 1000 still gets its two decimals, while 1000.2 becomes 1001.
constexpr float kLargestWithCents = 1000;

constexpr const char* npcNames[] = {
    "Olivia",   "Emma",     "Charlotte", "Amelia",   "Ava",     "Sophia",   "Isabella", "Mia",
    "Harper",   "Evelyn",   "Lily",      "Ella",     "Grace",   "Scarlett", "Abigail",  "Emily",
    "Aria",     "Chloe",    "Layla",     "Mila",     "Ellie",   "Sofia",    "Zoey",     "Nora",
    "Hannah",   "Aurora",   "Bella",     "Penelope", "Violet",  "Lucy",     "Stella",   "Ruby",
    "Lila",     "Addison",  "Leah",      "Hazel",    "Eleanor", "Willow",   "Sadie",    "Maya",
    "Savannah", "Paisley",  "Natalie",   "Ivy",      "Everly",  "Riley",    "Audrey",   "Claire",
    "Anna",     "Elizabeth"};

// How far the section's top left corner lies inside the content, as a share of the scroll range.
Vec2 ScrollShareOf(ScrollView& scroll, Widget& section) {
  const Rect content = scroll.content->WorldRect();
  const Rect item = section.WorldRect();
  // The distance the content can travel. It is negative for content smaller than the viewport,
  // hence the floor of 0 below.
  const Vec2 range = content.Size() - scroll.Viewport().WorldRect().Size();
  // With a range of 600, a section 300 from the content's left gives 0.5. The y share is measured
  // downwards from the top edge.
  return {InverseLerp(0, std::max(range.x, 0.f), item.min.x - content.min.x),
          InverseLerp(0, std::max(range.y, 0.f), content.max.y - item.max.y)};
}

void PlaceCentreAt(Widget& rect, Vec2 anchorPoint, float x) {
  // Read before the anchor and pivot change, so that the same y can be written back afterwards.
  // With the pivot in the middle, x is where the widget's centre goes.
  const float y = rect.AnchoredPosition().y;
  rect.SetAnchor(anchorPoint);
  rect.SetPivot(anchor::kCenter);
  rect.SetAnchoredPosition({x, y});
}

}  // namespace

std::string ShowNumberInDisplay(float number) {
  return number > kLargestWithCents ? FixedText(std::ceil(number), 0) : FixedText(number, 2);
}

std::string ConvertFormatTime(float timeSecond) {
  return TimeLeftText(TimeLeftFormat::MinutesAndSeconds, TimeSpan::FromSeconds(timeSecond));
}

std::string LocalizeString(std::string_view text, std::string_view category) {
  // The key is the category directly followed by the text, with no separator, so a category must
  // bring its own. An empty translation counts as none.
  const std::string* translation = Localisation::Find(std::string(category).append(text));
  return translation && !translation->empty() ? *translation : std::string(text);
}

Tween RunAnimText(Text& text, float startValue, float finishValue, float duration,
                  float timeDelayToStart, std::string prefix) {
  // An older count would otherwise go on writing to the same text.
  tween::Kill(text);
  // The prefix is moved into the lambda because the tween outlives this call; the text is held by
  // reference.
  const auto show = [&text, prefix = std::move(prefix)](float value) {
    text.SetText(prefix + ShowNumberInDisplay(value));
  };
  // Signs are dropped: -50 to 200 counts from 50 up to 200.
  return tween::Value(text, std::abs(startValue), std::abs(finishValue), duration, show)
      .Delay(timeDelayToStart)
      .Unscaled();
}

Tween FillImage(Image& img, float startValue, float finishValue, float duration,
                float timeDelayToStart) {
  tween::Kill(img);
  const auto show = [&img](float value) { img.SetFill(value); };
  // Both ends are held within 0 to 1, so a progress of 1.3 stops at a full image.
  return tween::Value(img, Clamp01(startValue), Clamp01(finishValue), duration, show)
      .Delay(timeDelayToStart)
      .Unscaled();
}

void ViewContentAnchorLeftHorizontal(ScrollView& scrollRect, Widget& contentSection) {
  scrollRect.SetHorizontalNormalizedPosition(ScrollShareOf(scrollRect, contentSection).x);
}

void ViewContentAnchorLeftVertical(ScrollView& scrollRect, Widget& contentSection) {
  // The vertical position runs from the bottom up, while the share runs from the top down: a
  // section at the very top has share 0 and needs position 1.
  scrollRect.SetVerticalNormalizedPosition(1 - ScrollShareOf(scrollRect, contentSection).y);
}

bool IsScrollViewFullVisible(Widget& item, Widget& viewport) {
  const Rect window = viewport.WorldRect();
  const Rect rect = item.WorldRect();
  // Two opposite corners are enough, since a Rect has no rotation.
  return window.Contains(rect.min) && window.Contains(rect.max);
}

bool IsScrollViewVisible(Widget& item, Widget& viewport) {
  return viewport.WorldRect().Overlaps(item.WorldRect());
}

void CenterCaculator(Widget& rect1, Widget& rect2, float offset) {
  const float width1 = rect1.Width();
  const float width2 = rect2.Width();
  // Half of the whole row. Widths 100 and 60 with an offset of 20 give 90, so the centres go to
  // -40 and 60, and the row spans -90 to 90.
  const float half = (width1 + offset + width2) / 2;
  PlaceCentreAt(rect1, anchor::kCenter, width1 / 2 - half);
  PlaceCentreAt(rect2, anchor::kCenter, half - width2 / 2);
}

void AlignLeftCaculator(Widget& rect1, Widget& rect2, float leftPadding, float offset) {
  const float width1 = rect1.Width();
  PlaceCentreAt(rect1, anchor::kLeft, leftPadding + width1 / 2);
  // With padding 10, widths 100 and 60 and offset 20, the centres stand at 60 and 160, which
  // leaves 110 to 130 free between the two.
  PlaceCentreAt(rect2, anchor::kLeft, leftPadding + width1 + offset + rect2.Width() / 2);
}

void SetLayerRecursively(SceneObject& obj, int newLayer) {
  obj.Visit([newLayer](SceneObject& each) { SetLayerOnlyObj(each, newLayer); });
}

void SetLayerOnlyObj(SceneObject& obj, int newLayer) { obj.layer = newLayer; }

std::vector<std::string> GetRandomNames(int numberOfNames) {
  std::vector<std::string> names(std::begin(npcNames), std::end(npcNames));
  Random::Shuffle(names);
  // Cutting after the shuffle gives a random choice without repeats. The clamp turns a negative
  // count into an empty list and keeps resize from adding empty names.
  names.resize(std::clamp<int>(numberOfNames, 0, std::size(npcNames)));
  return names;
}

float NormalizeYRotation(float yRotation) {
  // The second 0 takes the angles from 315 up to 360, which reach index 4. For example, -100
  // repeats to 260, (260 + 45) / 90 truncates to 3, and the result is -90.
  constexpr float kQuarters[] = {0, 90, 180, -90, 0};
  return kQuarters[static_cast<int>((Repeat(yRotation, 360) + 45) / 90)];
}

}  // namespace dunholt::UtilsOfPellin
