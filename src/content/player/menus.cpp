// The side menu, the settings and the choice of language.
#include "content/kit/kit.h"
#include "content/player/hud.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "framework/audio/button_sounds.h"
#include "player/day/day_widgets.h"
#include "player/menu/language.h"
#include "player/menu/popup_setting.h"
#include "player/menu/side_menu.h"
#include "staff/litter/button_clear_garbage.h"

namespace dunholt {
namespace {

using namespace kit;

// Shared by `MenuEntry` and `ClearUpEntry`, so that the clear-up row lines up with the others in
// the column.
constexpr float kEntryHeight = 64;

// `name` serves twice: as the button's own name and as the end of its text key, so "Store" looks
// up "Menu/Store". Renaming an entry therefore changes which text it asks for. The finished button
// is bound to the caller's reference.
Element MenuEntry(const std::string& name, Art art, Ref<Button>& button) {
  const Element face =
      Row(Picture(art, 44), Label(Term("Menu/" + name)).Align(anchor::kLeft).Grow()).Grow();
  return QuietButton(name, face).FillWidth().Height(kEntryHeight).Bind(button);
}

// Unlike the other entries it binds nothing in the menu: `ButtonClearGarbage` on the row itself
// gets the title, built empty, and the price, built as "0".
Element ClearUpEntry() {
  const Element face =
      Row(Picture(Emoji("🧹"), 44), Label().Name("Title").Align(anchor::kLeft).OneLine().Grow(),
          Price(Currency::Mcoin, "0", 24).Name("Cost"));
  return QuietButton("ClearUp", face.Grow())
      .FillWidth()
      .Height(kEntryHeight)
      .With([](SceneObject& object) {
        // "Title" and "Cost" have to match the names given to the parts above, since the result of
        // `Find` is used at once. The price is a group whose text sits in a child, hence
        // `GetInChildren`.
        auto& button = object.Add<ButtonClearGarbage>();
        button.textTitle = object.Find("Title")->Get<Text>();
        button.textButton = object.Find("Cost")->GetInChildren<Text>();
      });
}

// Two components share the root: `popup` closes the menu and `menu` holds the panel and the
// buttons. Both are added first, because the elements below bind straight into their fields.
void BuildSideMenu(SceneObject& root) {
  constexpr float kCardWidth = 370;
  constexpr float kMargin = 14;

  auto& popup = root.Add<PopupFunctionExtend>();
  auto& menu = root.Add<TweenLayoutFunctionExtend>();
  popup.tweenLayout = menu;
  // It stays, deaf, until the panel has slid out.
  popup.isOutro = true;
  // Taken from the menu instead of being written twice, so that the closing popup waits exactly as
  // long as the panel's slide is set to last.
  popup.outroDuration = menu.durationHide;
  // 370 + 14 = 384: the card and the gap at its side.
  menu.width = kCardWidth + kMargin;

  const Element entries =
      Column(MenuEntry("Store", Emoji("🏪"), menu.storeBtn).With([](SceneObject& object) {
        // The store entry alone is given two texts here, one for each state of the store.
        object.Add<StoreStateText>("Menu/Close store", "Menu/Store");
        object.Add<OpenCloseStore>();
      }),
             MenuEntry("Products", Emoji("📋"), menu.managerBtn), ClearUpEntry(),
             MenuEntry("Upstairs", Emoji("☕"), menu.floor2Btn),
             MenuEntry("Rewards", Icon::Gift, menu.adsReward),
             MenuEntry("GiftCode", Emoji("🎟️"), menu.giftCodeBtn),
             MenuEntry("Support", Emoji("💌"), menu.supportBtn),
             MenuEntry("Settings", Emoji("⚙️"), menu.settingsBtn));
  // Under the top bar, whose balances it lay over while it offers to spend mcoin; an entry that
  // does not fit in the room there scrolls into view.
  const Element panel =
      DialogCard(Term("Menu/Title"), ScrollColumn(entries.Gap(2)).Grow(),
                 {.onClose = PopupFunctionExtend::Dismiss,
                  .width = kCardWidth,
                  .height = ScreenCanvas::kReferenceSize.y - hud::kTopBarRoom - kMargin});
  // The order matters: "Outside" lies under the panel, so a tap beside the card dismisses the menu
  // and one on the card does not. The panel's top left corner hangs at the screen's top right,
  // which puts it just out of sight until `menu` moves it through `rectTransform`; a shift of 384
  // to the left would leave 14 between card and edge.
  Overlay(popup, Layer(Layer().Name("Outside").OnClick(PopupFunctionExtend::Dismiss),
                       panel.Pivot(anchor::kTopLeft)
                           .At(anchor::kTopRight, 0, -hud::kTopBarRoom)
                           .Bind(menu.rectTransform)));
  hud::KeepRightLaneClear(root);
}

// The caption has a fixed width, so that the controls of all rows start at the same place; the
// control takes what is left.
Element Setting(Art art, const std::string& name, const Element& control) {
  return Row(Picture(art, 40), Label(Term("Settings/" + name)).Align(anchor::kLeft).Width(190),
             control.Grow());
}

// `name` is both the end of the text key and the name of the slider.
Element SliderSetting(Art art, const std::string& name, Ref<Slider>& slider) {
  return Setting(art, name, SliderBar(name).Bind(slider));
}

// The caption may be a term to look up or plain text, such as the "30" of a frame rate.
Element Option(std::string name, Words caption, Ref<Toggle>& toggle) {
  return Choice(std::move(name), std::move(caption)).Width(128).Bind(toggle);
}

// Its left middle is pinned 12 beyond the right edge of whatever it is added to, so it stands
// beside the settings card, not on it.
Element TestPanel(PopupSetting& popup) {
  return Card(Caption(Term("Settings/Test panel")),
              InputField("LevelField", Term("Settings/Level"), 4).Bind(popup.inputEnterLevel),
              QuietButton("EnterLevel", Term("Settings/Set level")).FillWidth().Bind(popup.enterLv),
              QuietButton("NextLevel", Term("Settings/Next level"))
                  .FillWidth()
                  .Bind(popup.btnNextLV))
      .Name("TestPanel")
      .Width(228)
      .Pivot(anchor::kLeft)
      .At(anchor::kRight, 12)
      .Bind(popup.grTest);
}

void BuildSettings(SceneObject& root) {
  auto& popup = root.Add<PopupSetting>();
  const Element quality = Row(Option("Low", Term("Settings/Low"), popup.lowGraphic),
                              Option("Medium", Term("Settings/Medium"), popup.mediumGraphic),
                              Option("High", Term("Settings/High"), popup.highGraphic));
  // Each toggle goes to a field of its own; the one captioned 90 is `maxFPS`.
  const Element rate =
      Row(Option("Fps30", "30", popup.thirtyFPS), Option("Fps60", "60", popup.sixtyFPS),
          Option("Fps90", "90", popup.maxFPS));
  // The whole row is a button, though nothing in its look says so: it is given to the popup as
  // `btnTest`. The height keeps it large enough for a finger, which a line of caption text would
  // not be.
  const Element version =
      Row(Caption(Term("Settings/Version")), Caption().Bind(popup.textVersion))
          .Name("Version")
          .Gap(6)
          .Height(theme::kSmallestTarget)
          .With([&popup](SceneObject& object) { popup.btnTest = object.Add<Button>(); });
  const Element language =
      ColorButton("Language", Row(Picture(Emoji("🌍"), 38), Label(Term("Settings/Language"))),
                  theme::kBlue)
          .OnClick(PopupSetting::OpenPopupLanguage);
  // The built card is kept, because the test panel is hung on it afterwards and so takes no room
  // in the dialog's column.
  SceneObject& card =
      Dialog(popup, Term("Settings/Title"),
             Column(Card(SliderSetting(Emoji("🎵"), "Music", popup.music),
                         SliderSetting(Emoji("🔊"), "Sound", popup.sound),
                         SliderSetting(Emoji("👀"), "Sensitivity", popup.sensiSlider)),
                    Card(Setting(Emoji("✨"), "Graphics", ChoiceGroup(quality)),
                         Setting(Emoji("🎞️"), "Frame rate", ChoiceGroup(rate))),
                    Row(version, Spacer(), language)),
             {.onClose = PopupSetting::ButtonClose, .width = 760, .icon = Icon::Gear});
  TestPanel(popup).AddTo(card);
}

Element LanguageRow(const ItemSelectLanguage& language) {
  // The mark of the chosen language lies over the whole row and starts hidden; `LanguageItem`
  // receives it as `selected`.
  const Element chosen =
      Swatch(theme::kGreen.WithAlpha(0.16f), 0, 0, 18)
          .Border(4, theme::kGreen)
          .Name("Chosen")
          .Stretch()
          .Add(Picture(Icon::Tick, 28).Tint(theme::kGreen).At(anchor::kRight, -16))
          .Hidden();
  const Element row = ListRow(Picture(Emoji(language.flag), 44),
                              Label(std::string(language.text)).OneLine().Name("NameCountry"))
                          .Name(std::string(language.name))
                          .MinSize(0, 0)
                          .Size(330, 66)
                          .Add(chosen)
                          .Tappable()
                          .With([](SceneObject& object) {
                            // The item takes the row's `Button`, so the row has to be tappable,
                            // and it finds the other two parts by the names given above.
                            auto& item = object.Add<LanguageItem>();
                            item.btn = object.Get<Button>();
                            item.selected = object.Find("Chosen");
                            item.nameCountry = object.Find("NameCountry")->Get<Text>();
                          });
  // A language without texts still gets its row, only hidden, so that the rows match the list of
  // languages one for one.
  return language.HasTexts() ? row : row.Hidden();
}

void BuildLanguage(SceneObject& root) {
  auto& popup = root.Add<PopupLanguage>();
  root.Add<LanguageConfig>();
  Elements rows;
  for (const ItemSelectLanguage& language : LanguageManager::setLanguages) {
    rows.push_back(LanguageRow(language));
  }
  // One available language gives a single column, two or more give two. No `onClose` is passed
  // here, as the settings do; the Confirm button calls `ButtonClose`.
  Dialog(popup, Term("Language/Title"),
         Column(Grid(Localisation::Languages().size() > 1 ? 2 : 1, rows),
                MainButton("Confirm", Term("Language/Confirm"))
                    .MinSize(220, 64)
                    .OnClick(PopupLanguage::ButtonClose))
             .Gap(20),
         {.width = 740, .color = theme::kBlue, .icon = Emoji("🌍")});
}

// Each path is the key under which its builder is registered, so it has to stay the same as the
// one that opens the popup.
const Template kSideMenu("Popups/PopupFunctionExtend", BuildSideMenu);
const Template kSettings("Popups/PopupSetting", BuildSettings);
const Template kLanguage("Popups/PopupLanguage", BuildLanguage);

}  // namespace
}  // namespace dunholt
