// The keys of all notices. A notice's text is the term "Noti/" + its key.
#pragma once

#include <string>
#include <string_view>

namespace dunholt::NotiScript {

using Key = const char*;

// Term(shelfError) gives "Noti/shelfError". The key must not be null, since a string_view cannot
// be built from a null pointer; an empty key gives just the prefix "Noti/".
inline std::string Term(std::string_view key) { return std::string("Noti/").append(key); }

// Shelves, products and prices.
inline constexpr Key shelfError = "shelfError";
// Only the quoted text reaches Term(). Renaming a constant alone changes nothing on screen, while
// changing its text looks up another term.
inline constexpr Key productError = "productError";
inline constexpr Key moveShelf = "moveShelf";
inline constexpr Key setupPrice = "setupPrice";
// Keys are pointers, so == between two of them compares addresses. To compare what they say, turn
// one into a string_view first.
inline constexpr Key fullShelf = "fullShelf";
inline constexpr Key emptyProductInShelfCompartment = "emptyProductInShelfCompartment";
inline constexpr Key sliderSetPrice = "sliderSetPrice";
inline constexpr Key placeVegetable = "placeVegetable";
inline constexpr Key placeDry = "placeDry";
inline constexpr Key placeFridge = "placeFridge";
inline constexpr Key placeFreezer = "placeFreezer";
inline constexpr Key diffProductWarehouse = "diffProductWarehouse";
// A term of its own beside "fullShelf": neither stands in for the other, and a change to one text
// leaves the other as it was.
inline constexpr Key compartmentFull = "compartmentFull";
inline constexpr Key removeDecorObjBeforeSellShelf = "removeDecorObjBeforeSellShelf";

// Boxes and placing.
inline constexpr Key removeBox = "removeBox";
inline constexpr Key emptyBox = "emptyBox";
inline constexpr Key openBoxToPutInShelf = "openBoxToPutInShelf";
inline constexpr Key openBoxToPutInBox = "openBoxToPutInBox";
inline constexpr Key positionInvalid = "positionInvalid";
// This key begins the next two as well, but terms are whole strings: "Noti/itemReturnedBox" is not
// a fallback for the longer ones, and each needs its own text.
inline constexpr Key itemReturnedBox = "itemReturnedBox";
inline constexpr Key itemReturnedBoxCashierGone = "itemReturnedBoxCashierGone";
inline constexpr Key itemReturnedBoxUpgradesLost = "itemReturnedBoxUpgradesLost";
inline constexpr Key interactBox = "interactBox";

// Money and buying.
inline constexpr Key notEnoughCash = "notEnoughCash";
inline constexpr Key notEnoughMcoin = "notEnoughMcoin";
inline constexpr Key maxUnitPayController = "maxUnitPayController";
inline constexpr Key iCanBuy = "iCanBuy";
inline constexpr Key limitBuyCashRegister = "limitBuyCashRegister";
// The key carries no number: Term() takes nothing but the key, so a level to be named in the text
// has to be filled in after the lookup.
inline constexpr Key notEnoughLevel = "notEnoughLevel";

// The checkout.
inline constexpr Key overpay = "overpay";
inline constexpr Key underpayment = "underpayment";
inline constexpr Key payment = "payment";
inline constexpr Key scanProduct = "scanProduct";
inline constexpr Key enterPayment = "enterPayment";
inline constexpr Key tapToCard = "tapToCard";
inline constexpr Key tapToCash = "tapToCash";
inline constexpr Key haveCashierInCashRegister = "haveCashierInCashRegister";
// The spelling is part of the term. The texts must hold "Noti/canotUseCashRegister" letter for
// letter, so constant and text table can only change together.
inline constexpr Key canotUseCashRegister = "canotUseCashRegister";
inline constexpr Key cannotMoveCashRegisterWhenHaveCustomer =
    "cannotMoveCashRegisterWhenHaveCustomer";
inline constexpr Key cashierWaitingCheckOut = "cashierWaitingCheckOut";
inline constexpr Key cashierTimeEnd = "cashierTimeEnd";

// The store and the day.
inline constexpr Key haveCustomerInStore = "haveCustomerInStore";
inline constexpr Key tapEndDayToOpenStore = "tapEndDayToOpenStore";
inline constexpr Key tapToOpenStore = "tapToOpenStore";
inline constexpr Key tapToCloseStore = "tapToCloseStore";
// Shown by PopupGamePlay::OpenCloseStore each time the store opens, not only at the day's first
// opening; closing shows no notice there.
inline constexpr Key customerComingToBuy = "customerComingToBuy";
// Not a whole key: with the digit 3 added it becomes "customerTxt_3", and Term() makes
// "Noti/customerTxt_3" of that. The digit must be added before the lookup, and the joined string
// must outlive any view of it.
inline constexpr Key customerTxt_ = "customerTxt_";  // followed by a digit from 1 to 4

// The computer, unlocks and services.
inline constexpr Key order = "order";
inline constexpr Key cannotUseComputer = "cannotUseComputer";
inline constexpr Key unlockNewLicense = "unlockNewLicense";
// Spelled as in "unlockSeactionInOrder" below; both terms depend on exactly these letters.
inline constexpr Key unlockNewSeaction = "unlockNewSeaction";
inline constexpr Key unlockNewWarehouse = "unlockNewWarehouse";
inline constexpr Key unlockWarehouseInOrder = "unlockWarehouseInOrder";
inline constexpr Key unlockSeactionInOrder = "unlockSeactionInOrder";
inline constexpr Key unlockGaraToBuyWarehouseShelf = "unlockGaraToBuyWarehouseShelf";
inline constexpr Key unlockCashRegisterServiceToBuyMoreCashRegister =
    "unlockCashRegisterServiceToBuyMoreCashRegister";
inline constexpr Key unlockWarehouseServiceToBuyWarehouse = "unlockWarehouseServiceToBuyWarehouse";
inline constexpr Key unlockCondition = "unlockCondition";
inline constexpr Key unlockDecorService = "unlockDecorService";
inline constexpr Key unlockDecorServiceToBuyShelfDecor = "unlockDecorServiceToBuyShelfDecor";

// Litter.
inline constexpr Key InteractGarbage = "InteractGarbage";
// The capital at the start belongs to the term, unlike in the other keys:
// "Noti/interactGarbageUseBroom" would be a different string.
inline constexpr Key InteractGarbageUseBroom = "InteractGarbageUseBroom";
inline constexpr Key removeGarbage = "removeGarbage";

// Rewards and offers.
inline constexpr Key rewardFail = "rewardFail";
inline constexpr Key claimPreviousOffer = "claimPreviousOffer";
inline constexpr Key getBoxAdReward = "getBoxAdReward";
// The last letters are part of the term too, and differ from the "Reward" that ends the keys
// around it.
inline constexpr Key getVoucherAdRewrad = "getVoucherAdRewrad";
inline constexpr Key getFreeTaxAdReward = "getFreeTaxAdReward";
inline constexpr Key getTipAdReward = "getTipAdReward";
inline constexpr Key getDeliveryAdReward = "getDeliveryAdReward";

// Fishing.
inline constexpr Key notEnoughBait = "notEnoughBait";
inline constexpr Key unlockFishingRodToUse = "unlockFishingRodToUse";
inline constexpr Key goToFishingShopToBuyFishingRodAndBait =
    "goToFishingShopToBuyFishingRodAndBait";
inline constexpr Key startGoldenFishingHour = "startGoldenFishingHour";
inline constexpr Key endGoldenFishingHour = "endGoldenFishingHour";

// The house.
inline constexpr Key notEnoughMaterial = "notEnoughMaterial";
// Written with a small t in "goto", where the fishing shop's key has "goTo". A search for one
// spelling that minds case misses the other.
inline constexpr Key gotoBuildingShopToBuyMatAndFurniture = "gotoBuildingShopToBuyMatAndFurniture";
inline constexpr Key tapToBuyGround = "tapToBuyGround";
inline constexpr Key tapToWorkerToCleanAndBuildHouse = "tapToWorkerToCleanAndBuildHouse";

// Others.
inline constexpr Key comingSoon = "comingSoon";
// Looked up as "Noti/sucessSendMail", so its text has to be filed under this same spelling.
inline constexpr Key sucessSendMail = "sucessSendMail";
inline constexpr Key failedSendMail = "failedSendMail";
inline constexpr Key copyID = "copyID";

}  // namespace dunholt::NotiScript
