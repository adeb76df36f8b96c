/*
 * Answers ad requests locally, with plain cards in place of a network's ads, and tells the outcome
 * through the AdEvents of the format concerned. Each format owns one Slot: Load fills it, and Show
 * empties it and tries to open a card. For the formats that lie over the game, RefreshView
 * switches the view on once it is both wanted and loaded. A load can succeed only after the answer
 * to Initialize has set the flag.
 */
#include "services/ad_mediation.h"

#include <array>
#include <optional>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "services/ad_card.h"

namespace dunholt {
namespace {

const ServiceName kAds("ads");

// Indexed by the numeric value of AdFormat, so the order must follow the enum: Banner is 2 and
// gives "BANNER". The array's size also sets the number of slots.
constexpr std::array<std::string_view, 4> kFormatTexts{AdInfo::kInterstitialFormat, "REWARDED",
                                                       "BANNER", "MREC"};

class LocalAdMediation final : public AdMediationService {
 public:
  LocalAdMediation() : AdMediationService(kAds) {}

  std::string_view PlatformName() const override { return "local_mediation"; }

  void Initialize(std::string_view, const Tracked& owner, std::function<void()> done) override {
    // The flag is set in an answer of the service's own, so it does not depend on the caller's
    // owner.
    Answer(*this, [this] { initialized_ = true; });
    Answer(owner, std::move(done));
  }

  AdEvents& Events(AdFormat format) override { return SlotOf(format).events; }

  bool IsReady(AdFormat format, std::string_view adUnitId) const override {
    // A failing service still calls its loaded ad ready, so that Show goes on to raise
    // displayFailed. An empty slot matches no unit, not even an empty id.
    const bool offers = Mode() == ServiceMode::Ok || IsFailing();
    return offers && slots_[static_cast<int>(format)].loadedUnit == adUnitId;
  }

  void Load(AdFormat format, std::string_view adUnitId) override {
    Slot& slot = SlotOf(format);
    // While a load is running, a further request for the format is dropped without an event, even
    // for another unit.
    if (std::exchange(slot.loading, true)) return;
    Answer(*this, [this, &slot, ad = Describe(format, adUnitId)] {
      // Cleared before either event, so that a handler may call Load again at once.
      slot.loading = false;
      if (!initialized_ || Mode() != ServiceMode::Ok || !Services::IsOnline()) {
        slot.events.loadFailed.Raise(ad);
        return;
      }
      slot.loadedUnit = ad.adUnitId;
      RefreshView(slot);
      slot.events.loaded.Raise(ad);
    });
  }

  void Show(AdFormat format, std::string_view adUnitId) override {
    // Must be read before the reset below. The ad is spent even when its display then fails.
    const bool ready = IsReady(format, adUnitId);
    SlotOf(format).loadedUnit.reset();
    Answer(*this, [this, format, ready, ad = Describe(format, adUnitId)] {
      if (ready && !IsFailing() && !AdCard::IsOpen()) {
        OpenCard(format, ad);
      } else {
        Events(format).displayFailed.Raise(ad);
      }
    });
  }

  void CreateView(AdFormat format, std::string_view adUnitId, Color background) override {
    Slot& slot = SlotOf(format);
    // A second call changes neither the colour nor the unit.
    if (slot.view) return;
    slot.view = AdView::Create(format, background);
    slot.viewAd = Describe(format, adUnitId);
    Load(format, adUnitId);
  }

  void MoveRectangle(Vec2 topLeft) override {
    if (const Ref<AdView> view = SlotOf(AdFormat::MediumRectangle).view) view->MoveTo(topLeft);
  }

  void SetViewVisible(AdFormat format, bool visible) override {
    SlotOf(format).wantedVisible = visible;
    RefreshView(SlotOf(format));
  }

  // The views are laid out in the units of a screen canvas.
  float ScreenDensity() const override {
    // The smaller ratio wins: a screen 2 times as wide and 3 times as high as the reference gives
    // 2.
    const Vec2 scale = Screen::Size() / ScreenCanvas::kReferenceSize;
    return std::min(scale.x, scale.y);
  }

 private:
  struct Slot {
    AdEvents events;
    std::optional<std::string> loadedUnit;
    bool loading = false;

    Ref<AdView> view;
    AdInfo viewAd;
    bool wantedVisible = false;
    bool impressionReported = false;
  };

  static AdInfo Describe(AdFormat format, std::string_view adUnitId) {
    return {std::string(adUnitId), "plain_card",
            std::string(kFormatTexts[static_cast<int>(format)])};
  }

  Slot& SlotOf(AdFormat format) { return slots_[static_cast<int>(format)]; }

  void OpenCard(AdFormat format, const AdInfo& ad) {
    AdEvents& events = Events(format);
    const bool rewarded = format == AdFormat::Rewarded;
    AdCard::Open(rewarded).closed.Subscribe(*this, [this, &events, rewarded, ad](bool finished) {
      // Asked for before hidden, to keep the order that AdEvents promises. A rewarded card closed
      // early raises hidden alone.
      if (rewarded && finished) Answer(*this, [&events, ad] { events.rewardReceived.Raise(ad); });
      Answer(*this, [&events, ad] { events.hidden.Raise(ad); });
    });
    events.revenuePaid.Raise(ad);
  }

  void RefreshView(Slot& slot) {
    if (!slot.view) return;
    const bool visible = slot.wantedVisible && slot.loadedUnit;
    slot.view->SetActive(visible);
    // The exchange runs only when the view is visible, so the impression counts once, at its first
    // real showing.
    if (visible && !std::exchange(slot.impressionReported, true)) {
      Answer(*this, [&slot] { slot.events.revenuePaid.Raise(slot.viewAd); });
    }
  }

  std::array<Slot, kFormatTexts.size()> slots_;
  bool initialized_ = false;
};

}  // namespace

AdMediationService& AdMediationService::Instance() { return World::Use<LocalAdMediation>(); }

}  // namespace dunholt
