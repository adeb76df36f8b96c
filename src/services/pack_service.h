// Where packs and memberships come from. There is no billing: the shipped service only asks.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "services/service.h"

namespace dunholt {

// Mode name "packs": while it fails or is empty, every request is declined. The shipped one asks
// the player to confirm, unless the setting "pack_confirmation" is "off".
class PackService : public Service {
 public:
  static PackService& Instance();

  // Answers exactly once, with whether the pack is granted, unless `owner` is gone by then.
  virtual void Request(std::string_view packId, const Tracked& owner,
                       std::function<void(bool granted)> answer) = 0;

 protected:
  using Service::Service;
};

// The shipped service's question. Game time stands still while it is on the screen.
class PackCard final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Services/PackCard";

  // Raised once, with whether the player confirmed.
  Event<bool> closed;

  void Close(bool confirmed);

 private:
  void Shown() override;
  void Hidden() override;
};

}  // namespace dunholt
