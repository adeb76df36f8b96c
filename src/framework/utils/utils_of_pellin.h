// Number texts and their count-up, placing of widget pairs, scroll tests, layers and names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/tween.h"

namespace dunholt {

class Image;
class SceneObject;
class ScrollView;
class Text;
class Widget;

namespace UtilsOfPellin {

// Two decimals up to 1000; above that a whole number, rounded up.
std::string ShowNumberInDisplay(float number);
// "mm:ss".
std::string ConvertFormatTime(float timeSecond);
// The translation of category + text, or the text itself when there is none.
std::string LocalizeString(std::string_view text, std::string_view category);

// Both run on real time and replace the widget's running tweens; chain OnComplete for what
// follows. The text counts between the absolute values.
Tween RunAnimText(Text& text, float startValue, float finishValue, float duration,
                  float timeDelayToStart = 0, std::string prefix = "");
Tween FillImage(Image& img, float startValue, float finishValue, float duration,
                float timeDelayToStart = 0);

// Scroll until a section of the content stands at the viewport's left, or top.
void ViewContentAnchorLeftHorizontal(ScrollView& scrollRect, Widget& contentSection);
void ViewContentAnchorLeftVertical(ScrollView& scrollRect, Widget& contentSection);
bool IsScrollViewFullVisible(Widget& item, Widget& viewport);
bool IsScrollViewVisible(Widget& item, Widget& viewport);

// Put two widgets side by side, `offset` apart: centred in their parent, or from its left.
void CenterCaculator(Widget& rect1, Widget& rect2, float offset);
void AlignLeftCaculator(Widget& rect1, Widget& rect2, float leftPadding, float offset);

void SetLayerRecursively(SceneObject& obj, int newLayer);
void SetLayerOnlyObj(SceneObject& obj, int newLayer);

// Distinct first names; fewer when the table runs out.
std::vector<std::string> GetRandomNames(int numberOfNames);
// The nearest of 0, 90, 180 and -90.
float NormalizeYRotation(float yRotation);

}  // namespace UtilsOfPellin
}  // namespace dunholt
