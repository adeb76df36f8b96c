// Commands that report on the game. Each but `shot` prints one JSON value.
#include "engine/core/log.h"
#include "engine/platform/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointer.h"
#include "playtest/digest.h"
#include "playtest/hearing.h"
#include "playtest/measure.h"
#include "playtest/name_pattern.h"
#include "playtest/reading.h"
#include "playtest/saved_game.h"
#include "playtest/script.h"

namespace dunholt::playtest {
namespace {

// Keeps three decimals. Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0
// and is printed as 0.
Json Rounded(double value) { return std::round(value * 1000) / 1000 + 0.0; }

// The rect is x, y, width, height in whole pixels. Corner and size are rounded separately, so
// their sum can be one off the rounded far edge: from 0.4 to 10.8 gives corner 0 and size 10, not
// 11.
Json Describe(const Ui::VisibleWidget& visible) {
  const glm::ivec2 corner(glm::round(visible.rect.min));
  const glm::ivec2 size(glm::round(visible.rect.Size()));
  return Json::Object({{"path", visible.path},
                       {"text", visible.text},
                       {"rect", Json::Array({corner.x, corner.y, size.x, size.y})},
                       {"tappable", visible.tappable}});
}

Json Describe(const SceneObject& object) {
  const Vec3 at = object.Position();
  return Json::Object({{"name", object.name},
                       {"path", object.Path()},
                       {"active", object.IsActive()},
                       {"position", Json::Array({Rounded(at.x), Rounded(at.y), Rounded(at.z)})},
                       {"yaw", Rounded(object.Euler().y)}});
}

void Get(Script& script, const Line& line) {
  script.print(SavedValue(script.run, line.Count() > 0 ? line.Word(0) : ""));
}

// Without a name: what can be read or pressed. With one: all that is in that widget, pictures too.
void ListWidgets(Script& script, const Line& line) {
  const bool named = line.Count() > 0;
  // A name that matches nothing leaves this empty. No widget then passes the test below, and an
  // empty list is printed where `coverings` would fail.
  const auto roots = named ? MatchWidgets(line.Word(0)) : std::vector<Ui::VisibleWidget>();
  Json list = Json::Array();
  for (const Ui::VisibleWidget& visible : Ui::VisibleWidgets()) {
    const auto holdsIt = [&](const Ui::VisibleWidget& root) {
      return visible.widget->Object().IsUnder(root.widget->Object());
    };
    const bool matters = !visible.text.empty() || visible.widget->Get<PointerHandler>();
    // Each visible widget is tested once against all roots, so one that lies in several matching
    // widgets is still listed once.
    if (named ? std::ranges::any_of(roots, holdsIt) : matters) list.Push(Describe(visible));
  }
  script.print(list);
}

// When a name matches several widgets, only the first is searched.
void ListCoverings(Script& script, const Line& line) {
  const auto roots =
      line.Count() > 0 ? MatchWidgets(line.Word(0)) : std::vector<Ui::VisibleWidget>();
  // Has to come before the search: empty roots turn into a null pointer below, the same as when no
  // name was given, so a mistyped name would pass for a request without one.
  if (line.Count() > 0 && roots.empty()) Fail("{}", WhyNotReady(line.Word(0)));
  Json list = Json::Array();
  for (const Covering& covering :
       FindCoverings(roots.empty() ? nullptr : &roots[0].widget->Object())) {
    list.Push(Json::Object({{"text", covering.text.text},
                            {"path", covering.text.path},
                            {"by", covering.by ? covering.by->Path() : ""},
                            {"outline", covering.byOutline},
                            {"edge", covering.byEdge},
                            {"past", covering.runsPast},
                            {"room", covering.outOfRoom},
                            {"small", covering.tooSmall}}));
  }
  script.print(list);
}

// AllMatches does not look at an `@N` ending of the pattern, so its result goes through Narrow
// before it is listed.
void ListObjects(Script& script, const Line& line) {
  const NamePattern pattern(line.Word(0));
  Json list = Json::Array();
  for (const auto& object : pattern.Narrow(AllMatches(pattern))) list.Push(Describe(*object));
  script.print(list);
}

// Taking the clips empties the memory, so a second `sounds` right after the first prints an empty
// list. A clip already removed by TakeHeardClip is missing here too.
void ListSounds(Script& script, const Line&) {
  Json list = Json::Array();
  for (const std::string& clip : TakeHeardClips()) list.Push(clip);
  script.print(list);
}

void Shot(Script& script, const Line& line) {
  const std::filesystem::path file = line.Word(0);
  // A bare file name such as `a.png` has an empty parent path, for which there is no folder to
  // make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The drawing context must be in place before the screenshot is taken.
  UseOffscreenContext();
  script.pictures.Write(Renderer::Screenshot(), file);
  // The watches run after the picture has been written, so a check that throws does not cost the
  // script its picture.
  for (const auto& check : script.watches) check();
}

void Digest(Script& script, const Line&) { script.print(StateDigest()); }

// The step figures sum up many recorded frames, while draw_ms comes from a single frame that
// MeasureView draws for this purpose.
void Stats(Script& script, const Line&) {
  const FrameFigures frames = Summarise(script.run.TakeFrameTimes());
  const double memory = ResidentMegabytes();  // before drawing adds the driver's
  const ViewFigures view = MeasureView();
  script.print(Json::Object({{"frames", frames.frames},
                             {"step_ms_mean", Rounded(frames.meanMs)},
                             {"step_ms_p99", Rounded(frames.p99Ms)},
                             {"step_ms_max", Rounded(frames.maxMs)},
                             {"draw_calls", view.drawCalls},
                             {"triangles", view.triangles},
                             {"draw_ms", Rounded(view.drawMs)},
                             {"objects", CountObjects()},
                             {"rss_mb", Rounded(memory)}}));
}

}  // namespace

// Only `get` works without a running game, since it reads the save; the others look at live
// widgets, objects, sounds or frames.
std::vector<Command> ObserveCommands() {
  using enum Command::When;
  return {
      {"get [POINTER]", Always, Get},
      {"ui [WIDGET]", Running, ListWidgets},
      {"coverings [WIDGET]", Running, ListCoverings},
      {"objects GLOB", Running, ListObjects},
      {"sounds", Running, ListSounds},
      {"shot FILE.png", Running, Shot},
      {"stats", Running, Stats},
      {"digest", Running, Digest},
  };
}

}  // namespace dunholt::playtest
