#include "content/building/house_cut_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "building/house/building_house_container.h"
#include "building/house/house_builder.h"
#include "content/art/palette.h"
#include "content/building/house_plan.h"
#include "content/building/house_stages.h"
#include "content/building/while_shown.h"
#include "content/town/scenery.h"
#include "engine/core/log.h"
#include "engine/motion/timeline.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"
#include "framework/audio/audio_manager.h"

namespace dunholt {
namespace {

using namespace house_art;

// Within a stage's segment, in seconds.
constexpr float kLastPieceAt = 3;
constexpr float kEntranceSeconds = 0.6f;
constexpr float kCheerAt = 3.7f;
constexpr float kSegmentSeconds = 4.5f;
constexpr float kSegmentStride = 5;
constexpr float kDropHeight = 4;

constexpr Vec3 kViewFrom{-9.5f, 6.4f, 15};
constexpr Vec3 kViewOf{-0.3f, 2.7f, 0};

MeshPtr PieceMesh(int stage, int piece) {
  return CachedMesh(fmt::format("House/{}/{}", stage, piece),
                    Brightened(Stages()[stage].pieces[piece].model));
}

// Without withFitted it leaves out the pieces that the stage's fittings supply as live objects,
// such as the leaf of the front door.
void AppendStage(MeshBuilder& m, int stage, bool withFitted) {
  const std::vector<Piece>& pieces = Stages()[stage].pieces;
  for (int i = 0; i < std::ssize(pieces); ++i) {
    if (withFitted || !pieces[i].isFitted) m.Append(*PieceMesh(stage, i));
  }
}

// "Roof": the house when that stage is done.
SpritePainter StagePicture(std::string_view name) {
  const auto& stats = BuildingHouseContainer::Shipped().houseStages;
  const auto found = std::ranges::find(stats, name, &HouseStageStat::buildName);
  if (found == stats.end()) return {};
  // The rows begin with stage 1, since the cleared plot has none, so a row at index 4 stands for
  // stage 5.
  return [built = static_cast<int>(found - stats.begin()) + 1](int pixels) {
    MeshBuilder m;
    m.Prism(RoundedRectangle(house_plan::kSite.Size(), 1), -0.4f, 0, palette::kGrass);
    for (int stage = 1; stage <= built; ++stage) {
      if (Stages()[stage].lastSeenAt >= built) AppendStage(m, stage, true);
    }
    return Renderer::RenderIcon(m.Build(), {.pixels = pixels, .yaw = 152, .pitch = 22});
  };
}

const SpriteFolder kStagePictures("House Stage/", StagePicture);

// OutBack shoots past 1 before it settles, which suits a scale; OutBounce and OutCubic stay within
// 0 to 1, so a dropped piece doesn't sink below its place and a fade doesn't pass full opacity.
Ease EaseOf(Entrance entrance) {
  switch (entrance) {
    case Entrance::Drop:
      return Ease::OutBounce;
    case Entrance::Pop:
    case Entrance::Pillar:
      return Ease::OutBack;
    default:
      return Ease::OutCubic;
  }
}

// A stand-in for the piece, which grows from the middle of its underside.
std::function<void(float)> AddActor(SceneObject& cast, const MeshPtr& mesh, Entrance entrance) {
  const Bounds box = mesh->LocalBounds();
  const Vec3 foot{box.Center().x, box.min.y, box.Center().z};
  const Ref<SceneObject> actor = cast.AddChild("Piece", foot);
  // Shifted back by the foot, the mesh stands where it was modelled while the actor scales about
  // the foot.
  const Ref<MeshRenderer> model = AddModel(*actor, "Model", mesh, -foot);
  return [=](float t) {
    constexpr float kSeen = 0.001f;
    actor->SetActive(t > kSeen);
    if (t <= kSeen) return;
    switch (entrance) {
      case Entrance::Rise:
      case Entrance::Pillar:
        return actor->SetLocalScale({1, t, 1});
      case Entrance::Drop:
        return actor->SetLocalPosition(foot + kUp * kDropHeight * (1 - t));
      case Entrance::Pop:
        return actor->SetLocalScale(t);
      case Entrance::Fade:
        model->tint = kWhite.WithAlpha(t);
    }
  };
}

// The marker keeps just the pointer, so the key has to be a string literal or live as long as the
// timeline.
void Sound(Timeline& timeline, float time, const char* key) {
  timeline.AddMarker(time, [key] { AudioManager::Instance()->PlayOneShot(key); });
}

// Stand-ins play the segment and leave as the real stage appears, so that a stage whose segment is
// never watched needs nothing from it.
void AddSegment(HouseBuilder& site, int stage, TimelineTrack& pillars) {
  Timeline& timeline = *site.houseCompleteDirector;
  // Stage 1 starts at 0, stage 3 at 10. The time is appended, so stages have to be added in order
  // for startTime[stage - 1] to be right.
  const float start = site.startTime.emplace_back((stage - 1) * kSegmentStride);
  TimelineTrack& track = timeline.AddTrack(fmt::format("Stage {}", stage));
  const Ref<SceneObject> cast = timeline.Object().AddChild(track.name);
  cast->Off();
  // Linear, so that t lies between 0 and 1 for exactly the length of the segment; at either end
  // the whole cast is off.
  track.Add(start, kSegmentSeconds, Ease::Linear,
            [cast](float t) { cast->SetActive(t > 0 && t < 1); });

  const std::vector<Piece>& pieces = Stages()[stage].pieces;
  for (int i = 0; i < std::ssize(pieces); ++i) {
    const Entrance entrance = pieces[i].entrance;
    // Spread evenly so that the last one starts at 3: six pieces would begin at 0.5, 1, 1.5 and so
    // on.
    const float at = start + kLastPieceAt * (i + 1) / pieces.size();
    (entrance == Entrance::Pillar ? pillars : track)
        .Add(at, kEntranceSeconds, EaseOf(entrance),
             AddActor(*cast, PieceMesh(stage, i), entrance));
    // 0.2 seconds in, about when OutBounce first touches the ground, at 1/2.75 of its course.
    Sound(timeline, at + kEntranceSeconds / 3,
          entrance == Entrance::Drop ? "Item_placed" : "Pick_up");
  }

  // The stage before may have been waved through without ever being shown.
  timeline.AddMarker(start + 0.01f, [&site, stage] { site.ShowStages(stage - 1); });
  timeline.AddMarker(start + kCheerAt, [&site] { site.PlayVfx(); });
  Sound(timeline, start + kCheerAt, "Upgrade_Shelf");
  timeline.AddMarker(start + kSegmentSeconds, [&site] { site.CompleteCutScene(); });
}

void AddCamera(HouseBuilder& site) {
  SceneObject& eye = site.Object().AddChild("HouseViewCamera", kViewFrom);
  eye.Off();
  eye.SetLocalRotation(LookRotation(kViewOf - kViewFrom));
  site.houseViewCam = eye.Add<VirtualCamera>();
  site.houseViewCam->fieldOfView = 46;
  site.houseViewCam->blendSeconds = 1.2f;
}

void AddConfetti(HouseBuilder& site) {
  ParticleStyle confetti = ParticleStyle::Confetti();
  confetti.burst = 220;
  confetti.life = 3;
  confetti.speed = 11;
  confetti.size = 0.22f;
  confetti.radius = 3;
  site.completeVfx =
      site.Object().AddChild("Confetti", {0, 3.5f, 2}).Add<ParticleEmitter>(confetti);
}

}  // namespace

void AddHouseStages(HouseBuilder& site) {
  // The extra one is stage 0, which has no row: eleven stages need ten rows.
  if (std::ssize(Stages()) != BuildingHouseContainer::Shipped().StageCount() + 1) {
    Fail("house_stages.csv needs {} rows, one for each model", Stages().size() - 1);
  }
  site.stage = site.Object().AddChild("Stages");
  site.stage->Off();
  for (int id = 0; id < std::ssize(Stages()); ++id) {
    SceneObject& object = site.stage->AddChild(fmt::format("Stage_{}", id));
    object.Off();
    auto& step = object.Add<HouseStage>();
    step.id = id;
    step.maxStageToShow = Stages()[id].lastSeenAt;
    const auto model = [id](MeshBuilder& m) { AppendStage(m, id, false); };
    step.listDeactiveState = {
        town::AddScenery(object, fmt::format("HouseStage_{}", id), model).Object()};
    site.stages.push_back(step);
    if (!Stages()[id].addFittings) continue;
    Stages()[id].addFittings(object);
    object.Add<WhileShown>(RebuildWalkableMesh, nullptr);
  }
}

void AddHouseCutScene(HouseBuilder& site) {
  AddCamera(site);
  AddConfetti(site);
  site.houseCompleteDirector = site.Object().AddChild("CutScene").Add<Timeline>();
  site.houseCompleteDirector->unscaled = true;
  // One track takes the pillars of every segment, so the reference has to stay valid while
  // AddSegment adds more tracks.
  TimelineTrack& pillars = site.houseCompleteDirector->AddTrack(HouseBuilder::kPillarTrack);
  for (int stage = 1; stage < std::ssize(Stages()); ++stage) AddSegment(site, stage, pillars);
}

}  // namespace dunholt
