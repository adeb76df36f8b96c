/*
 * Decides whether the player must be asked about advertising, shows the form and keeps the answer
 * on disk. Update sets whether consent is required, and LoadAndShowFormIfRequired and
 * CanRequestAds rely on it, so Update comes first in each launch.
 */
#include "services/consent.h"

#include "engine/data/json.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace dunholt {
namespace {

const ServiceName kConsent("consent");

constexpr std::string_view kAnswerFile = "consent.json";

class LocalConsent final : public ConsentService {
 public:
  LocalConsent()
      : ConsentService(kConsent),
        answer_(Json::Parse(ReadProfileFile(kAnswerFile).value_or("")).value_or(Json())) {}

  void Reset() override { Store(Json()); }

  void Update(const Tracked& owner, ConsentRequestParameters parameters, Done done) override {
    // Set at once, not in the answer, so it holds even when the answer reports an error.
    isRequired_ = parameters.debugGeographyEea || Services::Setting("consent_required") == "true";
    Answer(owner, [this, done = std::move(done)] {
      done(IsFailing() || !Services::IsOnline() ? "the server cannot be reached" : "");
    });
  }

  void LoadAndShowFormIfRequired(const Tracked& owner, Done done) override {
    Answer(owner, [this, &owner, done = std::move(done)] {
      // A stored no is a bool as well, so a player who refused is not asked again until Reset.
      if (!isRequired_ || answer_.IsBool()) return done("");
      if (Mode() != ServiceMode::Ok) return done("there is no form");
      form_ = Templates::Spawn(ConsentForm::kTemplate, Scenes::PersistentRoot()).Get<ConsentForm>();
      form_->answered.Subscribe(owner, [this, done](bool agrees) {
        // Stored before done is called, so CanRequestAds already follows the new answer there.
        Store(agrees);
        form_->Object().Destroy();
        done("");
      });
    });
  }

  bool IsFormOpen() const override { return static_cast<bool>(form_); }
  bool CanRequestAds() const override { return !isRequired_ || answer_.AsBool(); }

 private:
  void Store(Json answer) {
    answer_ = std::move(answer);
    WriteProfileFile(kAnswerFile, answer_.Dump());
  }

  // Null until the player has answered, then true or false.
  Json answer_;
  Ref<ConsentForm> form_;
  bool isRequired_ = false;
};

}  // namespace

ConsentService& ConsentService::Instance() { return World::Use<LocalConsent>(); }

}  // namespace dunholt
