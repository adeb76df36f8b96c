// Pictures of models for interface items. Each model stands on a rig of its own, far from the
// scene, and is shared by every item that shows it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/singleton.h"

namespace dunholt {

class RawImage;
class RenderTexture;

// The root of a rig's template.
class ItemUIBase : public Component {
 public:
  Ref<RenderTexture> renderTexture;
  Ref<SceneObject> objBase;
  Ref<SceneObject> objItem;
  int countShow = 0;

  void LoadItem(const std::string& path);
};

// The previews that use one rig.
class ModelUIList : public Component {
 public:
  std::string itemPath = "ModelUI";
  std::map<std::string, Ref<ItemUIBase>> dicModel;
};

class ModelUIManager : public SingletonNormal<ModelUIManager> {
 public:
  struct Preview {
    Ref<ItemUIBase> item;
    bool firstSpawn = false;
  };

  float padding = 10;
  int offsetX = 1000;
  std::vector<Ref<ModelUIList>> lstModelUIList;

  // Its item is empty after a logged error.
  Preview GetRenderTexture(const std::string& itemPath, const std::string& path,
                           const std::string& id);
  void HideModel(const std::string& path, const std::string& id);

 private:
  Ref<ItemUIBase> SpawnRig(ModelUIList& list);

  int count = 0;
};

// Shows one preview in an image, for as long as it is shown itself.
class ItemUILoader : public Component {
 public:
  using OnLoaded = std::function<void(ItemUIBase&, bool firstSpawn)>;

  // Without `force`, asking again for what is on show does nothing.
  void Init(const std::string& itemPath, std::string modelPath, std::string modelId,
            RawImage& rawImage, bool force = false, const OnLoaded& onLoaded = {});

 private:
  void Hidden() override { Release(); }
  void Release();

  std::string path;
  std::string id;
  bool isVisible = false;
};

}  // namespace dunholt
