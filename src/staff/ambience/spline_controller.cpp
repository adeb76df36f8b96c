#include "staff/ambience/spline_controller.h"

#include "engine/scene/pool.h"
#include "engine/scene/templates.h"
#include "framework/object_display_loader.h"
#include "staff/ambience/bot.h"

namespace dunholt {
namespace {

constexpr float kWalkerInterval = 6;
constexpr float kPlaneInterval = 60;

template <class T>
const T& Pick(RandomSource& chance, const std::vector<T>& list) {
  return list.at(chance.Range(0, static_cast<int>(list.size())));
}

}  // namespace

void SplineController::Started() {
  StartRoutine(SendWalkers());
  StartRoutine(SendPlanes());
}

Routine SplineController::SendWalkers() {
  while (true) {
    co_await Seconds(kWalkerInterval);
    if (cnt < MaxSpawn) SpawnWalker();
  }
}

void SplineController::SpawnWalker() {
  const Ref<PathController> path = Pick(chance, road_Walk);
  // A footpath without nodes has no first one to read; the walker leaves again once it moves.
  const SceneObject& start = path->nodes.empty() ? path->Object() : *path->nodes.front();
  const std::string name = fmt::format("Bot_{}", chance.Range(1, maxBot + 1));
  SceneObject& walker = Pool::Named(kPool).Spawn(name, start.Position(), kNoRotation, Object());
  ++cnt;
  walker.Get<ObjectDisplayLoader>()->OnDisplayLoaded.Subscribe(
      *this, [this, path](SceneObject& model) {
        Bot& bot = *model.GetInChildren<Bot>();
        bot.SetSplineComputer(*path, *this);
        bot.ChangeState(BotState::Move);
      });
}

void SplineController::DeSpawn(SceneObject& walker) {
  --cnt;
  // Reused from the pool, it would else be handed its old footpath as well as its new one.
  walker.Get<ObjectDisplayLoader>()->OnDisplayLoaded.Unsubscribe(*this);
  Pool::Named(kPool).Despawn(walker);
}

Routine SplineController::SendPlanes() {
  while (true) {
    Templates::Spawn(planeTemplate, Object()).Get<Plane>()->SetSpline(Pick(chance, planeSpline));
    co_await Seconds(kPlaneInterval);
  }
}

}  // namespace dunholt
