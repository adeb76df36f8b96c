// The game's main source of advertisements. The shipped one shows plain cards (see ad_card.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "services/service.h"

namespace dunholt {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };

struct AdInfo {
  static constexpr std::string_view kInterstitialFormat = "INTER";

  std::string adUnitId;
  std::string networkName;
  std::string format;
  // In currency units.
  double revenue = 0;
};

// What happens to the ads of one format. A reward is always reported before the ad is hidden.
struct AdEvents {
  Event<const AdInfo&> loaded;
  Event<const AdInfo&> loadFailed;
  Event<const AdInfo&> displayFailed;
  Event<const AdInfo&> revenuePaid;
  Event<const AdInfo&> rewardReceived;
  Event<const AdInfo&> hidden;
};

// Mode name "ads". While it fails, loads fail and so does the display of an ad loaded earlier;
// while it stalls or is empty, no ad is ready.
class AdMediationService : public Service {
 public:
  static AdMediationService& Instance();

  // What reports call the service.
  virtual std::string_view PlatformName() const = 0;
  virtual void Initialize(std::string_view sdkKey, const Tracked& owner,
                          std::function<void()> done) = 0;
  virtual AdEvents& Events(AdFormat format) = 0;

  // The full-screen formats. An ad is shown once, and then the next must be loaded.
  virtual bool IsReady(AdFormat format, std::string_view adUnitId) const = 0;
  virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
  virtual void Show(AdFormat format, std::string_view adUnitId) = 0;

  // The formats of a fixed size that lie over the game. A banner is at the bottom centre; a
  // rectangle is placed by its top left corner, in pixels divided by ScreenDensity.
  virtual void CreateView(AdFormat format, std::string_view adUnitId, Color background) = 0;
  virtual void MoveRectangle(Vec2 topLeft) = 0;
  // A view that does not exist yet remembers this until it does.
  virtual void SetViewVisible(AdFormat format, bool visible) = 0;
  virtual float ScreenDensity() const = 0;

 protected:
  using Service::Service;
};

}  // namespace dunholt
