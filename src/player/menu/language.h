// The choice of the display language: at the very first launch, and later from the settings.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/popups/popup.h"
#include "framework/singleton.h"

namespace dunholt {

class Button;

struct ItemSelectLanguage {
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
  // In display order. GameEvent::SelectLanguage carries an index into it.
  static constexpr std::array<ItemSelectLanguage, 10> setLanguages{{
      {"en", "English", "English", "🇬🇧"},
      {"vi", "Vietnamese", "Tiếng Việt", "🇻🇳"},
      {"id", "Indonesian", "Bahasa Indonesia", "🇮🇩"},
      {"zh", "Chinese", "中文", "🇨🇳"},
      {"ja", "Japanese", "日本語", "🇯🇵"},
      {"fr", "French", "Français", "🇫🇷"},
      {"th", "Thai", "ไทย", "🇹🇭"},
      {"es", "Spanish", "Español", "🇪🇸"},
      {"pt", "Portuguese", "Português", "🇵🇹"},
      {"ko", "Korean", "한국어", "🇰🇷"},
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
