// Changes scene behind a progress overlay. The one in the scene "Loading" begins by loading the
// store, and then serves the whole run.
#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "framework/singleton.h"

namespace dunholt {

class Slider;
class Text;

// Each value's name is a scene's.
DUNHOLT_ENUM(SceneGame, Loading, FirstLoading, Gameplay, Floor2);

class LoadingManager : public SingletonDontDestroy<LoadingManager> {
 public:
  // A manager that was made on demand has none of these and loads without an overlay.
  Ref<Slider> loadingBar;
  Ref<SceneObject> LoadingPoup;
  Ref<Text> loadingProcessText;

  // A later request replaces one that is under way. Throws for an unknown name.
  void LoadScene(std::string sceneId);
  void LoadSceneGame(SceneGame sceneGame) { LoadScene(EnumName(sceneGame)); }
  // From a request until the overlay has gone.
  bool IsLoading() const { return loading.IsRunning(); }

 private:
  void Started() override;

  Routine LoadSceneAsync(std::shared_ptr<SceneLoad> load, bool isGameplay);
  void ShowProgress(float progress);
  static void ShowStartUpAd();

  bool firstLoad = true;
  RoutineHandle loading;
};

}  // namespace dunholt
