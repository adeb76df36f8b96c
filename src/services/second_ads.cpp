/*
 * Hands out ads as objects owned by the caller and shows them through the shared card views.
 * Requests and shows pass through the service's queue, so events come in later frames and stop
 * when the ad is dropped. Initialize must be asked before Load for an ad to be offered.
 */
#include "services/second_ads.h"

#include "services/ad_card.h"

namespace dunholt {
namespace {

const ServiceName kSecondAds("second_ads");

class LocalSecondAds final : public SecondAdService {
 public:
  LocalSecondAds() : SecondAdService(kSecondAds) {}

  void Initialize(const Tracked& owner, std::function<void()> done) override {
    // Owned by the service, so the flag is set even if the caller goes away. It is queued first,
    // so it already holds when done runs, and a Load asked just after Initialize succeeds.
    Answer(*this, [this] { initialized_ = true; });
    Answer(owner, std::move(done));
  }

  // The cards make no sound.
  void SetApplicationMuted(bool) override {}

  void Load(SecondAdFormat format, std::string_view, const Tracked& owner,
            std::function<void(std::unique_ptr<SecondAd>)> loaded) override {
    Answer(owner, [this, format, loaded = std::move(loaded)] {
      // Judged when the answer runs, not when Load was called.
      const bool offers = initialized_ && Mode() == ServiceMode::Ok && Services::IsOnline();
      loaded(offers ? std::make_unique<Ad>(*this, format) : nullptr);
    });
  }

 private:
  class Ad final : public SecondAd {
   public:
    Ad(LocalSecondAds& service, SecondAdFormat format) : service_(service), format_(format) {}
    ~Ad() override {
      // A banner has no closing step of its own and stays until its ad is dropped.
      if (banner_) banner_->Object().Destroy();
    }

    bool CanShow() const override { return !used_ && service_.Mode() != ServiceMode::Stall; }

    void Show() override {
      // The exchange happens during the call, so CanShow turns false at once. The first call gets
      // fresh = true, and a second gets false and raises failed.
      service_.Answer(*this, [this, fresh = !std::exchange(used_, true)] {
        if (!fresh || service_.IsFailing() || AdCard::IsOpen()) return failed.Raise();
        format_ == SecondAdFormat::Banner ? OpenBanner() : OpenCard();
        paid.Raise(0);
      });
    }

   private:
    void OpenBanner() {
      banner_ = AdView::Create(AdFormat::Banner, kClear);
      banner_->On();
    }

    void OpenCard() {
      const bool rewards = format_ == SecondAdFormat::Rewarded;
      AdCard::Open(rewards).closed.Subscribe(*this, [this, rewards](bool finished) {
        // Queued ahead of closed, which keeps the reward first.
        if (rewards && finished) service_.Answer(*this, [this] { rewarded.Raise(); });
        service_.Answer(*this, [this] { closed.Raise(); });
      });
      opened.Raise();
    }

    LocalSecondAds& service_;
    SecondAdFormat format_;
    Ref<AdView> banner_;
    bool used_ = false;
  };

  bool initialized_ = false;
};

}  // namespace

SecondAdService& SecondAdService::Instance() { return World::Use<LocalSecondAds>(); }

}  // namespace dunholt
