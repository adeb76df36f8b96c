// Every dialog that the game can build, in every language, on a small, a usual and a wide screen.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include "building/decor/decor_popups.h"
#include "building/furniture/furniture_popups.h"
#include "building/house/building_house_container.h"
#include "building/house/house_popups.h"
#include "building/house/material_view.h"
#include "building/shop/building_shop.h"
#include "content/kit/kit.h"
#include "customers/checkout/payment_popups.h"
#include "customers/checkout/popup_tip_reward.h"
#include "engine/core/clock.h"
#include "engine/data/json.h"
#include "engine/platform/folders.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/png.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "engine/text/localisation.h"
#include "engine/text/text_layout.h"
#include "engine/ui/controls.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/popups/popup_block_operation.h"
#include "framework/popups/popup_manager.h"
#include "minigames/fishing/fish_records.h"
#include "minigames/fishing/fishing_container.h"
#include "minigames/fishing/fishing_spot.h"
#include "minigames/fishing/golden_time.h"
#include "minigames/fishing/tools_shop.h"
#include "monetisation/ads/popup_ads_break.h"
#include "monetisation/gifts/gift_list.h"
#include "monetisation/membership/popup_reward_membership.h"
#include "monetisation/offers/big_sale.h"
#include "monetisation/offers/popup_surprise_offer.h"
#include "monetisation/offers/surprise_offer.h"
#include "monetisation/packs/entitlements.h"
#include "monetisation/packs/iap_manager.h"
#include "monetisation/packs/item_pack.h"
#include "monetisation/packs/pack_grant_processor.h"
#include "monetisation/rewards/bonus_popups.h"
#include "monetisation/seven_day/popup_7day.h"
#include "monetisation/startup/popup_startup.h"
#include "player/day/day_summary.h"
#include "player/hud/notices.h"
#include "player/hud/popup_game_play.h"
#include "player/menu/language.h"
#include "player/menu/popup_setting.h"
#include "player/menu/popup_story.h"
#include "player/menu/side_menu.h"
#include "player/tutorial/tutorial_pointers.h"
#include "shell/config/item_utils.h"
#include "shell/config/product_container.h"
#include "shell/feedback/popup_rate_game.h"
#include "shell/feedback/popup_support.h"
#include "shell/feedback/popup_survey.h"
#include "shell/gift_codes/popup_code_redeemer.h"
#include "shell/level_up/popup_level_up.h"
#include "shell/online/authentication_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"
#include "shell/save/save_notices.h"
#include "shell/startup/game_play.h"
#include "staff/ambience/speaker.h"
#include "staff/cleaner/cleaner_manager.h"
#include "staff/hiring/cashier.h"
#include "staff/hiring/popup_hire_cashier.h"
#include "staff/security/popup_hire_security.h"
#include "staff/stocker/shelf_shocker.h"
#include "stock/boxes/box_popups.h"
#include "stock/management/popup_manager_product.h"
#include "stock/management/product_chooser.h"
#include "stock/products/popup_set_price.h"
#include "stock/shelves/shelf.h"
#include "stock/shelves/shelf_popups.h"
#include "stock/shop/license_shop.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/service_shop.h"
#include "stock/shop/shop_type.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

constexpr std::string_view kDialogs = "Popups/";

// Gives the entries in file order without their terms. Tags are taken out so that the texts
// compare as plain words with what a widget reads.
std::vector<std::string> TextsOf(std::string_view language) {
  const Json json = LoadDataJson(fmt::format("text/{}.json", language));
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < json.Size(); ++i) texts.push_back(WithoutTags(json[i].AsText()));
  return texts;
}

// Of the records, the one whose name is longest in the language shown.
template <class Stat>
const Stat& Longest(const std::vector<Stat>& stats, auto termOf) {
  // The choice depends on the language at the time of the call. The stagings call this while
  // showing, so each language brings its own longest name. Of equally long names the first wins.
  // The list must not be empty, since the result of max_element is dereferenced, and the reference
  // returned points into the caller's list.
  return *std::ranges::max_element(
      stats, {}, [&](const Stat& stat) { return Localisation::Translate(termOf(stat)).size(); });
}

const ProductStat& LongestProduct(const ProductContainer& goods) {
  return Longest(goods.productContainer, [](const ProductStat& product) {
    return "Goods/" + ItemUtils::GetFormattedProductName(product.productName);
  });
}

template <class T>
Ref<T> First() {
  // Looks in the running scene, so it is called from inside a staging's show, not while the table
  // of stagings is built.
  return Scenes::Root().GetInChildren<T>();
}

// How a dialog comes up in play, with the state that fills it. Where a dialog has none here, the
// test builds it by name and shows it as it is.
struct Staging {
  // Both run once for each language, so a show has to work again after its own dismiss.
  std::function<void()> show;
  std::function<void()> dismiss;
};

template <class P>
Staging Plain() {
  return {[] { P::Show(); }, [] { P::Dismiss(); }};
}

template <class P>
Staging With(std::function<void()> show) {
  // Differs from Plain in that the caller supplies show, for dialogs that need arguments; closing
  // still goes through P::Dismiss.
  return {std::move(show), [] { P::Dismiss(); }};
}

const Ref<PopupSurpriseOffer> SurpriseOffer() {
  SceneObject& hud = PopupGamePlay::Instance()->Object();
  // Show and dismiss each call this function, and the search makes them meet the same object. It
  // includes inactive objects because a spawned offer is put through Off; a search of active ones
  // alone could spawn a second copy.
  if (const auto shown = hud.GetInChildren<PopupSurpriseOffer>(Inactive::Include)) return shown;
  return Templates::Spawn(PopupSurpriseOffer::kTemplate, hud, &SceneObject::Off)
      .Get<PopupSurpriseOffer>();
}

// The keys are template names without the "Popups/" prefix. The test pairs them with the templates
// it finds and fails on a key that matches none, so renaming a template means renaming its key
// here. A dialog without an entry is still tested, through ByName.
std::map<std::string, Staging> Stagings() {
  using enum EntitlementType;
  // The lambdas below capture these references and run after this function has returned. They
  // therefore refer to the containers behind Shipped(), not to anything local; a copy held by
  // value here would be gone by then.
  const ProductContainer& goods = ProductContainer::Shipped();
  const BuildingHouseContainer& house = BuildingHouseContainer::Shipped();
  const FishingContainer& fishing = FishingContainer::Shipped();
  return {
      {"PopupAdsBreak", With<PopupAdsBreak>([] { PopupAdsBreak::Show(3); })},
      {"PopupBlockOperation", With<PopupBlockOperation>([] { PopupBlockOperation::Show(60, {}); })},
      {"PopupBigSales", With<PopupBigSales>([] { PopupBigSales::Show(true); })},
      {"PopupBoxDecorInforView", With<PopupBoxDecorInforView>([&goods] {
         PopupBoxDecorInforView::Show(Longest(goods.decorContainer, [](auto& decor) {
                                        return "Decor/" + decor.nameDecor;
                                      }).id);
       })},
      {"PopupBoxHouseFurnitureView", With<PopupBoxHouseFurnitureView>([&house] {
         PopupBoxHouseFurnitureView::Show(Longest(house.houseFurnitures, [](auto& furniture) {
                                            return "House Furniture/" + furniture.nameFurniture;
                                          }).id);
       })},
      {"PopupBoxProductInforView", With<PopupBoxProductInforView>([&goods] {
         const ProductStat& product = LongestProduct(goods);
         PopupBoxProductInforView::Show(product.productName, std::to_string(product.quantityPerBox),
                                        EnumName(product.shelfType));
       })},
      {"PopupBoxProductView", With<PopupBoxProductView>([&goods] {
         const ProductStat& product = LongestProduct(goods);
         PopupBoxProductView::Show(product.productName, std::to_string(product.quantityPerBox));
       })},
      {"PopupBoxShelfInforView", With<PopupBoxShelfInforView>([] {
         PopupBoxShelfInforView::Show(EnumName(ShelfSize::Big), EnumName(TypeContain::Fridge));
       })},
      {"PopupBuildingShop",
       With<PopupBuildingShop>([] { PopupBuildingShop::Show(BuildingShopType::Material); })},
      {"PopupCheckBoxEmpty", With<PopupCheckBoxEmpty>([] { PopupCheckBoxEmpty::Show(1, {}); })},
      {"PopupFishingRodStateView",
       With<PopupFishingRodStateView>([] { PopupFishingRodStateView::Show(1); })},
      {"PopupForceNotification", With<PopupForceNotification>([] {
         PopupForceNotification::Show("tapToWorkerToCleanAndBuildHouse");
       })},
      {"PopupHireCashier", With<PopupHireCashier>([] {
         PopupHireCashier::Show(CashierManager::Instance()->Stat(1), "Maximiliana", 1);
       })},
      {"PopupInforFish", With<PopupInforFish>([&fishing] {
         PopupInforFish::Show(
             Longest(fishing.fishContainer, [](auto& fish) { return "Fishing/" + fish.fishName; }));
       })},
      {"PopupLoadDataServer",
       {[] {
          // A cloud copy of this game, a long way further on.
          Json cloud = DataManager::Instance()->Data().Document();
          // The values stand against level 100 and money 98765432 from Start, so the two games on
          // the dialog differ and both show long numbers.
          cloud.SetAtPointer("/userPrefs/level", Json(250));
          cloud.SetAtPointer("/userPrefs/money", Json(123456789));
          AuthenticationManager::Instance()->dataServer = cloud.Dump();
          PopupLoadDataServer::Show();
        },
        [] {
          // Any other way out loads the cloud copy.
          PopupLoadDataServer::Instance()->currentDataButton->onClick.Raise();
        }}},
      {"PopupSaveDamaged", With<PopupSaveDamaged>([] {
         // The path is built just to be displayed, and as a long one it tests the wrapping.
         // Nothing here creates the file.
         PopupSaveDamaged::Show(
             {SaveDamage::Used::NewGame, (Folders::Profile() / "prefs.db.damaged-12").string()},
             true);
       })},
      {"PopupSaveTrouble",
       With<PopupSaveTrouble>([] { PopupSaveTrouble::Show(DiskTrouble::ReadOnly); })},
      {"PopupNotification", With<PopupNotification>([] {
         PopupNotification::Show("cannotMoveCashRegisterWhenHaveCustomer", 60);
       })},
      {"PopupPaymentCash", Plain<PopupPaymentCash>()},
      {"PopupPaymentCreditCard", Plain<PopupPaymentCreditCard>()},
      {"PopupReward", With<PopupReward>([] { PopupReward::Show(XPRewardType::Human); })},
      {"PopupRewardFishing", With<PopupRewardFishing>([&fishing] {
         PopupRewardFishing::Show(Longest(fishing.fishContainer, [](auto& fish) {
                                    return "Fishing/" + fish.fishName;
                                  }).id);
       })},
      {"PopupRewardIAP", With<PopupRewardIAP>([] {
         PopupRewardIAP::Show({cashier, free_tax, freedelivery, noads_01, staff, security});
       })},
      {"PopupRewardMembership",
       With<PopupRewardMembership>([] { PopupRewardMembership::Show(1); })},
      {"PopupSellDecor", With<PopupSellDecor>([&goods] {
         PopupSellDecor::Show(
             Longest(goods.decorContainer, [](auto& decor) { return "Decor/" + decor.nameDecor; }));
       })},
      {"PopupSellHouseFurniture", With<PopupSellHouseFurniture>([&house] {
         PopupSellHouseFurniture::Show(Longest(house.houseFurnitures, [](auto& furniture) {
           return "House Furniture/" + furniture.nameFurniture;
         }));
       })},
      {"PopupSellShelf", With<PopupSellShelf>([] {
         PopupSellShelf::Show(TypeContain::Fruit_Shelf, ShelfSize::Big, 16000);
       })},
      {"PopupSetPrice", With<PopupSetPrice>([] { PopupSetPrice::Show(1, 0.5f); })},
      {"PopupShop", With<PopupShop>([] { PopupShop::Show(ShopType::Product); })},
      {"PopupSpeaker",
       With<PopupHireSpeaker>([] { PopupHireSpeaker::Show(*First<MusicDance>()); })},
      {"PopupStorageProductView",
       With<PopupStorageProductView>([] { PopupStorageProductView::Show(TypeContain::Fridge); })},
      {"PopupSurpriseOffer",
       {[] {
          auto offer = std::make_shared<SurpriseOfferData>();
          offer->Key = "harbour";
          // With a start one day ago and an end 30 hours ahead, the offer is running now and has
          // more than a day left to count down.
          offer->StartTime = Clock::UtcNow().AddDays(-1);
          offer->EndTime = Clock::UtcNow().AddHours(30);
          // All ten entries hold the same title, so whichever one a language picks is the text
          // that Names() exempts from the check for untranslated words.
          offer->Localizations.assign(10, "Harbour festival");
          offer->ItemValues = {
              {"cash", 25000}, {"mcoin", 900}, {"ticket", 99}, {"box", 12}, {"bait", 40}};
          SurpriseOffer()->Show(offer, ActionIAP::click);
        },
        [] { SurpriseOffer()->Close(); }}},
      {"PopupTutorialDetail", With<PopupTutorialDetail>([] { PopupTutorialDetail::Show(1); })},
      {"PopupUnlockLicense", With<PopupUnlockLicense>([&goods] {
         PopupUnlockLicense::Show(goods.licenseContainer.back());
       })},
      {"PopupUnlockNewLicense",
       With<PopupUnlockNewLicense>([] { PopupUnlockNewLicense::Show(1); })},
      {"PopupUnlockServices",
       With<PopupUnlockServices>([] { PopupUnlockServices::Show(ServiceId::kWarehouse); })},
      {"PopupUpgradeShelf",
       With<PopupUpgradeShelf>([] { PopupUpgradeShelf::Show(*First<Shelf>()); })},
  };
}

// What stays as it is in every language: people's and places' names, the offer's remote title and
// what each language calls itself.
std::set<std::string> Names() {
  // The first and last of these are typed into the stagings of PopupHireCashier and
  // PopupSurpriseOffer. Change them in both places, or the dialogs are reported as untranslated.
  std::set<std::string> names{"Maximiliana", "DUNHOLT", "Harbour festival"};
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    names.emplace(language.text);
  }
  // The tackle rows, the catch card and the records name these as the tables do.
  const FishingContainer& fishing = FishingContainer::Shipped();
  for (const BaitStat& bait : fishing.baitContainer) names.insert(bait.baitName);
  for (const FishingRodStat& rod : fishing.fishingRodContainer) names.insert(rod.fishingRodName);
  for (const FishStat& fish : fishing.fishContainer) names.insert(fish.fishName);
  return names;
}

// A text without its numbers and parameters, so that "Level 2" has the shape of "Level {NUMBER}".
std::string ShapeOf(const std::string& text) {
  // A match is either a whole {PARAMETER} or a digit with the digits and separators after it, so
  // "1,204.50" and "12/30" each become a single "#". "Level 2" and "Level {NUMBER}" both end as
  // "Level #".
  static const std::regex filled(R"(\{[^}]*\}|[0-9][0-9/.,:]*)");
  return std::regex_replace(text, filled, "#");
}

// The house stage's level and rank lines read so in every language.
const std::set<std::string> kSameInEveryLanguage{"Level Require #", "Rank Point #"};

// Shown with each dialog rather than as one.
const std::set<std::string> kAlwaysThere{"MaskClose", "PopupGamePlay"};

// Any dialog, by the name of its template, as the popup manager would make it.
Staging ByName(const std::string& name) {
  // The name is captured by value because the test passes a string local to its loop, which is
  // gone when these run.
  return {[name] { BasePopup::ShowByName(name); },
          [name] { PopupManager::Instance()->CreatePopup(name).Get<BasePopup>()->Hide(); }};
}

// The test calls Start itself before anything else, since the stagings reach for managers, shelves
// and the HUD of a running game. The static helpers hold no state between dialogs.
class DialogsTest : public GameTest {
 protected:
  void Start() {
    // All the values are set before the launch further down, so the game starts from them. Large
    // amounts give long numbers, which are the hardest to fit into a label.
    Play(
        "load tests/saves/boxes_at_the_door.json\n"
        "set /userPrefs/level 100\nset /userPrefs/money 98765432\n"
        "set /userPrefs/mcoin 99999\nset /userPrefs/ticket 9999\n"
        "set /houseBuildingPrefs/currentStage 3\n"
        // Else an advertisement comes now and then, over whatever dialog is open.
        "set /userPrefs/isBuyRemoveAds 1\nset /packPrefs/buyMonthSub true\n"
        R"(set /dayGameplayPrefs {"day": 365, "isEndDay": true, "timeInGameplay": 780, "income": 98765})");
    // Every licence, and every fish caught once and a record for half of them.
    std::vector<std::string> licences(30, "true"), catches;
    // Entry i describes the fish at index i: fish 0 weighs 5 and is a record, fish 1 weighs 16 and
    // is not, fish 2 weighs 27 and is again. Doubled braces in the format string come out as
    // single ones, which makes each entry a JSON object.
    for (std::size_t fish = 0; fish < FishingContainer::Shipped().fishContainer.size(); ++fish) {
      catches.push_back(fmt::format(R"({{"bite": true, "weight": {}, "size": 99, "isRecord": {}}})",
                                    5 + 11 * fish, fish % 2 == 0));
    }
    // The entries are already JSON text, so joining them with commas inside brackets makes the two
    // lists.
    Play(fmt::format("set /licensePrefs/listUnlock [{}]\nset /fishingPrefs/fishRecord [{}]",
                     fmt::join(licences, ","), fmt::join(catches, ",")));
    // A member is greeted with the day's reward first.
    Play("launch Gameplay\nuntil PopupRewardMembership/Claim\ntap PopupRewardMembership/Claim");
    Play("until Menu\nwait 0.3");
  }

  // What is still open but the HUD, such as what a closing brought on.
  static void CloseEveryDialog() {
    // The HUD is a BasePopup too and has to be passed over: SurpriseOffer and FaultsOnScreen both
    // start from it, and the next dialog is shown above it.
    for (const Ref<BasePopup>& open : Scenes::Root().GetAllInChildren<BasePopup>()) {
      if (!open->Get<PopupGamePlay>()) open->Hide();
    }
  }

  // SelectLanguage takes a position in setLanguages, not a code. An unknown code gives the size of
  // the list, one past the last position.
  static int IndexOf(std::string_view code) {
    const auto& offered = LanguageManager::setLanguages;
    return static_cast<int>(std::ranges::find(offered, code, &ItemSelectLanguage::code) -
                            offered.begin());
  }

  // Set DUNHOLT_PICTURES to a folder to look at the screens.
  static void Photograph(const std::string& name) {
    // Without the variable this returns before anything is drawn, so an ordinary run spends no
    // time on rendering pictures.
    const char* folder = std::getenv("DUNHOLT_PICTURES");
    if (!folder) return;
    // The context has to be in place before Screenshot draws.
    UseOffscreenContext();
    WritePng(Renderer::Screenshot(), std::filesystem::path(folder) / (name + ".png"));
  }
};

// What the player could not read or reach on this screen.
std::vector<std::string> FaultsOnScreen(int width, int height) {
  // The search starts at the parent of the HUD, so it takes in the HUD's siblings as well as the
  // HUD. The checks below add to what it finds.
  std::vector<std::string> faults = Ui::FindFaults(*PopupGamePlay::Instance()->Object().Parent());
  // Matches a placeholder such as {NUMBER} that reached the screen as it stands. Braces that are
  // empty or hold a space do not count.
  static const std::regex unfilled(R"(\{[A-Za-z_0-9]+\})");
  // Pixels for one unit of the 1280 by 720 layout, by whichever side is tighter: 1024x768 gives
  // min(0.8, 1.07) = 0.8, and 2400x1080 gives min(1.875, 1.5) = 1.5.
  const float unit = std::min(width / 1280.f, height / 720.f);
  const Vec2 screen = Screen::Size();
  for (const Ui::VisibleWidget& each : Ui::VisibleWidgets()) {
    const Ref<Text> text = each.widget->Get<Text>();
    // A text with an empty term has nothing to look up and is passed over; the test's comparison
    // between languages covers its words.
    if (text && !text->GetTerm().empty() && !Localisation::Has(text->GetTerm())) {
      faults.push_back(fmt::format("{} has no term {}", each.path, text->GetTerm()));
    }
    if (std::regex_search(each.text, unfilled)) {
      faults.push_back(fmt::format("{} has an unfilled parameter: \"{}\"", each.path, each.text));
    }
    const Ref<Button> button = each.widget->Get<Button>();
    // This has to stay below the two text checks. What follows concerns buttons that can be
    // pressed, while the words on a disabled button must still be right.
    if (!button || !button->IsInteractable()) continue;
    const Rect whole = each.widget->WorldRect();
    // What a list holds is scrolled to.
    const bool scrolled = each.widget->Object().GetInParents<ScrollView>() != nullptr;
    // One pixel of overhang is allowed on each side, so that rounding at an edge is not reported.
    const bool inside = glm::all(glm::greaterThanEqual(whole.min, Vec2(-1))) &&
                        glm::all(glm::lessThanEqual(whole.max, screen + 1.f));
    if (!inside && !scrolled) {
      faults.push_back(each.path + " is off the screen");
    }
    // Brings pixels back to layout units, so one limit serves every screen: a button 64 pixels
    // wide at 1024x768 is 64 / 0.8 = 80 units.
    const Vec2 size = whole.Size() / unit;
    // The smaller side decides, so a long, flat button can fail too. The 0.1 absorbs rounding in
    // the division.
    if (each.tappable && std::min(size.x, size.y) < kit::theme::kSmallestTarget - 0.1f) {
      faults.push_back(fmt::format("{} is too small to tap: {}x{}", each.path, size.x, size.y));
    }
  }
  return faults;
}

TEST_F(DialogsTest, EveryDialogFitsInEveryLanguageOnEveryScreen) {
  Start();
  std::map<std::string, Staging> stagings = Stagings();
  std::vector<std::pair<std::string, Staging>> dialogs;
  for (const std::string& path : Templates::Paths(kDialogs)) {
    // Drops the prefix, so "Popups/PopupShop" becomes "PopupShop", the form used by the stagings
    // and by ShowByName.
    const std::string name = path.substr(kDialogs.size());
    if (kAlwaysThere.contains(name)) continue;
    // extract takes the entry out of the map and gives an empty handle when there is none. That
    // gives each dialog its staging or the plain way by name, and leaves in the map just the
    // entries that no template claimed.
    const auto staged = stagings.extract(name);
    dialogs.emplace_back(name, staged ? std::move(staged.mapped()) : ByName(name));
  }
  // A leftover is a misspelt key or a dialog that has been renamed. Unreported, its staging would
  // quietly stop being used.
  for (const auto& [name, staging] : stagings) ADD_FAILURE() << "No dialog is called " << name;
  // Guards against a search that finds few templates or none, with which the loops below would
  // pass without testing much.
  EXPECT_GT(dialogs.size(), 70u);

  // What each language says (also as shapes), and what the others say and it never does.
  std::map<std::string_view, std::set<std::string>> own, shapes, foreign;
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    for (const std::string& text : TextsOf(language.code)) {
      own[language.code].insert(text);
      shapes[language.code].insert(ShapeOf(text));
    }
  }
  const std::set<std::string> names = Names();
  // A text counts as foreign to a language if another one has it and this one does not. A word
  // that both share, such as "Menu" in two tables, is foreign to neither.
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    for (const auto& [other, texts] : own) {
      for (const std::string& text : texts) {
        if (!own[language.code].contains(text)) foreign[language.code].insert(text);
      }
    }
  }
  // English first: a widget that reads the same words in another language, which that language
  // never says, shows a name from a table that has no translation.
  std::vector<ItemSelectLanguage> languages(LanguageManager::setLanguages.begin(),
                                            LanguageManager::setLanguages.end());
  // The English pass fills englishAt, which the other passes read. In another order the lookups
  // would find empty strings and the comparison would pass unnoticed. The rest keep their order.
  std::ranges::stable_partition(languages, [](const ItemSelectLanguage& language) {
    return language.code == Localisation::kEnglish;
  });
  // Maps a widget's path to its English words. Widgets of the HUD are met again with each dialog,
  // and the last reading stands.
  std::map<std::string, std::string> englishAt;
  // Three Latin letters in a row make a word here, so prices, counts and short marks such as "x2"
  // may be the same in two languages.
  static const std::regex words("[A-Za-z]{3,}");
  for (const ItemSelectLanguage& language : languages) {
    // The result is not used. The call comes first so that the manager is there when
    // SelectLanguage is raised.
    LanguageManager::Instance();
    GameEvent::SelectLanguage.Raise(IndexOf(language.code));
    // Stops the whole test, because each check below compares against the tables of this language
    // and would mislead in another.
    ASSERT_EQ(Localisation::Language(), language.code);
    for (const auto& [name, staging] : dialogs) {
      SCOPED_TRACE(fmt::format("{} in {}", name, language.name));
      try {
        // An exception is recorded as a failure of this dialog alone, so one that cannot open does
        // not hide the results of those after it.
        staging.show();
      } catch (const std::exception& error) {
        ADD_FAILURE() << "It could not be shown: " << error.what();
        continue;
      }
      // The order matters at its end: the picture and the checks after this loop are made at
      // 1280x720, the size left by the last round.
      for (const auto& [width, height] : {std::pair{1024, 768}, {2400, 1080}, {1280, 720}}) {
        Screen::Resize(width, height);
        // Lets the new layout and any opening movement settle before positions and sizes are
        // measured.
        StepSeconds(0.6);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // all the faults at once.
        EXPECT_EQ(FaultsOnScreen(width, height), std::vector<std::string>())
            << width << "x" << height;
        if (width == 1280) Photograph(fmt::format("{}_{}", name, language.code));
      }
      // It is on top: seen, and any of its buttons within reach.
      int seen = 0, buttons = 0, tappable = 0;
      for (const Ui::VisibleWidget& each : Ui::VisibleWidgets()) {
        // Applies to whatever is visible, the HUD included. It catches a text taken whole from
        // another language's table.
        EXPECT_FALSE(foreign[language.code].contains(each.text) && !names.contains(each.text))
            << each.path << " reads \"" << each.text << "\"";
        if (language.code == Localisation::kEnglish) {
          // Catches what the check above cannot: words in no table at all. In another language a
          // widget fails if it reads exactly as in English, contains a word, and neither its shape
          // nor its name is known. "Level 12" passes where that language has "Level {NUMBER}",
          // since both have the shape "Level #".
          englishAt[each.path] = each.text;
        } else if (englishAt[each.path] == each.text && std::regex_search(each.text, words) &&
                   !shapes[language.code].contains(ShapeOf(each.text)) &&
                   !kSameInEveryLanguage.contains(ShapeOf(each.text)) &&
                   !names.contains(each.text)) {
          ADD_FAILURE() << each.path << " still reads \"" << each.text << "\"";
        }
        // From here on only the dialog's own widgets count. The slashes keep "PopupReward" from
        // matching "PopupRewardIAP", and the one added at the end lets the dialog's root match, as
        // its path stops at the name.
        if ((each.path + "/").find("/" + name + "/") == std::string::npos) continue;
        ++seen;
        if (!each.widget->Get<Button>()) continue;
        ++buttons;
        // Adds one for a button that a finger would reach and nothing for one that is covered.
        tappable += each.tappable;
      }
      EXPECT_GT(seen, 0) << "nothing of it is on the screen";
      // A dialog without buttons passes. With buttons, a single reachable one is enough, since
      // some may rightly be disabled or scrolled out of view.
      EXPECT_TRUE(buttons == 0 || tappable > 0) << "none of its buttons can be reached";
      staging.dismiss();
      // What a closing brings on, such as the morning's question after the summary, goes too.
      StepSeconds(0.8);
      // Comes after the wait, when dialogs set off by the closing have had time to open and can be
      // closed as well.
      CloseEveryDialog();
      // Gives the hiding time to finish, so that remains of this dialog are not among the visible
      // widgets of the next.
      StepSeconds(0.4);
    }
  }
}

}  // namespace
}  // namespace dunholt
