// The hub for events of the interface, the currencies, the shops and the tutorial.
#pragma once

#include <vector>

#include "engine/core/event.h"

namespace dunholt {

class Box;
class SceneObject;
struct ItemCart;
enum class PackType;
enum class TypeContain;

namespace GameEvent {

// Settings and screens.
inline Event<int> SelectLanguage;  // index of the language
inline Event<float> ChangeMusic;   // volume, 0..1
inline Event<float> ChangeSound;   // volume, 0..1
inline Event<float> ChangeSensitivity;
inline Event<> IsTest;             // the debug overlays turn on
inline Event<int> ShowPopUp;       // step of the look counter, +1 or -1
inline Event<bool> SetLook;        // looking is allowed
inline Event<bool> ControlPlayer;  // the joystick is pressed

// Currencies: the amount, and where the icons fly from (may be empty).
inline Event<float, Ref<SceneObject>> ClaimCash;
inline Event<float, Ref<SceneObject>> ClaimMCoin;
inline Event<float, Ref<SceneObject>> ClaimTicket;
inline Event<int, Ref<SceneObject>> ClaimXP;  // seven-day experience
inline Event<float> SpendMoney;
inline Event<float> SpendMCoin;
inline Event<float, Ref<SceneObject>> SpendTicket;

// Shops.
inline Event<int, int> ChangeTabTypeShop;  // type tab, upper tab
inline Event<int> ChangeTabUpperShop;
inline Event<const ItemCart&> AddCart;
inline Event<int, int> RemoveCart;  // productId and itemCartID: goods and decorations share ids
inline Event<> UpdateCart;
inline Event<const std::vector<ItemCart>&> BuyItem;  // the lines of the rows that were paid
inline Event<> ShowNotiShop;                         // badges check again

// Stock.
inline Event<int> SetPrice;  // product id
inline Event<TypeContain> SelectTypeOnManageProduct;
inline Event<int> ChangeTab;                 // of the product-management dialog
inline Event<Box&> DeleteBox;                // the stocker threw it away
inline Event<Box&, int, int> LoadInStorage;  // box, rack id, row
inline Event<> FillAll;

// The day and the checkout.
inline Event<> EndDayMarket;  // the last customer left after closing time
inline Event<> OutCheckOut;
inline Event<> ClaimTipReward;
inline Event<> ReceiveTip;

// Packs and timed events.
inline Event<PackType> BuyPack;
inline Event<> BuyPackDelivery;
inline Event<> ClaimStartup;
inline Event<int> ChangeDailyMission;  // index of the day

// The tutorial and the house.
inline Event<> CompleteTut;  // a step is done; hints and locks check again
inline Event<bool> HighlightTutorial;
inline Event<bool> PanelHandTutorial;
inline Event<bool> TutWithEndDay;
inline Event<> CompleteCutSceneBuildingHouse;

}  // namespace GameEvent

}  // namespace dunholt
