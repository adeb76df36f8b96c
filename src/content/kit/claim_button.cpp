/*
 * Builds amber buttons that show a ticket, an ad or a padlock before their face. One helper lays
 * the three named pictures over each other, and the public functions then find them by name and
 * hand them to a component or to the caller.
 */
#include "content/kit/claim_button.h"

#include "monetisation/ads/claim_buttons.h"

namespace dunholt::kit {
namespace {

constexpr const char* kTicketLook = "TicketLook";
constexpr const char* kAdLook = "AdLook";
constexpr const char* kLockedLook = "LockedLook";
constexpr float kPictureSize = 42;

// The pictures share one place, so the face does not jump when they change.
Element AmberButton(std::string name, const Face& face) {
  // The ad picture is the one that shows until something switches the looks.
  const Element pictures = Stack(Picture(Icon::Ticket, kPictureSize).Name(kTicketLook).Hidden(),
                                 Picture(Icon::Ad, kPictureSize).Name(kAdLook),
                                 Picture(Icon::Lock, kPictureSize).Name(kLockedLook).Hidden());
  return ColorButton(std::move(name), Row(pictures.Size(kPictureSize), face.element).Gap(8),
                     theme::kAmber);
}

// Works for classes that have both `ticketReward` and `adReward`.
template <class Claim>
Claim& AddClaim(SceneObject& button) {
  auto& claim = button.Add<Claim>();
  claim.ticketReward = button.Find(kTicketLook);
  claim.adReward = button.Find(kAdLook);
  return claim;
}

}  // namespace

Element TicketOrAdButton(std::string name, Face face) {
  return AmberButton(std::move(name), face).With([](SceneObject& button) {
    AddClaim<ButttonAdsReward>(button).followsTickets = true;
  });
}

Element TicketOrAdButton(std::string name, Face face, Ref<SceneObject>& ticketLook,
                         Ref<SceneObject>& adLook) {
  // The references are written when the button is built, so the caller's variables must live until
  // then. Building the element twice leaves them at the last button.
  return AmberButton(std::move(name), face).With([&ticketLook, &adLook](SceneObject& button) {
    ticketLook = button.Find(kTicketLook);
    adLook = button.Find(kAdLook);
  });
}

Element LockableTicketOrAdButton(std::string name, Face face) {
  return AmberButton(std::move(name), face).With([](SceneObject& button) {
    auto& claim = AddClaim<ButtonAdsRewardCanLock>(button);
    claim.buttonLock = button.Find(kLockedLook);
    // ColorButton's own step has already added the Button by now.
    claim.button = button.Get<Button>();
  });
}

}  // namespace dunholt::kit
