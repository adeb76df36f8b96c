/*
 * Shares model previews between interface items by counting who shows them. ItemUILoader asks
 * ModelUIManager for a preview, which spawns a rig on first use and later reuses it from the
 * list's dicModel. Every successful GetRenderTexture must be matched by one HideModel with the
 * same path and id, or the rig stays on.
 */
#include "framework/widgets/model_preview.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace dunholt {

void ItemUIBase::LoadItem(const std::string& path) {
  if (!Templates::Exists(path)) return Log::Error("Can't Load Item: {}", path);
  objItem = Templates::Spawn(path, objBase);
}

Ref<ItemUIBase> ModelUIManager::SpawnRig(ModelUIList& list) {
  if (!Templates::Exists(list.itemPath)) return {};
  // The count does not go down again, so rigs never share a place. With the default padding and
  // offset, the first stands at x = 1010 and the second at 1020.
  ++count;
  const Vec3 place{padding * static_cast<float>(count) + static_cast<float>(offsetX), 0, 0};
  return Templates::Spawn(list.itemPath, place, kNoRotation, list.Object()).Get<ItemUIBase>();
}

ModelUIManager::Preview ModelUIManager::GetRenderTexture(const std::string& itemPath,
                                                         const std::string& path,
                                                         const std::string& id) {
  const auto list = std::ranges::find_if(
      lstModelUIList, [&](const Ref<ModelUIList>& each) { return each->itemPath == itemPath; });
  if (list == lstModelUIList.end()) {
    Log::Error("Can't find ModelUIList: ItemPath: {}", itemPath);
    return {};
  }

  // This creates an empty entry for a new key. If the spawn fails the entry stays empty, so the
  // next request tries again and HideModel passes over it.
  Ref<ItemUIBase>& item = (*list)->dicModel[path + id];
  const bool firstSpawn = !item;
  if (firstSpawn) {
    item = SpawnRig(**list);
    if (!item) {
      Log::Error("Can't find hero path: {}", path);
      return {};
    }
    item->LoadItem(path);
  }
  item->On();
  ++item->countShow;
  return {item, firstSpawn};
}

void ModelUIManager::HideModel(const std::string& path, const std::string& id) {
  for (const Ref<ModelUIList>& list : lstModelUIList) {
    const auto found = list->dicModel.find(path + id);
    if (found == list->dicModel.end() || !found->second) continue;
    if (--found->second->countShow <= 0) found->second->Off();
  }
}

void ItemUILoader::Init(const std::string& itemPath, std::string modelPath, std::string modelId,
                        RawImage& rawImage, bool force, const OnLoaded& onLoaded) {
  if (isVisible && !force && modelPath == path && modelId == id) return;
  // Must come before path and id are overwritten, because it hides the old preview by them.
  Release();
  path = std::move(modelPath);
  id = std::move(modelId);
  const auto [item, firstSpawn] = ModelUIManager::Instance()->GetRenderTexture(itemPath, path, id);
  // isVisible stays false here, so Release will not give back a preview that was never counted.
  if (!item) return;
  isVisible = true;
  rawImage.SetTexture(
      [texture = item->renderTexture] { return texture ? texture->TextureName() : 0; });
  if (onLoaded) onLoaded(*item, firstSpawn);
}

void ItemUILoader::Release() {
  // Clearing the flag first means a second call, such as from Hidden after a release, does not
  // lower the count twice.
  if (!std::exchange(isVisible, false)) return;
  if (const auto manager = ModelUIManager::Instance()) manager->HideModel(path, id);
}

}  // namespace dunholt
