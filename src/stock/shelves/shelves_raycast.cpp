/*
 * Lights up a sales shelf and shows the matching hints while the aim rests on one of its
 * compartments. What lights up depends on the hand: with a box it is the compartment's own
 * outlines, green or red, and with a free hand the model of the whole shelf. OnExit undoes both.
 */
#include "stock/shelves/shelves_raycast.h"

#include "engine/render/mesh_renderer.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "player/aim/identify_objects.h"
#include "player/hud/notices.h"
#include "player/hud/popup_game_play.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "stock/boxes/box.h"
#include "stock/placement/game_item_display.h"
#include "stock/products/tag_price_raycast.h"

namespace dunholt {
namespace {

// By the kind of sales shelf.
constexpr const char* kWhereItGoes[] = {NotiScript::placeDry, NotiScript::placeVegetable,
                                        NotiScript::placeFreezer, NotiScript::placeFridge};

}  // namespace

void ShelvesRaycast::Created() {
  ItemRaycast::Created();
  // The price tag lights itself, and keeps its tutorial glow while the aim passes over.
  std::erase_if(highlightEffect, [](const Ref<Outline>& outline) {
    return static_cast<bool>(outline->Get<TagPriceRaycast>());
  });
}

// Has to run before the first aim, since OnEnter with a free hand and OnExit use this outline
// without a check. A model that already has an outline keeps it.
void ShelvesRaycast::SetShelfHE(SceneObject& shelf) {
  shelfHighlightEffect = shelf.GetOrAdd<Outline>();
  StyleOutlines({shelfHighlightEffect}, OutlineVisibility::Normal);
}

void ShelvesRaycast::OnEnter() {
  ItemRaycast::OnEnter();
  const IdentifyObjects& aim = *IdentifyObjects::Instance();
  if (aim.boxInHand) {
    // The kind is compared only in the select-box state; outside it the outlines are green for
    // whatever is carried.
    const bool wrongKind = aim.inSelectBoxState && aim.boxContainInHand != shelfType;
    SetOutlines(showHightlight, wrongKind ? outlineRedColor : outlineGreenColor);
  } else {
    // The same outline shows through what stands before the shelf while it is being moved.
    shelfHighlightEffect->onTop = false;
    shelfHighlightEffect->SetHighlighted(true);
    if (const auto hud = PopupGamePlay::Instance()) hud->ShowBtnUpgradeShelf(true);
  }
  ShowHints();
}

void ShelvesRaycast::ShowHints() const {
  const TutorialPrefs& tutorial = DataManager::Instance()->TutorialPrefs();
  GameEvent::HighlightTutorial.Raise(false);
  GamePlayEvent::ShowHandTutBtn.Raise(
      true, tutorial.boxCarrier1 && !tutorial.putItem && shelfType == TypeContain::Fruit_Shelf);

  const Ref<SceneObject> carried = IdentifyObjects::Instance()->boxInHand;
  const Ref<BoxProduct> box = carried ? carried->Get<BoxProduct>() : nullptr;
  // The kind here is that of the box, not of this shelf. The test also keeps the index inside the
  // four texts: Shelf is 0 and shows placeDry, Fridge is 3 and shows placeFridge.
  if (box && IsSalesShelf(box->shelfType)) {
    PopupForceNotification::Show(kWhereItGoes[static_cast<int>(box->shelfType)]);
  }
  // Until the putItem step is done the tutorial panel takes the place of the hint about moving
  // shelves, which also needs an empty hand.
  if (!tutorial.putItem) {
    GameEvent::PanelHandTutorial.Raise(true);
  } else if (!carried && GameManager::Instance()->CheckPayment1Complete()) {
    PopupForceNotification::Show(NotiScript::moveShelf);
  }
}

void ShelvesRaycast::OnExit() {
  ItemRaycast::OnExit();
  // Both highlights are cleared without asking which one OnEnter lit, because the box may have
  // been picked up or put down in between.
  SetOutlines(false, outlineGreenColor);
  shelfHighlightEffect->SetHighlighted(false);
  GamePlayEvent::ShowHandTutBtn.Raise(false, false);
  GameEvent::PanelHandTutorial.Raise(false);
  PopupNotification::Dismiss();
  PopupForceNotification::Dismiss();
  if (const auto hud = PopupGamePlay::Instance()) hud->ShowBtnUpgradeShelf(false);
}

}  // namespace dunholt
