/*
 * Lets the player choose a language and passes the choice around as an index into setLanguages. A
 * click on a row raises GameEvent::SelectLanguage; the manager switches the localisation, and each
 * row compares the index with its own to show or hide its mark. LanguageConfig raises the same
 * event at the start. The first close of the dialog leads on to the story.
 */
#include "player/menu/language.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/utils/waiting.h"
#include "player/menu/popup_story.h"
#include "shell/analytics/log_event.h"
#include "shell/online/notification_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr std::string_view kLastRowKey = "Language";
constexpr int kLanguageChosenStep = 1;

}  // namespace

// The index in the event is used on the table directly, so position and enum value must agree:
// Korean has the value 9 and must stand at position 9. Otherwise the build stops here.
static_assert(std::ranges::all_of(LanguageManager::setLanguages,
                                  [](const ItemSelectLanguage& each) {
                                    return &each - LanguageManager::setLanguages.data() ==
                                           static_cast<int>(each._country);
                                  }));

bool ItemSelectLanguage::HasTexts() const {
  return std::ranges::count(Localisation::Languages(), code) > 0;
}

int LanguageManager::GetIdLanguage() {
  const std::string current = Localisation::Language();
  const auto found = std::ranges::find(setLanguages, current, &ItemSelectLanguage::code);
  // "fr" stands at position 5 and gives 5.
  return found == setLanguages.end() ? 0 : static_cast<int>(found - setLanguages.begin());
}

void LanguageManager::Created() {
  SingletonDontDestroy::Created();
  id = GetIdLanguage();
}

void LanguageManager::Shown() {
  Listen(GameEvent::SelectLanguage, &LanguageManager::SelectLanguage);
}

void LanguageManager::SelectLanguage(int index) {
  // An index outside the table throws here, before anything has changed.
  const ItemSelectLanguage& language = setLanguages.at(index);
  Localisation::SetLanguage(language.code);
  // Created fills in only the id, so the name that ButtonClose logs depends on this event having
  // been raised.
  currentLanguage = language.name;
  id = index;
}

void LanguageItem::SetNameCountry(std::string_view name) { nameCountry->SetText(name); }

void LanguageItem::Created() {
  id = Object().SiblingIndex();
  btn->onClick.Subscribe(*this, [this] {
    GameEvent::SelectLanguage.Raise(id);
    Preferences().SetInt(kLastRowKey, id);
  });
}

void LanguageItem::Shown() {
  Listen(GameEvent::SelectLanguage, [this](int index) { selected->SetActive(index == id); });
}

void LanguageConfig::Started() {
  const int id = LanguageManager::Instance()->id;
  // Waiting for the end of the frame lets rows that are shown in this same frame subscribe first.
  StartRoutine(WaitForEndOfFrame([id] { GameEvent::SelectLanguage.Raise(id); }));
}

void PopupLanguage::Init() {
  BasePopup::Init();
  // The key is both the test and the mark, so the time is logged once for as long as the
  // preferences are kept.
  if (Preferences().Has(RemoteConfigManager::kLanguageChosenKey)) return;
  Preferences().SetInt(RemoteConfigManager::kLanguageChosenKey, 1);
  LogEvent(event_analytics::time_first_open_splash,
           {{parameter_name::time_load, RemoteConfigManager::Instance()->timeStart}});
}

void PopupLanguage::ButtonClose() {
  Dismiss();
  NotificationManager::Instance()->GetDescriptions();
  DataManager& data = *DataManager::Instance();
  // Reads the old flag and sets it in one step: the first close gets false and goes on, later ones
  // get true and stop here.
  if (std::exchange(data.TutorialPrefs().chooseLanguageSetting, true)) return;
  data.LogTut(kLanguageChosenStep);
  LogEvent(event_analytics::language_choose,
           {{parameter_name::language, LanguageManager::Instance()->currentLanguage}});
  PopupStory::Show();
  RemoteConfigManager::Instance()->EndCntTime = true;
}

}  // namespace dunholt
