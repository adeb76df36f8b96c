// The second source of advertisements, which hands out each loaded ad as an object of its own. The
// shipped one shows the same plain cards as the first (see ad_card.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "services/service.h"

namespace dunholt {

enum class SecondAdFormat { AppOpen, Interstitial, Rewarded, Banner };

// Dropping it destroys the ad.
class SecondAd : public Tracked {
 public:
  Event<std::int64_t> paid;  // in millionths of a currency unit
  Event<> opened;
  Event<> rewarded;  // before it closes
  Event<> closed;
  Event<> failed;

  // A full-screen ad is shown once.
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
};

// Mode name "second_ads". Loads fail before it is initialised and while it fails or is empty; while
// it fails, so does the showing of an ad loaded earlier.
class SecondAdService : public Service {
 public:
  static constexpr Vec2 kBannerSize{320, 50};

  static SecondAdService& Instance();

  virtual void Initialize(const Tracked& owner, std::function<void()> done) = 0;
  virtual void SetApplicationMuted(bool muted) = 0;
  // `loaded` gets null for a failure.
  virtual void Load(SecondAdFormat format, std::string_view adUnitId, const Tracked& owner,
                    std::function<void(std::unique_ptr<SecondAd>)> loaded) = 0;

 protected:
  using Service::Service;
};

}  // namespace dunholt
