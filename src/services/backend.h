// Who the player is, and the operator's server that keeps the cloud save and judges gift codes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "services/service.h"

namespace dunholt {

struct PlatformUser {
  std::string name;
  // The only credential of the backend login: never log it.
  std::string id;
};

// Mode name "signin". The shipped one signs in the settings' "account_id", when there is one.
class SignInService : public Service {
 public:
  static SignInService& Instance();

  virtual void Activate() = 0;
  virtual void Authenticate(const Tracked& owner,
                            std::function<void(const std::optional<PlatformUser>&)> done) = 0;

 protected:
  using Service::Service;
};

struct BackendAnswer {
  // Empty on success.
  std::string error;
  // Null when the server has nothing to say.
  Json value;
};

// Mode name "backend". The shipped one keeps its players in the profile's backend/ folder, and
// knows one function, "RedeemGiftCode". Everything but Login needs a login.
class BackendService : public Service {
 public:
  using Done = std::function<void(const BackendAnswer&)>;

  static BackendService& Instance();

  std::string titleId;

  // Makes the account on first use, and answers with the player id.
  virtual void Login(const Tracked& owner, std::string customId, Done done) = 0;
  virtual void ReadUserData(const Tracked& owner, std::string key, Done done) = 0;
  // Sent at once, so that it counts also when the game quits before the answer.
  virtual void UpdateUserData(const Tracked& owner, std::string_view key, std::string_view value,
                              Done done) = 0;
  virtual void CallFunction(const Tracked& owner, std::string name, Json parameter, Done done) = 0;

 protected:
  using Service::Service;
};

}  // namespace dunholt
