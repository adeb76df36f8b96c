/*
 * Settles a pack request in a later frame, either at once by mode and setting or through a card
 * whose closed event carries the player's choice back to the asker. One card can be open at a
 * time.
 */
#include "services/pack_service.h"

#include "engine/core/time.h"
#include "engine/scene/templates.h"

namespace dunholt {
namespace {

const ServiceName kPacks("packs");

class LocalPacks final : public PackService {
 public:
  LocalPacks() : PackService(kPacks) {}

  void Request(std::string_view, const Tracked& owner, std::function<void(bool)> answer) override {
    // The owner may be held by reference because Service::Run skips the answer once the owner is
    // gone.
    Answer(owner, [this, &owner, answer = std::move(answer)] {
      if (Mode() != ServiceMode::Ok || card_) return answer(false);
      if (Services::Setting("pack_confirmation") == "off") return answer(true);
      SceneObject& object = Templates::Spawn(PackCard::kTemplate);
      object.KeepAcrossScenes();
      card_ = object.Get<PackCard>();
      card_->closed.Subscribe(owner, answer);
    });
  }

 private:
  Ref<PackCard> card_;
};

}  // namespace

PackService& PackService::Instance() { return World::Use<LocalPacks>(); }

void PackCard::Shown() { Time::Hold(); }
void PackCard::Hidden() { Time::Release(); }

void PackCard::Close(bool confirmed) {
  // A second Close ends here, so the event is not raised twice.
  if (!IsShown()) return;
  Off();
  Object().Destroy();
  closed.Raise(confirmed);
}

}  // namespace dunholt
