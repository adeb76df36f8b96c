// The choice of the display language: at the very first launch, and later from the settings.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/popups/popup.h"
#include "framework/singleton.h"

namespace dunholt {

class Button;
class Text;

// The languages that the game speaks, in the order of the dialog. Remote documents that carry a
// text per language, as the surprise offer does, list them in this order too.
enum class CountryLanguageList {
  VietNam,
  English,
  Indonesia,
  China,
  Japan,
  France,
  Thailand,
  Spain,
  Portugue,
  Korean
};

struct ItemSelectLanguage {
  CountryLanguageList _country;
  // Of its file in data/text.
  std::string_view code;
  // For analytics.
  std::string_view name;
  // What the language calls itself.
  std::string_view text;
  std::string_view flag;

  bool HasTexts() const;
};

class LanguageManager : public SingletonDontDestroy<LanguageManager> {
 public:
  // GameEvent::SelectLanguage carries an index into it, which is also the CountryLanguageList.
  static constexpr std::array<ItemSelectLanguage, 10> setLanguages{{
      {CountryLanguageList::VietNam, "vi", "Vietnamese", "Tiếng Việt", "🇻🇳"},
      {CountryLanguageList::English, "en", "English", "English", "🇬🇧"},
      {CountryLanguageList::Indonesia, "id", "Indonesian", "Bahasa Indonesia", "🇮🇩"},
      {CountryLanguageList::China, "zh", "Chinese", "中文", "🇨🇳"},
      {CountryLanguageList::Japan, "ja", "Japanese", "日本語", "🇯🇵"},
      {CountryLanguageList::France, "fr", "French", "Français", "🇫🇷"},
      {CountryLanguageList::Thailand, "th", "Thai", "ไทย", "🇹🇭"},
      {CountryLanguageList::Spain, "es", "Spanish", "Español", "🇪🇸"},
      {CountryLanguageList::Portugue, "pt", "Portuguese", "Português", "🇵🇹"},
      {CountryLanguageList::Korean, "ko", "Korean", "한국어", "🇰🇷"},
  }};

  int id = 0;
  // The name of the language that was chosen in this run.
  std::string currentLanguage;

  // The index of the current language; 0 when it is not one of these.
  static int GetIdLanguage();

 private:
  void Created() override;
  void Shown() override;
  void SelectLanguage(int index);
};

// A row of the dialog. Its index among its siblings is its language's.
class LanguageItem : public Component {
 public:
  // The row's label; the fonts follow from the characters, so a row needs no font of its own.
  void SetNameCountry(std::string_view name);

  Ref<Text> nameCountry;
  Ref<Button> btn;
  Ref<SceneObject> selected;

 private:
  void Created() override;
  void Shown() override;

  int id = 0;
};

// Announces the current language when it starts, so that the rows show which it is.
class LanguageConfig : public Component {
 private:
  void Started() override;
};

class PopupLanguage : public Popup<PopupLanguage> {
 public:
  void Init() override;
  // At the first launch the story follows.
  static void ButtonClose();
};

}  // namespace dunholt
