/*
 * Paints the HUD's pictures in code and builds the clock from them. The dial listens to the clock
 * and turns each minute into a sprite name that ends in the hour. The sky folder passes that
 * ending to SkyAtHour, whose painter draws the window for it. Both sides use kSkyFolder, so the
 * names cannot drift apart.
 */
#include "content/player/day_pictures.h"

#include <fmt/core.h>

#include <cmath>

#include "content/art/palette.h"
#include "content/kit/kit.h"
#include "engine/core/strings.h"
#include "engine/ui/drawing.h"
#include "engine/ui/image.h"
#include "player/day/day_widgets.h"

namespace dunholt {
namespace {

using namespace kit;

constexpr char kSkyFolder[] = "HUD/Sky/";
// In hours of a 24-hour clock.
constexpr float kSunrise = 6, kDusk = 16, kSunset = 19, kNight = 20;

void DrawLevelStar(Drawing& d) {
  // One figure, grown by different amounts, gives the shadow, the cream border and the face,
  // painted from back to front.
  const Figure star = Figure::Star({50, 52}, 37, 24).Grown(7);
  d.Fill(star.Grown(3.5f).Moved({0, 2.5f}), kBlack.WithAlpha(0.22f));
  d.Fill(star.Grown(3.5f), theme::kCream);
  d.Solid(star, theme::kBlue, 3);
}

SpritePainter HangingSign(Color color) {
  return Drawn([color](Drawing& d) {
    const Figure board = Figure::Box({50, 36}, {94, 28}, 9);
    // Drawn before the board, which reaches up to 22 and so covers the strings' ends at 24.
    for (const float x : {24.f, 76.f}) d.Fill(Figure::Line({{x, 2}, {x, 24}}, 2.6f), palette::kOak);
    d.Fill(board.Moved({0, 2}), kBlack.WithAlpha(0.22f));
    d.Fill(board, theme::kCream);
    d.Fill(board.Grown(-2.4f), color.Lighter(0.1f), color.Darker(0.25f));
  });
}

void DrawSky(Drawing& d, float hour) {
  const Figure window = Figure::Circle({50, 50}, 47);
  const bool isNight = hour >= kNight;
  // Runs from 0 at 16 to 1 at 19, so 17 gives a third. It tints the sky and darkens the land and
  // water.
  const float dusk = InverseLerp(kDusk, kSunset, hour);
  if (isNight) {
    d.Fill(window, palette::kNavy.Darker(0.3f), palette::kPurple);
    // Cutting a shifted disc out of another leaves a crescent.
    d.Fill(Figure::Circle({46, 38}, 20) - Figure::Circle({57, 31}, 17), palette::kButter);
    d.Fill(Figure::Star({72, 44}, 8, 3, 4) + Figure::Star({62, 22}, 5, 2, 4), kWhite);
  } else {
    // The sun's arc runs from left to right, with y pointing down. At 6 it stands near (27, 53),
    // at 12 near (51, 31) and at 19 near (75, 61).
    const float angle = glm::radians(Lerp(20.f, 175.f, InverseLerp(kSunrise, kSunset, hour)));
    const Vec2 sun{50 - 25 * std::cos(angle), 64 - 33 * std::sin(angle)};
    d.Fill(window, Lerp(Color::Hex(0x5DB4EE), palette::kPurple, dusk),
           Lerp(palette::kIce, palette::kYellow, dusk));
    // The rays reach past the window and are clipped to it. The disc stays inside at every hour
    // from 6 to 19, so it needs no clipping.
    d.Fill(Figure::Star(sun, 26, 17, 10) & window, palette::kButter);
    d.Fill(Figure::Circle(sun, 15), palette::kYellow, palette::kOrange);
  }
  const float dark = isNight ? 0.5f : 0.2f * dusk;
  d.Fill(window & Figure::Circle({84, 98}, 38), palette::kLeaf.Darker(dark));
  d.Fill(window & Figure::Box({50, 90}, {100, 36}), palette::kWater.Darker(dark));
  // The frame comes last, to cover the edges of everything beneath it.
  d.Fill(window.Outline(5), theme::kRule.Darker(0.1f));
}

SpritePainter SkyAtHour(std::string_view name) {
  // A name that is no number gets an empty painter, so the value is present whenever the lambda
  // below reads it.
  const std::optional<int> hour = ParseInt(name);
  if (!hour) return {};
  return Drawn([hour](Drawing& d) { DrawSky(d, static_cast<float>(*hour)); });
}

const SpriteDefinition kSprites[] = {
    {kLevelStarSprite, Drawn(DrawLevelStar)},
    {kOpenSignSprite, HangingSign(theme::kGreen)},
    {kClosedSignSprite, HangingSign(theme::kRed)},
};
const SpriteFolder kSkies(kSkyFolder, SkyAtHour);

}  // namespace

Element SkyDial(TimeInGame& clock, float size) {
  return Picture({}, size).Name("Sky").With([&clock](SceneObject& object) {
    Image& image = *object.Get<Image>();
    clock.timeShown.Subscribe(image, [&image](int minute) {
      // Whole division keeps one name for a full hour: minutes 1080 to 1139 all give "HUD/Sky/18".
      image.SetSprite(Sprite(fmt::format("{}{}", kSkyFolder, minute / 60)));
    });
  });
}

Element ClockFace(TimeInGame& clock) {
  // The fixed width keeps the row from shifting as digits change. Hours align right and minutes
  // left, so both stay close to the colon.
  const Element digits = Title().FontSize(30).OneLine().Width(39);
  const Element time =
      Row(digits.Name("Hour").Align(anchor::kRight).Bind(clock.timeTextHour),
          Title(":").FontSize(30),
          digits.Name("Minute").Align(anchor::kLeft).Bind(clock.timeTextMinute),
          Caption().Name("Half").FontSize(18).OneLine().Width(36).Bind(clock.timeTextStates))
          .Gap(0);
  return Row(SkyDial(clock, 50), time).Gap(6);
}

Element Plaque(const Element& container) {
  return container.FillWidth(false).Ground(theme::kCream).With([](SceneObject& object) {
    // Assigns a whole style, so fields not named here return to their defaults.
    object.Get<Image>()->EditStyle() = {.radius = 22, .sheen = 0.5f, .lip = 5, .shadow = 6};
  });
}

}  // namespace dunholt
