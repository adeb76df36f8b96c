// What every buy button goes through: it asks the pack service, and sees to it that a granted pack
// reaches the player exactly once.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "monetisation/packs/entitlements.h"

namespace dunholt {

// How an offer came to be shown; analytics receive the name.
DUNHOLT_ENUM(ActionIAP, click, auto_show);

class IAPManager : public SingletonDontDestroy<IAPManager> {
 public:
  using Callback = std::function<void()>;

  ActionIAP actionIAP = ActionIAP::click;

  // A granted pack goes to a grant batch.
  void Buy(EntitlementType type);
  // `grant` hands the pack over in its place, if `row` is still on the screen by then.
  void Buy(EntitlementType type, Component& row, Callback grant);
  // For what the grant table does not know. `grant` may outlive every screen. A request for a pack
  // that is still waiting for its answer is ignored.
  void Request(const std::string& packId, Callback grant);

  void SendEventIAPShow(std::string_view name) const { SendEventIAPShow(name, actionIAP); }
  static void SendEventIAPShow(std::string_view name, ActionIAP action);

 private:
  Routine GrantInStore(std::string packId, Callback grant);

  std::set<std::string> waiting;
};

}  // namespace dunholt
