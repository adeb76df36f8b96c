// The fishing pier: whether it is open, the rod in use, what is on the hook and where the float is.
#pragma once

#include <optional>

#include "framework/singleton.h"
#include "minigames/fishing/fishing_container.h"

namespace dunholt {

class Animator;
class FishingRod;
class FishingShopRaycast;
class GroupFishing;
class ParticleEmitter;
class WaterWaveCalculator;
enum class FishingStateType;
struct FishingPrefs;

// The fishing section of the saved game.
FishingPrefs& SavedFishing();

// The clips of a rod.
namespace rod_clips {
inline constexpr char kReset[] = "Reset";
inline constexpr char kCast[] = "Catch";
inline constexpr char kBite[] = "Bite";
inline constexpr char kPulling[] = "Pulling";
inline constexpr char kPullComplete[] = "PullComplete";
// The parameter that poses kPulling: the fish's place in the tug.
inline constexpr char kPullIndex[] = "PullIndex";
}  // namespace rod_clips

class FishingManager : public SceneSingleton<FishingManager> {
 public:
  const FishingContainer& fishingContainer = FishingContainer::Shipped();
  Ref<SceneObject> barrierFishing;
  Ref<FishingShopRaycast> fishingShopRaycast;
  Ref<GroupFishing> groupFishing;
  // Where the lesson's guide line leads.
  Ref<SceneObject> fishingSpot;
  // How far the float goes to each side in the tug.
  float fishMoveOffset = 1;
  // Where the float sits. Its down axis lies level, and is the way that a pull moves the float.
  Ref<SceneObject> waterPoint;
  // Shown while the line is out.
  std::vector<Ref<SceneObject>> waterVfx;
  Ref<ParticleEmitter> catchVfx;
  Ref<WaterWaveCalculator> waveCaculator;

  bool goldenTime = false;
  Ref<FishingRod> currentFishingRod;
  // Of the last cast.
  const BaitStat* currentBaitStat = nullptr;
  std::optional<FishRarityInfor> currentFishRarity;
  int fishIndex = 0;
  // The first catches since the records were last closed.
  std::vector<int> newFishingBite;

  // Opens or closes the pier and its shop, and leads a player there who has never been.
  void ActiveFishingArea(bool active);

  void SetFishingRod(FishingRod& fishingRod);
  // These two do nothing before a rod is set.
  void SetTriggerFishingRodAnim(std::string_view triggerName);
  void SetFloatFishingRodAnim(std::string_view floatName, float value);
  // Takes the line in.
  void ResetFishingRod();
  // Throws the line out.
  void SetWaterPoint();
  // The tug position runs from -1 to 1.
  void MoveFish(float fishIndicatorPos);
  void PlayCatchVfx();
  void ChangeFishingState(FishingStateType type);

  // Rolls the rarity and then the species, for the rod and bait in use.
  void UpdateFish();
  FishType GetCurrentFishBite() const;

 private:
  void Started() override;
  void Frame() override { UpdateWaypointHeight(); }
  void UpdateWaypointHeight();
  void SetEnableWaterVfx(bool enable);

  Ref<Animator> fishingRodAnim;
  Vec3 startPosition = kZero;
  Vec3 moveDirection = kZero;
  float baseWaterPointHeigh = 0;
};

}  // namespace dunholt
