/*
 * Signs the player in, keeps a copy of the cloud save and lets the player choose between that and
 * the local game. Started asks the platform for a user, whose id logs in to the backend; a
 * successful login reads the cloud save into dataServer and cloudLevel. SaveData uploads nothing
 * until both the login and that read have succeeded. PopupLoadDataServer compares the two games
 * and, if the cloud one is chosen, queues it and reloads the gameplay scene.
 */
#include "shell/online/authentication_manager.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "services/analytics.h"
#include "services/backend.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "shell/startup/loading_manager.h"

namespace dunholt {
namespace {

constexpr const char* kSaveKey = "SaveGame";
constexpr std::string_view kDeviceIdKey = "BackendDeviceId";
constexpr float kUserPropertyDelay = 5;

std::string Summary(const GameData& game) {
  return Localisation::Translate("Cloud/Summary",
                                 {{"level", std::to_string(game.userPrefs.level)},
                                  {"day", std::to_string(game.dayGameplayPrefs.day)}});
}

}  // namespace

void AuthenticationManager::Started() {
  SignInService::Instance().Activate();
  std::string& titleId = BackendService::Instance().titleId;
  // Filled in before the sign-in starts, since its answer can lead straight to a backend login. An
  // id that is already set is kept.
  if (titleId.empty()) titleId = Services::Setting("backend_title_id");
  SignInService::Instance().Authenticate(*this,
                                         [this](const auto& user) { ProcessAuthentication(user); });
}

void AuthenticationManager::ProcessAuthentication(const std::optional<PlatformUser>& user) {
  if (!user) {
    Log::Info("login failed");
    return AuthenticateLocal();
  }
  Log::Info("Signed in as {}", user->name);
  // The account id is not written to the log: whoever reads the log could sign in as the player.
  gameCenterId = user->id;
  LoginToBackend(gameCenterId);
}

std::string AuthenticationManager::GenerateOrGetCustomID() {
  // The device's id is stored once and read from the preferences from then on, so the player keeps
  // the same id even if the device later reports another.
  if (!Preferences().Has(kDeviceIdKey)) {
    Preferences().SetString(kDeviceIdKey, Device::Info().uniqueId);
  }
  return Preferences().GetString(kDeviceIdKey);
}

void AuthenticationManager::LoginToBackend(std::string id) {
  BackendService::Instance().Login(*this, std::move(id), [this](const BackendAnswer& answer) {
    // Leaving here skips isLogin and the cloud read, so a failed first login leaves uploads off.
    if (!answer.error.empty()) return Log::Warning("The login failed: {}", answer.error);
    isAuthenticated = true;
    backendPlayerId = answer.value.AsText();
    Log::Info("Logged in as {}", backendPlayerId);
    StartRoutine(SetUserIdProperty());
    isLogin = true;
    LoadData([this](std::string text) { KeepCloudCopy(std::move(text)); });
  });
}

Routine AuthenticationManager::SetUserIdProperty() {
  co_await Seconds(kUserPropertyDelay);
  AnalyticsService::Instance().SetUserProperty("id_user_ingame", backendPlayerId);
}

void AuthenticationManager::LoadData(std::function<void(std::string)> onLoaded) {
  const auto done = [this, onLoaded = std::move(onLoaded)](const BackendAnswer& answer) {
    if (!answer.error.empty()) return Log::Warning("Error load data {}", answer.error);
    // Set before the text is looked at: a player with no cloud save yet has still been read, and
    // may upload a first one. After an error it stays as it was, so a cloud game that could not be
    // read is not overwritten.
    hasReadCloud = true;
    if (!answer.value.IsText()) return Log::Warning("No data to load");
    Log::Info("Load success");
    onLoaded(answer.value.AsText());
  };
  BackendService::Instance().ReadUserData(*this, kSaveKey, done);
}

void AuthenticationManager::KeepCloudCopy(std::string text) {
  dataServer = std::move(text);
  const std::unique_ptr<GameData> cloud = GameData::Parse(dataServer);
  // Text that does not parse counts as level 0, so it does not hold back the uploads of a local
  // game.
  cloudLevel = cloud ? cloud->userPrefs.level : 0;
}

bool AuthenticationManager::IsCloudAhead() const {
  // Equal levels do not count as ahead, and the local level is read at each call. With 12 in the
  // cloud and 10 here this is true, until the player reaches 12.
  return cloudLevel > DataManager::Instance()->UserPrefs().level;
}

void AuthenticationManager::SaveData(const std::string& data) {
  // A lower local game must not replace a higher cloud one, unless keepsLocalGame is set.
  if (!isLogin || !hasReadCloud || (IsCloudAhead() && !keepsLocalGame)) return;
  BackendService::Instance().UpdateUserData(*this, kSaveKey, data, [](const BackendAnswer& answer) {
    if (answer.error.empty()) return Log::Info("The game is saved in the cloud");
    Log::Warning("The cloud save failed: {}", answer.error);
  });
}

void PopupLoadDataServer::Init() {
  BasePopup::Init();
  // Hide reloads the game unless this is set, so a path that keeps the local game has to set it
  // before Dismiss.
  isSkip = false;
  const std::unique_ptr<GameData> cloud =
      GameData::Parse(AuthenticationManager::Instance()->dataServer);
  // A cloud copy that does not read as a game is nothing to restore: the offer closes unmade.
  if (!cloud) {
    isSkip = true;
    return Dismiss();
  }
  cloudSummary->SetText(Summary(*cloud));
  currentSummary->SetText(Summary(DataManager::Instance()->Data()));
}

void PopupLoadDataServer::AddListener() {
  cloudDataButton->onClick.Subscribe(*this, &PopupLoadDataServer::UseCloudData);
  currentDataButton->onClick.Subscribe(*this, &PopupLoadDataServer::UseCurrentData);
}

void PopupLoadDataServer::UseCloudData() {
  // The cloud game is only queued here; the scene load that Hide starts is what brings it in.
  DataManager::Instance()->ReplaceAtNextScene(AuthenticationManager::Instance()->dataServer);
  Dismiss();
}

void PopupLoadDataServer::UseCurrentData() {
  isSkip = true;
  AuthenticationManager::Instance()->KeepLocalGame();
  Dismiss();
}

void PopupLoadDataServer::Hide() {
  BasePopup::Hide();
  if (isSkip) return;
  AfterReal(outroDuration, [] { LoadingManager::Instance()->LoadSceneGame(SceneGame::Gameplay); });
}

}  // namespace dunholt
