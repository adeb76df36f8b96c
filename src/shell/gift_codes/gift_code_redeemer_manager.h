// Has the backend judge a gift code.
#pragma once

#include <functional>
#include <string>

#include "framework/singleton.h"

namespace dunholt {

class Json;

struct RewardData {
  int cash = 0;
  int mcoin = 0;
  int ticket = 0;
  bool starter = false;
  bool cashier = false;
  bool shocker = false;
  bool startup1 = false, startup2 = false, startup3 = false, startup4 = false;
  bool tip_reward = false;

  void ShowData() const;

  void Fields(auto& field) {
    field("cash", cash);
    field("mcoin", mcoin);
    field("ticket", ticket);
    field("starter", starter);
    field("cashier", cashier);
    field("shocker", shocker);
    field("startup1", startup1);
    field("startup2", startup2);
    field("startup3", startup3);
    field("startup4", startup4);
    field("tip_reward", tip_reward);
  }
};

struct GiftCodeVerdict {
  bool accepted = false;
  // A notice key that has a text.
  std::string message;
  RewardData reward;

  // Makes sense of whatever the server has answered.
  static GiftCodeVerdict From(const Json& answer);
};

class GiftCodeRedeemerManager : public SingletonDontDestroy<GiftCodeRedeemerManager> {
 public:
  // The callback belongs to this manager: a spent code must pay, whatever has closed meanwhile.
  void RedeemGiftCode(const std::string& giftCode,
                      std::function<void(const GiftCodeVerdict&)> callback);
  // Starts the player's list of used codes on the backend afresh.
  void CreateUserData();
};

}  // namespace dunholt
