// The run-long manager of the configuration, the start-up chores and the missions' progress.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/singleton.h"

namespace dunholt {

enum class FPSType;
enum class GraphicType;
struct ConfigGameplay;
struct ProductContainer;
struct ProductStat;

// Keeps the banner ad hidden until it is finished.
class IBannerBlocker {
 public:
  virtual ~IBannerBlocker() = default;
  virtual bool IsFinished() const = 0;
};

class GenericBannerBlocker final : public IBannerBlocker {
 public:
  explicit GenericBannerBlocker(std::function<bool()> isFinished)
      : isFinished_(std::move(isFinished)) {}

  bool IsFinished() const override { return !isFinished_ || isFinished_(); }

 private:
  std::function<bool()> isFinished_;
};

class GameManager : public SingletonDontDestroy<GameManager> {
 public:
  static constexpr int slotDailyMissionSave = 100;
  static constexpr float maxTip = 30;

  const ProductContainer& productContainer;
  const ConfigGameplay& configGameplay;
  int osVersion = 0;
  int ram = 0;  // megabytes
  bool isIpad = false;

  GameManager();

  // True once the start-up chores are done, half a second after the manager has started. They
  // repair the tutorial's flags, so whatever reads those at a launch waits for this.
  bool HasBooted() const { return booted_; }

  // An unknown id gives the first product; customers rely on that.
  const ProductStat& GetProductStat(int id) const;
  bool CheckPayment1Complete() const;
  bool CheckPayment2Complete() const;

  // Applies the saved graphics settings; on the `firstTime` it first saves the given ones.
  void LoadDataSetting(bool firstTime, GraphicType type, FPSType fpsType);
  // False when it is already registered.
  bool AddBannerBlocker(std::shared_ptr<IBannerBlocker> blocker);
  // Whether this is a low-memory organic install, which is spared some ads.
  bool CheckNotInitAds() const;
  void LogCashIn(float amount, std::string_view point) const;

  // The seven-day event (monetisation/seven_day/mission_progress.cpp).

  // `day` counts from 1.
  static constexpr int MissionKey(int day, int id) { return id + slotDailyMissionSave * (day - 1); }
  void LoadKeyMissionData();
  void UpdateNewDayLogin();
  void UpdateMissionProcess(int id, int value);
  void CheckShowNotiMission();
  void RemoveMissionClaimed(int key);

  // Aids for testers.

  void CompleteMissionNow();
  void FillAll();
  // These move the first start, and the big sale's, this many days into the past.
  void SetDaysStart(int day);
  void SetDaysStartBigSale(int day);

 private:
  void Created() override;
  void Shown() override;
  void Started() override;

  Routine Boot();
  Routine LoadBanner();
  void LoadTutorial();

  std::vector<std::shared_ptr<IBannerBlocker>> bannerBlockers_;
  RoutineHandle showBannerRoutine_;
  bool booted_ = false;
};

}  // namespace dunholt
