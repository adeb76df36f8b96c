// The Gameplay scene: the town, the shop, and everything that lives in them. Hooks run in the order
// of this list. Positions come from store_plan.h.
#include "content/building/decorations.h"
#include "content/building/house_site.h"
#include "content/customers/checkout.h"
#include "content/customers/market.h"
#include "content/framework/debug_overlays.h"
#include "content/framework/screen.h"
#include "content/minigames/fishing.h"
#include "content/monetisation/monetisation.h"
#include "content/player/hand_controls.h"
#include "content/player/player.h"
#include "content/player/tutorial.h"
#include "content/shell/startup.h"
#include "content/sounds/sounds.h"
#include "content/staff/incidents.h"
#include "content/staff/staff.h"
#include "content/stock/computer.h"
#include "content/stock/stock.h"
#include "content/town/store_building.h"
#include "content/town/town.h"
#include "engine/scene/scenes.h"
#include "framework/widgets/layout_aids.h"
#include "staff/spawm_object_manager.h"

namespace dunholt {
namespace {

void BuildGameplay(SceneObject& scene) {
  // Managers.
  AddAudioManager(scene);
  AddMusicManager(scene);
  AddGamePlay(scene);
  AddGifts(scene);

  // The place.
  AddTown(scene);
  SceneObject& store = AddStoreBuilding(scene);

  // Stock and fixtures, under the store.
  AddTrashCan(store);
  AddStock(store);
  AddDecorations(store);
  AddCheckout(store);
  AddStoreSign(store);
  AddComputer(store);
  AddElevator(store);
  AddWorldRewards(scene);

  // Customers and staff.
  AddMarket(store);
  AddWalkableMesh(scene, plan::kTown);
  AddCustomers(scene);
  AddCashierCandidates(store);
  SpawmObjectManager& staff = AddStaff(scene);
  AddSecurity(staff);
  AddCleaner(staff, scene);
  AddStocker(staff, scene);
  AddLitter(scene);
  AddStreetLife(scene);

  // The pier and the house.
  AddFishingPier(scene);
  AddHouseSite(scene);

  // The player.
  AddGuideLine(scene, AddPlayer(scene));
  SceneObject& screen = AddScreen(scene);
  screen.Add<FixCanvasScaler>();
  AddHandControls(screen);
  AddFire(scene, screen);
  AddDebugOverlays(scene);
}

const SceneDefinition kGameplay("Gameplay", BuildGameplay);

}  // namespace
}  // namespace dunholt
