// The level-up dialog and its rows.
#include "content/kit/kit.h"
#include "content/player/day_pictures.h"
#include "engine/motion/tween_clip.h"
#include "engine/scene/templates.h"
#include "shell/level_up/popup_level_up.h"

namespace dunholt {
namespace {

using namespace kit;

// Used for the rows and for the pitch given to the popup, so that both change together.
constexpr float kRowHeight = 60;
constexpr float kRowGap = 8;

// An unlock is pictured by the first of these words that its name holds.
SpritePainter UnlockPicture(std::string_view unlock) {
  // The search minds upper and lower case, and "arehouse" leaves out its first letter to fit both
  // "Warehouse" and "warehouse". Order matters where a name holds two of the words: "checkout
  // camera" gets the picture of "checkout", which stands earlier.
  static constexpr std::pair<const char*, const char*> kEmoji[] = {
      {"7-day", "🗓️"}, {"start-up", "🚀"},       {"tip", "🫙"},      {"shelf", "🌟"},
      {"fishing", "🎣"},     {"License", "📜"},        {"Seaction", "🏪"},    {"arehouse", "📦"},
      {"Cleaner", "🧹"},  {"Shoplifting", "🦹"}, {"checkout", "🧾"}, {"cashiers", "💁"},
      {"decor", "🪴"},    {"camera", "📹"},         {"gate", "🚨"},        {"guard", "👮"}};
  for (const auto& [word, emoji] : kEmoji) {
    if (unlock.find(word) != unlock.npos) return EmojiPainter(emoji);
  }
  // A name with none of the words still gets a picture, so a new unlock works before it has an
  // entry.
  return EmojiPainter("🔓");
}

const SpriteFolder kUnlockPictures("LevelUp", UnlockPicture);

// The clip makes its tween on demand: from nothing to full size in 0.3 seconds, running slightly
// past it before settling. Being unscaled, it keeps its pace when game time is slowed or stopped.
Element Growing(const Element& element, Ref<TweenClip>& clip) {
  return element.With([&clip](SceneObject& object) {
    clip = object.Add<TweenClip>([&object] {
      return tween::Value(object, 0, 1, 0.3f, [&object](float s) { object.SetLocalScale(s); })
          .Eased(Ease::OutBack)
          .Unscaled();
    });
  });
}

void BuildRow(SceneObject& root) {
  auto& row = root.Add<LevelupRewardUI>();
  Growing(ListRow(Picture({}, 44).Bind(row.picture),
                  Label().OneLine().Align(anchor::kLeft).Grow().Bind(row.des)),
          row.showAnimation)
      .Padding(16, 0)
      .Height(kRowHeight)
      .BuildOn(root);
}

void BuildLevelUp(SceneObject& root) {
  auto& popup = root.Add<PopupLevelUp>();
  // The distance from the top of one row to the top of the next, 60 + 8 = 68. It holds only while
  // the list below uses the same gap.
  popup.rowPitch = kRowHeight + kRowGap;
  const Element number = Title().Name("Level").FontSize(52).OneLine().Width(90);
  const Element star = Prize(Sprite(kLevelStarSprite), 150)
                           .Height(156)
                           .Add(number.Outlined(theme::kBlue.Darker(0.5f))
                                    .At(anchor::kCenter, 0, -4)
                                    .Bind(popup.levelText));
  // Hung on a spacer, the heading takes 30 units of the column whatever its own height.
  const Element heading = Heading(Term("LevelUp/Unlocked")).OneLine().Width(480);
  Dialog(
      popup, Term("LevelUp/Title"),
      Column(star, Space(30).Add(heading.At(anchor::kCenter).Bind(popup.levelUpRewardText)),
             Column().Name("Unlocks").Gap(kRowGap).Align(anchor::kTop).Bind(popup.listRewardTrans),
             Growing(MainButton("Continue", Term("LevelUp/Continue")), popup.continueBtn)
                 .OnClick(popup, &PopupLevelUp::Continue))
          .Gap(8),
      {.width = 560, .color = theme::kBlue});
  // Comes after Dialog, since the card must exist before anything can go behind it.
  AddConfettiBehindCard(root);
}

const Template kRow("Items UI/Level Reward", BuildRow);
const Template kLevelUp("Popups/PopupLevelUp", BuildLevelUp);

}  // namespace
}  // namespace dunholt
