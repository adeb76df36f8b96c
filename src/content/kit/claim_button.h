// The button for a reward that costs a ticket when the player holds one, and otherwise an ad.
#pragma once

#include "content/kit/kit.h"

namespace dunholt::kit {

// Amber, with the ticket or the ad picture before its face. It follows the player's tickets by
// itself; on a click, call MaxAdsManager::ClaimByTicketOrAd. Bind gives the Button, the face's Text
// or the ButttonAdsReward.
Element TicketOrAdButton(std::string name, Face face);
// The same for a screen that switches the two pictures itself.
Element TicketOrAdButton(std::string name, Face face, Ref<SceneObject>& ticketLook,
                         Ref<SceneObject>& adLook);
// The same as a ButtonAdsRewardCanLock, which shows a padlock while it is locked.
Element LockableTicketOrAdButton(std::string name, Face face);

}  // namespace dunholt::kit
