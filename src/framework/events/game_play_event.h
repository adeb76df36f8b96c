// The hub for what happens in play: hands, counters, the store, deliveries, staff and pointers.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace dunholt {

class Box;
class CashCounterManager;
class SceneObject;
struct CashierStat;
struct ItemCart;
enum class RentCashierType;

namespace GamePlayEvent {

// The hand.
inline Event<int> HandSelectButton;  // 0 for a tap, 1 for a completed hold
inline Event<bool> HoldPlayHandBtn;  // pressed or released
inline Event<bool> RepleaseHand;
inline Event<bool> IsHaveObjInHand;
inline Event<bool> OpenOrCloseBox;  // open
inline Event<> DropBox;
inline Event<Box&> GetBoxInWarehouse;

// Placing and selling.
inline Event<bool> ValidPosition;
inline Event<> EnterPutDownCashier;
inline Event<> ExitPutDownCashier;
inline Event<bool> SetEnableShelfDecorCollider;
inline Event<> SellShelf;
inline Event<> SellCashier;
inline Event<> SellDecorObject;
inline Event<> SellHouseFurniture;
inline Event<> BuildNavMesh;

// The checkout.
// The piece, whether it is a coin, where it flies from and to, and the counter.
inline Event<Ref<SceneObject>, bool, Ref<SceneObject>, Ref<SceneObject>, CashCounterManager&>
    SpawnCash;
inline Event<CashCounterManager&> DeSpawnCash;
inline Event<CashCounterManager&> ClearCash;
inline Event<float, CashCounterManager&> UpdateGivingScreenCashpayment;  // change on the tray
inline Event<const std::string&> UpdateValueCash;  // the amount typed on the keypad
inline Event<> PayDone;
inline Event<CashCounterManager&> PayCreditDone;
inline Event<> AutoPayComplete;
inline Event<float> UpdateTipValue;

// The store.
inline Event<bool> OpenOrCloseMarket;  // open
inline Event<> UpdateSkyAndLight;
inline Event<> BuyExtendMarket;
inline Event<> BuyExtendWarehouse;
inline Event<> BuyServiceWarehouse;
inline Event<const ItemCart&> DeliveryComplete;

// Staff.
inline Event<const CashierStat&, const std::string&, int> RentCashier;  // terms, name, id
inline Event<> HireCleaner;
inline Event<RentCashierType> HireSecurity;
inline Event<> HireWarehouseStat;
inline Event<Ref<SceneObject>> StaffGetBox;

// Missions and membership.
inline Event<int, int> UpdateMissionProcess;  // mission id, amount
inline Event<> ShowDailyMissionNoti;
inline Event<> UpdatePremiumMember;

// The HUD and the tutorial's pointers. An empty target clears the pointer.
inline Event<const std::string&> ShowFastNoti;  // notice key
inline Event<bool> SetCurrencyStateButton;      // the three buttons are enabled
inline Event<> FocusTut;
inline Event<Ref<SceneObject>, bool> RotateTarget;  // with the arrow
inline Event<Ref<SceneObject>> RotateTargetNoIcon;
inline Event<bool, bool> ShowHandTutBtn;  // the button, its tutorial hand
inline Event<Ref<SceneObject>> SetHandTutScreenTarget;
inline Event<Ref<SceneObject>> SetHandDirectionTutScreenTarget;

}  // namespace GamePlayEvent

}  // namespace dunholt
