// Commands that stage the profile, the services and the scene.
#include "engine/core/log.h"
#include "engine/text/localisation.h"
#include "playtest/name_pattern.h"
#include "playtest/saved_game.h"
#include "playtest/script.h"
#include "services/service.h"

namespace dunholt::playtest {
namespace {

// A path that exists as written wins over one beside the script. If neither exists, the path is
// passed on as the script gave it.
void Load(Script& script, const Line& line) {
  const std::filesystem::path file = line.Word(0);
  const bool besideScript = !exists(file) && exists(script.folder / file);
  InstallSavedGame(script.run, besideScript ? script.folder / file : file);
}

// Reads the whole save, changes one place and stores the whole again. A pointer that leads nowhere
// throws before the store, so the save stays as it was.
void Set(Script& script, const Line& line) {
  Json document = SaveDocument(script.run);
  if (!document.SetAtPointer(line.Word(0), line.Value(1))) {
    Fail("{} does not lead to a place in the save", line.Word(0));
  }
  StoreDocument(script.run, document);
}

// The value is taken as plain text, whereas `set` and `remote` take JSON.
void Pref(Script& script, const Line& line) {
  StorePreference(script.run, line.Word(0), line.Text(1));
}

void Remote(Script& script, const Line& line) {
  StoreRemoteValue(script.run, line.Word(0), line.Value(1));
}

void AddText(Script&, const Line& line) {
  Localisation::AddText(line.Word(0), line.Word(1), line.Text(2));
}

void SetServiceMode(Script&, const Line& line) {
  Services::SetMode(line.Word(0), Services::ModeNamed(line.Word(1)));
}

void Activate(Script&, const Line& line) {
  const NamePattern pattern(line.Word(0));
  const std::vector<Ref<SceneObject>> matches = pattern.Narrow(AllMatches(pattern));
  if (matches.empty()) Fail("no object is named \"{}\"", line.Word(0));
  // Prefers the first match that is itself off, so repeating the command works through objects of
  // the same name: with on, off, off it picks the second, then the third. If all are on, it takes
  // the first.
  const auto off =
      std::ranges::find_if(matches, [](auto& match) { return !match->IsActiveSelf(); });
  const Ref<SceneObject> object = off == matches.end() ? matches.front() : *off;
  // Under an inactive parent the object would stay hidden even when switched on, so the command
  // fails and names the cause.
  if (const Ref<SceneObject> parent = object->Parent(); parent && !parent->IsActive()) {
    Fail("{}", WhyInactive(*parent));
  }
  object->On();
}

}  // namespace

std::vector<Command> SetupCommands() {
  using enum Command::When;
  return {
      {"load FILE", Stopped, Load},
      {"set POINTER JSON", Stopped, Set},
      {"pref KEY TEXT", Stopped, Pref},
      {"remote KEY JSON", Always, Remote},
      {"translation LANGUAGE TERM TEXT", Always, AddText},
      {"service NAME ok|fail|stall|empty", Always, SetServiceMode},
      {"activate OBJECT", Running, Activate},
  };
}

}  // namespace dunholt::playtest
