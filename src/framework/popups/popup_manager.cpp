/*
 * Keeps popups as children whose order is their stacking order, with the last child on top, so the
 * scans run from the last index down. Popups are filed by name and reused. One mask moves from
 * popup to popup: first child and off at rest, last child and on while it takes the taps. A popup
 * that has gone sinks to the bottom before the next top one is sought.
 */
#include "framework/popups/popup_manager.h"

#include "engine/scene/templates.h"
#include "engine/ui/widget.h"
#include "framework/popups/popup.h"

namespace dunholt {
namespace {

SceneObject& SpawnHidden(std::string_view name, SceneObject& parent) {
  return Templates::Spawn(std::string("Popups/").append(name), parent, &SceneObject::Off);
}

}  // namespace

void BaseManager::Created() {
  if (!Group) Group = Object();
  GetAllChilds();
}

void PopupManager::Created() {
  BaseManager::Created();
  instance = *this;
}

void PopupManager::GetAllChilds() {
  AdoptPopups(Object(), false);
  if (subPopupManager) AdoptPopups(*subPopupManager, true);
}

void PopupManager::AdoptPopups(SceneObject& holder, bool areSubPopups) {
  for (int i = holder.ChildCount() - 1; i >= 0; --i) {
    SceneObject& child = holder.Child(i);
    const Ref<BasePopup> popup = child.Get<BasePopup>();
    if (!popup) continue;
    // Of two children with the same name, the one with the lower index is written last and stays
    // filed; a sub-popup of that name then replaces it.
    popupsDict[child.name] = child;
    child.Off();
    popup->isSubPopup = areSubPopups;
  }
}

SceneObject& PopupManager::CreatePopup(std::string_view popupName) {
  // An entry can outlast its object. Its empty reference then counts as a miss and is overwritten
  // with a new copy below.
  if (const auto cached = popupsDict.find(popupName);
      cached != popupsDict.end() && cached->second) {
    cached->second->MoveToLast();
    return *cached->second;
  }
  SceneObject& popup = SpawnHidden(popupName, *Group);
  popupsDict[std::string(popupName)] = popup;
  return popup;
}

void PopupManager::DestroyPopup(SceneObject& popup) {
  popupsDict.erase(popup.name);
  popup.Destroy();
}

void PopupManager::CreateMaskClose(SceneObject& popup) {
  maskCloseRef = SpawnHidden("MaskClose", popup);
}

void PopupManager::ShowMaskClose(SceneObject& popup) {
  if (!maskCloseRef) CreateMaskClose(popup);
  maskCloseRef->SetParentKeepingLocal(popup);
  SetFirstMaskClose();
}

void PopupManager::SetLastMaskClose() {
  if (!maskCloseRef) return;
  maskCloseRef->MoveToLast();
  maskCloseRef->On();
}

void PopupManager::SetFirstMaskClose() {
  if (!maskCloseRef) return;
  maskCloseRef->MoveToFirst();
  maskCloseRef->Off();
}

void PopupManager::ScanFromTop(const SceneObject& holder, TopPopups& top, bool bareClearsMask) {
  for (int i = holder.ChildCount() - 1; i >= 0; --i) {
    const Ref<BasePopup> popup = holder.Child(i).Get<BasePopup>();
    if (!popup) {
      // Finding a mask popup ends the scan, so the one forgotten here can only come from an
      // earlier scan into the same result.
      if (bareClearsMask) top.usingMask = nullptr;
      continue;
    }
    if (!popup->ignoreMaskClose) {
      top.usingMask = popup;
      return;
    }
    if (!top.ignoringMask) top.ignoringMask = popup;
  }
}

Ref<BasePopup> PopupManager::OpenDialog() const {
  for (int i = Object().ChildCount() - 1; i >= 0; --i) {
    const Ref<BasePopup> popup = Object().Child(i).Get<BasePopup>();
    if (!popup || !popup->Object().IsActive() || !popup->isScaleBG || !popup->bgScale) continue;
    // Hints that spring open over the view are no dialogs.
    if (popup->ignoreMaskClose) continue;
    if (popup->IsHiding()) return nullptr;
    // Skipping a scale of 0 also keeps OpenDialogCard from dividing by it.
    if (!popup->bgScale->Get<Widget>() || popup->bgScale->LocalScale().x <= 0) continue;
    return popup;
  }
  return nullptr;
}

std::optional<Rect> PopupManager::OpenDialogCard() const {
  const Ref<BasePopup> popup = OpenDialog();
  if (!popup) return std::nullopt;
  const Ref<Widget> card = popup->bgScale->Get<Widget>();
  const float scale = popup->bgScale->LocalScale().x;
  // While it springs open the card is smaller than it will stand.
  const Rect now = card->WorldRect();
  // Half the size, scaled up to 1: a card that is 200 pixels wide at scale 0.25 gives 200 * 0.5 /
  // 0.25 = 400, so it will be 800 wide.
  const Vec2 half = now.Size() * (0.5f / scale);
  return Rect{now.Center() - half, now.Center() + half};
}

PopupManager::TopPopups PopupManager::FindTopPopups() const {
  TopPopups top;
  ScanFromTop(Object(), top, false);
  if (top.ignoringMask && top.ignoringMask->Object().IsActive()) return top;
  // An inactive popup gives up its place so that a sub-popup can take it; usingMask is kept for
  // the next scan.
  top.ignoringMask = nullptr;
  // Among the sub-popups, a child that is no popup forgets the dialog found above.
  if (subPopupManager) ScanFromTop(*subPopupManager, top, true);
  return top;
}

void PopupManager::HidePopupComplete(BasePopup& popup) {
  SetFirstMaskClose();
  // Must come before the scan, which would otherwise meet the popup that has just gone first.
  popup.Object().MoveToFirst();

  const TopPopups top = FindTopPopups();
  if (top.usingMask) {
    ShowMaskClose(top.usingMask->Object());
    // A toast that ends meanwhile must not uncover a dialog that is still closing.
    if (top.usingMask->IsHiding()) SetLastMaskClose();
  }
  if (top.ignoringMask) {
    top.ignoringMask->OnActiveInHierarchy();
    // The sub-popup scan can still return an inactive popup; listeners then get null.
    OnPopupChanged.Raise(top.ignoringMask->Object().IsActive() ? top.ignoringMask : nullptr);
  }
}

}  // namespace dunholt
