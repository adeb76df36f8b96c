/*
 * Boils the running game down to a hash, a readable digest and a list of poses. All three walk the
 * scene through VisitObjects, and the digest carries the hash beside its figures. Hasher keeps one
 * running value, so the order of the Add calls and of the objects is part of the result: changing
 * either makes new hashes incomparable with those from earlier traces.
 */
#include "playtest/digest.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "customers/navigation/npc_movement.h"
#include "customers/npc/npc_config.h"
#include "customers/npc/npc_manager.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scenes.h"
#include "player/player_value_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/game_data.h"

namespace dunholt::playtest {
namespace {

// Mixes whole words, so that hashing every object each frame stays cheap; the same on every
// machine and build, unlike std::hash.
class Hasher {
 public:
  // Multiplying carries a difference only towards the higher bits. The shift folds the high bits
  // back down, so that they also reach the low bits in the next round.
  void Add(std::uint64_t word) {
    value_ = (value_ ^ word) * kPrime;
    value_ ^= value_ >> 29;
  }
  void Add(std::int64_t word) { Add(static_cast<std::uint64_t>(word)); }
  // Numbers go in by their bits, not rounded, so the smallest drift shows. It also means that 0.0
  // and -0.0 hash differently.
  void Add(double number) { Add(std::bit_cast<std::uint64_t>(number)); }
  void Add(float number) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
  void Add(Vec3 v) { Add(Pack(v.x, v.y)), Add(v.z); }
  void Add(Quat q) { Add(Pack(q.x, q.y)), Add(Pack(q.z, q.w)); }
  // The length goes in first because the last word is padded with zeros: without it, "ab" and "ab"
  // followed by a zero byte would hash alike. Ten characters make two words, one of 8 bytes and
  // one of 2 bytes plus padding.
  void Add(std::string_view text) {
    Add(std::uint64_t{text.size()});
    for (std::size_t at = 0; at < text.size(); at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + at, std::min(sizeof word, text.size() - at));
      Add(word);
    }
  }
  std::uint64_t Value() const { return value_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3u;

  // Puts `a` in the upper and `b` in the lower 32 bits, so two floats cost one round of mixing and
  // swapping them changes the word.
  static std::uint64_t Pack(float a, float b) {
    return std::uint64_t{std::bit_cast<std::uint32_t>(a)} << 32 | std::bit_cast<std::uint32_t>(b);
  }

  std::uint64_t value_ = 0xcbf29ce484222325u;
};

// Both roots in hierarchy order, without the roots themselves. What is switched off is left out
// below the object that is off, which is where the time of a walk over the whole tree goes.
void VisitObjects(const std::function<void(SceneObject&)>& visit, Inactive inactive) {
  for (SceneObject* root : {&Scenes::Root(), &Scenes::PersistentRoot()}) {
    root->Visit(
        [&](SceneObject& object) {
          if (&object != root) visit(object);
        },
        inactive);
  }
}

// Nothing while no store is loaded.
std::optional<float> Cash() {
  const Ref<DataManager> data = DataManager::Instance();
  return data ? std::optional(data->UserPrefs().money) : std::nullopt;
}

// The 0.0 removes the sign of a negative zero, so -0.0002 and 0.0002 read the same in two digests.
Json Rounded(double value) { return std::round(value * 1000) / 1000 + 0.0; }
Json Point(Vec3 at) { return Json::Array({Rounded(at.x), Rounded(at.y), Rounded(at.z)}); }

}  // namespace

std::uint64_t StateHash() {
  Hasher hash;
  hash.Add(Time::FrameCount());
  hash.Add(Time::Now());
  hash.Add(Time::RealNow());
  hash.Add(Clock::UtcNow().Ticks());
  hash.Add(Random::State());
  // With no store loaded -1 goes in, which keeps that state apart from a store with no cash.
  hash.Add(Cash().value_or(-1));
  VisitObjects(
      [&](SceneObject& object) {
        hash.Add(std::string_view(object.name));
        // The walk still visits an object that is off and skips only what is below it, so this
        // flag can be either value. Changes beneath such an object do not reach the hash.
        hash.Add(std::uint64_t{object.IsActiveSelf()});
        // The pose is local, so moving a parent changes its own entry and not those of its
        // children.
        hash.Add(object.LocalPosition());
        hash.Add(object.LocalRotation());
        hash.Add(object.LocalScale());
      },
      Inactive::Skip);
  return hash.Value();
}

// Padded to 16 digits, so that all hashes have the same width: 255 becomes 00000000000000ff.
std::string StateHashText() { return fmt::format("{:016x}", StateHash()); }

Json StateDigest() {
  Json customers = Json::Array();
  // Without a manager the list of customers stays empty, and the digest is still made.
  if (const Ref<NpcManager> npcs = NpcManager::Instance()) {
    for (const Ref<NpcConfig>& npc : npcs->NpcConfigs()) {
      const Ref<SceneObject> target = npc->GetTarget();
      const Ref<NavAgent> legs = npc->npcMovement ? npc->npcMovement->agent : nullptr;
      // The end of the path is given only for an enabled agent that has a destination; otherwise
      // path_end is null.
      const bool isWalking = legs && legs->IsEnabled() && legs->HasDestination();
      customers.Push(Json::Object({{"name", npc->Object().name},
                                   {"position", Point(npc->Object().Position())},
                                   {"state", EnumName(npc->stateNpcInMarket)},
                                   {"target", target ? Json(target->Path()) : Json()},
                                   {"path_end", isWalking ? Point(legs->Destination()) : Json()}}));
    }
  }
  const Ref<PlayerValueManager> player = PlayerValueManager::Instance();
  int objects = 0;
  // Counts inactive objects too, unlike the hash. Switching an object off therefore changes the
  // hash but leaves this number as it is.
  VisitObjects([&](SceneObject&) { ++objects; }, Inactive::Include);
  return Json::Object(
      {{"frame", Time::FrameCount()},
       {"game_seconds", Rounded(Time::Now())},
       {"clock", Clock::UtcNow().IsoText()},
       {"cash", Cash() ? Json(Rounded(*Cash())) : Json()},
       {"player",
        player && player->playerTransform ? Point(player->playerTransform->Position()) : Json()},
       {"customers", std::move(customers)},
       {"objects", objects},
       {"random", fmt::format("{:016x}", Random::State())},
       {"hash", StateHashText()}});
}

// Walks the same objects as StateHash, so its lines can show which object made two hashes differ.
// The floats are printed unrounded, with enough digits to tell any two values apart.
std::string ObjectPoses() {
  std::string text;
  VisitObjects(
      [&](SceneObject& object) {
        const Vec3 at = object.LocalPosition();
        const Quat turn = object.LocalRotation();
        const Vec3 scale = object.LocalScale();
        text += fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}\n", object.Path(),
                            object.IsActiveSelf() ? "on" : "off", at.x, at.y, at.z, turn.x, turn.y,
                            turn.z, turn.w, scale.x, scale.y, scale.z);
      },
      Inactive::Skip);
  return text;
}

}  // namespace dunholt::playtest
