// What the shipped ad services show in place of advertisements: plain cards that say what they are.
#pragma once

#include "engine/scene/component.h"
#include "services/ad_mediation.h"

namespace dunholt {

class Button;
class Image;
class Text;
class Widget;

// A full-screen ad. It can be skipped at once, or finished when its few seconds are over. Game time
// stands still while it is on the screen.
class AdCard final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Services/AdCard";
  static constexpr float kRewardedSeconds = 5;
  static constexpr float kUnrewardedSeconds = 3;

  static AdCard& Open(bool rewarded);
  static bool IsOpen();

  // Raised once, with whether the ad was seen to its end.
  Event<bool> closed;

  Ref<Image> progress;
  Ref<Text> status;
  Ref<Button> skipButton;
  Ref<Button> finishButton;

 private:
  void Created() override;
  void Shown() override;
  void Hidden() override;

  Routine Run(bool rewarded);
  void Close(bool finished);

  static inline Ref<AdCard> open_;
};

// A banner or a medium rectangle, which lies over the game until it is hidden.
class AdView final : public Component {
 public:
  static constexpr std::string_view kBannerTemplate = "Services/AdBanner";
  static constexpr std::string_view kRectangleTemplate = "Services/AdRectangle";

  // Hidden at first.
  static AdView& Create(AdFormat format, Color background);

  // From the top left of the screen, with y downwards.
  void MoveTo(Vec2 topLeft);

  Ref<Image> backdrop;
};

}  // namespace dunholt
