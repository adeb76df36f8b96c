/*
 * Checks the translations at two levels. The plain tests read each language's JSON and the shipped
 * product tables without starting a game, and compare them term by term. The tests on the fixture
 * launch the game, change the language through the menu or by a direct call, and read the labels
 * back. The list in LanguageManager::setLanguages drives both levels: its order decides the stored
 * language number and which remote title is shown.
 */
#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "content/kit/kit.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "engine/text/line_breaks.h"
#include "engine/text/localisation.h"
#include "engine/text/text_layout.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "monetisation/offers/surprise_offer.h"
#include "player/hud/popup_game_play.h"
#include "player/menu/language.h"
#include "player/menu/popup_setting.h"
#include "player/menu/side_menu.h"
#include "shell/config/item_utils.h"
#include "shell/config/product_container.h"
#include "staff/hiring/cashier.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using Terms = std::map<std::string, std::string>;

// Reads one language file into a map from term to text. Key i and value i belong together, and a
// term that came twice would keep its last text.
Terms TermsOf(std::string_view language) {
  const Json json = LoadDataJson(fmt::format("text/{}.json", language));
  Terms terms;
  for (std::size_t i = 0; i < json.Size(); ++i) terms[json.Keys()[i]] = json[i].AsText();
  return terms;
}

// What a translation must carry over unchanged: parameters, tags and line breaks.
std::multiset<std::string> FixedPartsOf(const std::string& text) {
  // One pattern finds all three kinds of part, so "<b>{0}</b>\n" yields four: "<b>", "{0}", "</b>"
  // and the line break. It is static because building a regex is slow and this runs twice for each
  // term of each language.
  static const std::regex fixed(R"(\{[^}]*\}|<[^>]*>|\n)");
  // A multiset ignores order but keeps count: a translation may move {1} before {0}, yet may not
  // drop one or use it twice.
  std::multiset<std::string> parts;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), fixed);
       it != std::sregex_iterator(); ++it) {
    parts.insert(it->str());
  }
  return parts;
}

TEST(Languages, EachOfTheTenHasEveryTermAndKeepsItsParameters) {
  const Terms english = TermsOf(Localisation::kEnglish);
  // The two lists of languages are kept apart, so a language added to just one of them shows up
  // here.
  EXPECT_EQ(Localisation::Languages().size(), LanguageManager::setLanguages.size());
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    ASSERT_TRUE(language.HasTexts()) << language.name;
    const Terms terms = TermsOf(language.code);
    for (const auto& [term, text] : english) {
      const auto found = terms.find(term);
      // Recorded without ending the test, so one run lists every missing term. The continue also
      // keeps the end iterator from being read below.
      if (found == terms.end()) {
        ADD_FAILURE() << language.name << " lacks \"" << term << "\"";
        continue;
      }
      EXPECT_FALSE(found->second.empty()) << language.name << ": " << term;
      EXPECT_EQ(FixedPartsOf(found->second), FixedPartsOf(text))
          << language.name << ": " << term << " = " << found->second;
    }
    // The other direction: a term that English lacks is a leftover or a misspelling, which the
    // loop above cannot notice.
    for (const auto& [term, text] : terms) {
      EXPECT_TRUE(english.contains(term)) << language.name << " has a stray \"" << term << "\"";
    }
  }
}

// A number that follows a colon stays on the line of its label, and in French so does the colon
// and what else sets itself off with a space: "Emplacements : 4" left ": 4" alone on a line.
TEST(Languages, ANumberAndAMarkKeepToTheWordBeforeThem) {
  static const std::regex parameter(R"(\{[^}]*\})");
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    for (const auto& [term, text] : TermsOf(language.code)) {
      // Parameters become a digit first, since "{0}" would break differently from the number a
      // player sees. Decoding gives one element per character, so an index means the same in the
      // text and in the breaks, and "»" is a single element.
      const std::u32string filled = DecodeUtf8(std::regex_replace(text, parameter, "4"));
      const std::vector<bool> breaks = LineBreakOpportunities(filled);
      // Starts at 1 because the first character has nothing before it to be parted from.
      for (std::size_t i = 1; i < filled.size(); ++i) {
        // breaks[i] stands for a break just before character i. In "Slots: 4" the colon is at 5
        // and the digit at 7, so the look two back finds it and breaks[7] must be false. The check
        // i > 1 keeps i - 2 from wrapping round at i = 1.
        const bool afterColon =
            filled[i] == U'4' && (filled[i - 1] == U':' || (i > 1 && filled[i - 2] == U':'));
        const bool frenchMark =
            language.code == std::string_view("fr") &&
            std::u32string_view(U":;!?»").find(filled[i]) != std::u32string::npos;
        EXPECT_FALSE((afterColon || frenchMark) && breaks[i])
            << language.name << ": " << term << " = " << text;
      }
    }
  }
}

// The names are put through the same formatting helpers before the lookup, so a new row in a table
// fails here until its formatted name is a term.
TEST(Languages, EveryProductFixtureAndCashierRankHasANameToTranslate) {
  const ProductContainer& tables = ProductContainer::Shipped();
  for (const ProductStat& product : tables.productContainer) {
    const std::string name = ItemUtils::GetFormattedProductName(product.productName);
    EXPECT_TRUE(Localisation::Has("Goods/" + name)) << name;
    // A box names the kind of fixture that its goods go on.
    const std::string kind = ItemUtils::GetFormattedShelfName(EnumName(product.shelfType));
    EXPECT_TRUE(Localisation::Has("Goods/" + kind)) << kind;
  }
  for (const ShelfStat& shelf : tables.shelfContainer) {
    const std::string name = ItemUtils::GetFormattedShelfName(shelf.shelfName);
    EXPECT_TRUE(Localisation::Has("Goods/" + name)) << name;
  }
  // Ranks are looked up as they stand in the table, with no formatting.
  for (const CashierStat& cashier : CashierContainer::Load().cashierContainer) {
    EXPECT_TRUE(Localisation::Has("Hire Cashier/" + cashier.rank)) << cashier.rank;
  }
}

class LanguageTest : public GameTest {
 protected:
  // The edits run after the save is loaded and before the launch, as a save can be changed only
  // until then. The short wait after Menu appears lets the screen settle.
  void Start(const std::string& edits = "") {
    Play("load tests/saves/boxes_at_the_door.json\n" + edits);
    Play("launch Gameplay\nuntil Menu\nwait 0.3");
  }

  // The position in setLanguages, which is also the number kept under "Language" in the
  // preferences. A code that is not in the list gives the size of the list, not -1.
  static int IndexOf(std::string_view code) {
    const auto& offered = LanguageManager::setLanguages;
    return static_cast<int>(std::ranges::find(offered, code, &ItemSelectLanguage::code) -
                            offered.begin());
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
  // Maps an English text to its term, only where French differs. Words that are the same in both
  // languages are left out, or they would be reported as stale. Tags are removed so that the keys
  // can match what widgets report as their text.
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
  // The same choice is held in two forms: Localisation keeps the code "fr", the manager keeps the
  // name "French".
  EXPECT_EQ(Localisation::Language(), "fr");
  EXPECT_EQ(LanguageManager::Instance()->currentLanguage, "French");
  int seen = 0;
  for (const Ui::VisibleWidget& each : Ui::VisibleWidgets()) {
    if (each.text.empty()) continue;
    ++seen;
    const auto stale = englishOnly.find(each.text);
    EXPECT_EQ(stale, englishOnly.end()) << each.path << " still reads \"" << each.text << "\"";
  }
  // Guards the loop above, which would pass without checking anything if the popups had not
  // opened.
  EXPECT_GT(seen, 20);
  // The tap on the row has stored the choice already, before Confirm is tapped.
  EXPECT_EQ(Preferences().GetInt("Language"), IndexOf("fr"));

  // Kept for the next launch.
  Play("tap Confirm\nwait 0.5");
  Quit();
  // No save is loaded and no language is chosen this time, so French has to come from what the
  // first play left behind.
  Play("launch Gameplay\nuntil Menu\nwait 0.3");
  EXPECT_EQ(Localisation::Language(), "fr");
  EXPECT_EQ(LanguageManager::GetIdLanguage(), IndexOf("fr"));
}

TEST_F(LanguageTest, NamesFromTablesFollowTheLanguageAndStandWhereNoneHasThem) {
  Start();
  SceneObject& holder = PopupGamePlay::Instance()->Object().BuildChild(
      "Names", [](SceneObject& object) { kit::Label().BuildOn(object); });
  Text& name = *holder.GetAllInChildren<Text>().at(0);
  // The second argument is the text to show when no language has the term.
  name.SetTerm("Goods/Red Apple", "Red Apple");
  EXPECT_EQ(name.GetText(), "Red Apple");
  // Nothing sets the term again: the label itself must follow the change of language.
  Localisation::SetLanguage("ja");
  EXPECT_EQ(name.GetText(), "赤リンゴ");
  // Unknown everywhere: no error, and it stays through a change.
  name.SetTerm("Goods/Moon Cheese", "Moon Cheese");
  EXPECT_EQ(name.GetText(), "Moon Cheese");
  Localisation::SetLanguage("fr");
  EXPECT_EQ(name.GetText(), "Moon Cheese");
  // The term is replaced while French is already on, so the label must translate at once and not
  // wait for the next change.
  name.SetTerm("HUD/Shop");
  EXPECT_EQ(name.GetText(), "Boutique");
}

TEST_F(LanguageTest, ARemoteTitleIsPickedByTheOrderOfTheLanguages) {
  Start();
  SurpriseOfferData offer;
  // Each title is the name of the language at its place, so the title that comes back tells which
  // index was used.
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    offer.Localizations.emplace_back(language.name);
  }
  Localisation::SetLanguage("ja");
  EXPECT_EQ(offer.GetTitle(), "Japanese");
  Localisation::SetLanguage("vi");
  EXPECT_EQ(offer.GetTitle(), "Vietnamese");
  // Two titles remain, and Korean's place lies beyond them, so the first entry is used instead of
  // a read past the end.
  offer.Localizations.resize(2);
  Localisation::SetLanguage("ko");
  EXPECT_EQ(offer.GetTitle(), "Vietnamese") << "the first where the list is short";
}

}  // namespace
}  // namespace dunholt
