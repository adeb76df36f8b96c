#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include "building/exterior/roof_color_shop.h"
#include "building/house/house_popups.h"
#include "building/house/material_view.h"
#include "building/shop/building_shop.h"
#include "content/kit/kit.h"
#include "customers/checkout/popup_tip_reward.h"
#include "engine/data/json.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/png.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/text/localisation.h"
#include "engine/text/text_layout.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "minigames/fishing/fish_records.h"
#include "minigames/fishing/fishing_spot.h"
#include "minigames/fishing/golden_time.h"
#include "minigames/fishing/tools_shop.h"
#include "monetisation/membership/popup_reward_membership.h"
#include "monetisation/offers/big_sale.h"
#include "monetisation/offers/surprise_offer.h"
#include "monetisation/packs/item_pack.h"
#include "monetisation/rewards/bonus_popups.h"
#include "monetisation/startup/popup_startup.h"
#include "player/day/day_summary.h"
#include "player/hud/popup_game_play.h"
#include "player/menu/language.h"
#include "player/menu/popup_setting.h"
#include "player/menu/popup_story.h"
#include "player/menu/side_menu.h"
#include "shell/config/item_utils.h"
#include "shell/config/product_container.h"
#include "shell/feedback/popup_rate_game.h"
#include "shell/feedback/popup_support.h"
#include "shell/feedback/popup_survey.h"
#include "shell/gift_codes/popup_code_redeemer.h"
#include "shell/level_up/popup_level_up.h"
#include "shell/startup/game_play.h"
#include "staff/cleaner/cleaner_manager.h"
#include "staff/hiring/popup_hire_cashier.h"
#include "staff/security/popup_hire_security.h"
#include "staff/stocker/shelf_shocker.h"
#include "stock/management/popup_manager_product.h"
#include "stock/management/product_chooser.h"
#include "stock/products/popup_set_price.h"
#include "stock/shelves/shelf_popups.h"
#include "stock/shop/license_shop.h"
#include "stock/shop/popup_shop.h"
#include "stock/shop/service_shop.h"
#include "stock/shop/shop_type.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using Terms = std::map<std::string, std::string>;

Terms TermsOf(std::string_view language) {
  const Json json = LoadDataJson(fmt::format("text/{}.json", language));
  Terms terms;
  for (std::size_t i = 0; i < json.Size(); ++i) terms[json.Keys()[i]] = json[i].AsText();
  return terms;
}

// What a translation must carry over unchanged: parameters, tags and line breaks.
std::multiset<std::string> FixedPartsOf(const std::string& text) {
  static const std::regex fixed(R"(\{[^}]*\}|<[^>]*>|\n)");
  std::multiset<std::string> parts;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), fixed);
       it != std::sregex_iterator(); ++it) {
    parts.insert(it->str());
  }
  return parts;
}

TEST(Languages, EachOfTheTenHasEveryTermAndKeepsItsParameters) {
  const Terms english = TermsOf(Localisation::kEnglish);
  EXPECT_EQ(Localisation::Languages().size(), LanguageManager::setLanguages.size());
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    ASSERT_TRUE(language.HasTexts()) << language.name;
    const Terms terms = TermsOf(language.code);
    for (const auto& [term, text] : english) {
      const auto found = terms.find(term);
      if (found == terms.end()) {
        ADD_FAILURE() << language.name << " lacks \"" << term << "\"";
        continue;
      }
      EXPECT_FALSE(found->second.empty()) << language.name << ": " << term;
      EXPECT_EQ(FixedPartsOf(found->second), FixedPartsOf(text))
          << language.name << ": " << term << " = " << found->second;
    }
    for (const auto& [term, text] : terms) {
      EXPECT_TRUE(english.contains(term)) << language.name << " has a stray \"" << term << "\"";
    }
  }
}

struct Dialog {
  std::string name;
  std::function<void()> show, dismiss;
};

template <class Shown>
Dialog Of(std::string name) {
  return {std::move(name), [] { Shown::Show(); }, [] { Shown::Dismiss(); }};
}

TEST(Languages, EveryProductAndFixtureHasANameToTranslate) {
  const ProductContainer& tables = ProductContainer::Shipped();
  for (const ProductStat& product : tables.productContainer) {
    const std::string name = ItemUtils::GetFormattedProductName(product.productName);
    EXPECT_TRUE(Localisation::Has("Goods/" + name)) << name;
  }
  for (const ShelfStat& shelf : tables.shelfContainer) {
    const std::string name = ItemUtils::GetFormattedShelfName(shelf.shelfName);
    EXPECT_TRUE(Localisation::Has("Goods/" + name)) << name;
  }
}

class LanguageTest : public GameTest {
 protected:
  void Start(const std::string& edits = "") {
    Play("load tests/saves/boxes_at_the_door.json\n" + edits);
    Play("launch Gameplay\nuntil Menu\nwait 0.3");
  }

  static int IndexOf(std::string_view code) {
    const auto& offered = LanguageManager::setLanguages;
    return static_cast<int>(std::ranges::find(offered, code, &ItemSelectLanguage::code) -
                            offered.begin());
  }

  // Set DUNHOLT_PICTURES to a folder to look at the screens.
  void Photograph(const std::string& name) {
    const char* folder = std::getenv("DUNHOLT_PICTURES");
    if (!folder) return;
    UseOffscreenContext();
    WritePng(Renderer::Screenshot(), std::filesystem::path(folder) / (name + ".png"));
  }
};

TEST_F(LanguageTest, ARowSwitchesEveryTextOnTheScreenAtOnce) {
  Start();
  PopupFunctionExtend::Show();
  PopupSetting::Show();
  PopupLanguage::Show();
  StepSeconds(0.5);
  const Terms english = TermsOf(Localisation::kEnglish);
  const Terms french = TermsOf("fr");
  std::map<std::string, std::string> englishOnly;
  for (const auto& [term, text] : english) {
    if (french.at(term) != text) englishOnly[WithoutTags(text)] = term;
  }

  // The labels are what each language calls itself, and a row can be given another.
  const Ref<LanguageItem> row =
      PopupLanguage::Instance()->Object().Find("French")->Get<LanguageItem>();
  EXPECT_EQ(row->nameCountry->GetText(), "Français");
  row->SetNameCountry("Français (France)");
  EXPECT_EQ(row->nameCountry->GetText(), "Français (France)");
  row->SetNameCountry("Français");

  Play("tap PopupLanguage/French\nwait 0.1");
  EXPECT_EQ(Localisation::Language(), "fr");
  EXPECT_EQ(LanguageManager::Instance()->currentLanguage, "French");
  int seen = 0;
  for (const Ui::VisibleWidget& each : Ui::VisibleWidgets()) {
    if (each.text.empty()) continue;
    ++seen;
    const auto stale = englishOnly.find(each.text);
    EXPECT_EQ(stale, englishOnly.end()) << each.path << " still reads \"" << each.text << "\"";
  }
  EXPECT_GT(seen, 20);
  EXPECT_EQ(Preferences().GetInt("Language"), IndexOf("fr"));

  // Kept for the next launch.
  Play("tap Confirm\nwait 0.5");
  Quit();
  Play("launch Gameplay\nuntil Menu\nwait 0.3");
  EXPECT_EQ(Localisation::Language(), "fr");
  EXPECT_EQ(LanguageManager::GetIdLanguage(), IndexOf("fr"));
}

TEST_F(LanguageTest, NamesFromTablesFollowTheLanguageAndStandWhereNoneHasThem) {
  Start();
  SceneObject& holder = PopupGamePlay::Instance()->Object().BuildChild(
      "Names", [](SceneObject& object) { kit::Label().BuildOn(object); });
  Text& name = *holder.GetAllInChildren<Text>().at(0);
  name.SetTerm("Goods/Red Apple", "Red Apple");
  EXPECT_EQ(name.GetText(), "Red Apple");
  Localisation::SetLanguage("ja");
  EXPECT_EQ(name.GetText(), "赤リンゴ");
  // Unknown everywhere: no error, and it stays through a change.
  name.SetTerm("Goods/Moon Cheese", "Moon Cheese");
  EXPECT_EQ(name.GetText(), "Moon Cheese");
  Localisation::SetLanguage("fr");
  EXPECT_EQ(name.GetText(), "Moon Cheese");
  name.SetTerm("HUD/Shop");
  EXPECT_EQ(name.GetText(), "Boutique");
}

TEST_F(LanguageTest, ARemoteTitleIsPickedByTheOrderOfTheLanguages) {
  Start();
  SurpriseOfferData offer;
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    offer.Localizations.emplace_back(language.name);
  }
  Localisation::SetLanguage("ja");
  EXPECT_EQ(offer.GetTitle(), "Japanese");
  Localisation::SetLanguage("vi");
  EXPECT_EQ(offer.GetTitle(), "Vietnamese");
  offer.Localizations.resize(2);
  Localisation::SetLanguage("ko");
  EXPECT_EQ(offer.GetTitle(), "Vietnamese") << "the first where the list is short";
}

TEST_F(LanguageTest, EveryLanguageFitsItsDialogsOnEveryScreen) {
  Start(
      "set /userPrefs/level 100\n"
      R"(set /dayGameplayPrefs {"day": 365, "isEndDay": true, "timeInGameplay": 780, "income": 98765})");
  const std::vector<Dialog> dialogs{
      Of<PopupFunctionExtend>("menu"),
      Of<PopupSetting>("settings"),
      Of<PopupLanguage>("language"),
      Of<PopupStory>("story"),
      Of<PopupDaySummary>("summary"),
      {"shop", [] { PopupShop::Show(ShopType::Product); }, PopupShop::Dismiss},
      Of<PopupSupport>("support"),
      Of<PopupRateGame>("rating"),
      Of<PopupStarterPack>("starter"),
      Of<PopupCashierReward>("CashierReward"),
      Of<PopupHireCleaner>("HireCleaner"),
      Of<PopupHireStaffCarrying>("HireStocker"),
      {"BuildingShop", [] { PopupBuildingShop::Show(BuildingShopType::Material); },
       PopupBuildingShop::Dismiss},
      {"SetPrice", [] { PopupSetPrice::Show(1, 0.5f); }, PopupSetPrice::Dismiss},
      {"SellShelf", [] { PopupSellShelf::Show(TypeContain::Fruit_Shelf, ShelfSize::Big, 160); },
       PopupSellShelf::Dismiss},
      {"UnlockServices", [] { PopupUnlockServices::Show(ServiceId::kWarehouse); },
       PopupUnlockServices::Dismiss},
      {"UnlockNewLicense", [] { PopupUnlockNewLicense::Show(1); }, PopupUnlockNewLicense::Dismiss},
      {"RewardFishing", [] { PopupRewardFishing::Show(1); }, PopupRewardFishing::Dismiss},
      {"FishingRodState", [] { PopupFishingRodStateView::Show(1); },
       PopupFishingRodStateView::Dismiss},
      {"StorageProduct", [] { PopupStorageProductView::Show(TypeContain::Fridge); },
       PopupStorageProductView::Dismiss},
      {"BigSales", [] { PopupBigSales::Show(true); }, PopupBigSales::Dismiss},
      {"RewardMembership", [] { PopupRewardMembership::Show(1); }, PopupRewardMembership::Dismiss},
      Of<PopupRoofColor>("RoofColor"),
      Of<PopupShopSign>("ShopSign"),
      Of<PopupCodeRedeemer>("CodeRedeemer"),
      Of<PopupContact>("Contact"),
      Of<PopupFishingRecord>("FishingRecord"),
      Of<PopupFishingTools>("FishingTools"),
      Of<PopupHireSecurity>("HireSecurity"),
      Of<PopupLevelUp>("LevelUp"),
      Of<PopupManagerProduct>("ManagerProduct"),
      Of<PopupMaterialView>("MaterialView"),
      Of<PopupStartup>("Startup"),
      Of<PopupSurvey>("Survey"),
      Of<PopupTipReward>("TipReward"),
      Of<PopupTutorialFishing>("TutorialFishing"),
      Of<PopupBonusCash>("BonusCash"),
      Of<PopupShowFishingEventInfor>("ShowFishingEventInfor"),
      Of<PopupForceUpdate>("ForceUpdate"),
      Of<PopupHireWorkerClearGround>("HireWorkerClearGround"),
      Of<PopupHouseBuildStage>("HouseBuildStage"),
      Of<PopupUnlockGround>("UnlockGround"),
      Of<PopupBonusWarehouse>("BonusWarehouse"),
      Of<PopupThankyou>("Thankyou"),
  };
  // What the other languages say and this one never does, for each language.
  std::map<std::string_view, std::set<std::string>> foreign;
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    std::set<std::string> own;
    for (const auto& [term, text] : TermsOf(language.code)) own.insert(WithoutTags(text));
    for (const ItemSelectLanguage& other : LanguageManager::setLanguages) {
      for (const auto& [term, text] : TermsOf(other.code)) {
        if (!own.contains(WithoutTags(text))) foreign[language.code].insert(WithoutTags(text));
      }
    }
  }
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    LanguageManager::Instance();
    GameEvent::SelectLanguage.Raise(IndexOf(language.code));
    ASSERT_EQ(Localisation::Language(), language.code);
    for (const auto& [name, show, dismiss] : dialogs) {
      show();
      for (const auto& [width, height] : {std::pair{1024, 768}, {2400, 1080}, {1280, 720}}) {
        Screen::Resize(width, height);
        StepSeconds(0.6);
        EXPECT_EQ(Ui::FindFaults(*PopupGamePlay::Instance()->Object().Parent()),
                  std::vector<std::string>())
            << language.name << ", " << name << ", " << width << "x" << height;
        const float unit = std::min(width / 1280.f, height / 720.f);
        for (const Ui::VisibleWidget& each : Ui::VisibleWidgets()) {
          const Vec2 size = each.widget->WorldRect().Size() / unit;
          EXPECT_TRUE(!each.tappable ||
                      std::min(size.x, size.y) > kit::theme::kSmallestTarget - 0.1f)
              << language.name << ", " << name << ": " << each.path << " is too small to tap";
        }
        if (width == 1280) Photograph(fmt::format("{}_{}", name, language.code));
      }
      for (const Ui::VisibleWidget& each : Ui::VisibleWidgets()) {
        EXPECT_FALSE(foreign[language.code].contains(each.text))
            << language.name << ", " << name << ": " << each.path << " reads \"" << each.text
            << "\"";
      }
      dismiss();
      StepSeconds(0.4);
    }
  }
}

}  // namespace
}  // namespace dunholt
