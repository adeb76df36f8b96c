// Signs the player in to the backend and keeps a copy of the save there; and the offer to restore
// that copy.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/popups/popup.h"
#include "framework/singleton.h"

namespace dunholt {

struct PlatformUser;

class AuthenticationManager : public SingletonDontDestroy<AuthenticationManager> {
 public:
  bool isAuthenticated = false;
  bool isLogin = false;
  // The id that the platform's sign-in gave, when it succeeded.
  std::string gameCenterId;
  std::string backendPlayerId;
  // The cloud copy as it was at the login; empty when there was none.
  std::string dataServer;

  // Whether the cloud copy has reached a higher level than the local game.
  bool IsCloudAhead() const;
  // The player has chosen the local game, so it may replace the cloud copy.
  void KeepLocalGame() { keepsLocalGame = true; }

  // Uploads, unless that could replace a cloud copy that the player has not turned down.
  void SaveData(const std::string& data);
  void LoadData(std::function<void(std::string)> onLoaded);
  static std::string GenerateOrGetCustomID();

 private:
  void Started() override;
  void ProcessAuthentication(const std::optional<PlatformUser>& user);
  void AuthenticateLocal() { LoginToBackend(GenerateOrGetCustomID()); }
  void LoginToBackend(std::string id);
  Routine SetUserIdProperty();
  void KeepCloudCopy(std::string text);

  int cloudLevel = 0;
  bool hasReadCloud = false;
  bool keepsLocalGame = false;
};

class Button;
class Text;

class PopupLoadDataServer : public Popup<PopupLoadDataServer> {
 public:
  Ref<Button> cloudDataButton;
  Ref<Button> currentDataButton;
  Ref<Text> cloudSummary;
  Ref<Text> currentSummary;

  void Init() override;
  void Hide() override;

 private:
  void AddListener() override;
  void UseCloudData();
  void UseCurrentData();

  bool isSkip = false;
};

}  // namespace dunholt
