// The game-wide tuning of data/config_gameplay.json. Times are seconds and lengths metres unless a
// name or a comment says otherwise.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/motion/ease.h"
#include "framework/layers.h"

namespace dunholt {

struct ConfigGameplay {
  // Handling stock.
  float durationFill = 0;
  float selectBox = 0;            // the flight into the hand
  std::vector<float> heightFill;  // arc heights by shelf floor, from the top
  float heightPutIn = 0;
  Curve easeFill;
  Curve easePutBox;
  Curve easeScalePutBox;
  Vec3 punchPlace = kZero;
  float forceThrow = 0;
  float trashHeight = 0;
  float fillStorage = 0;
  std::vector<float> heightWarehouse;  // arc heights by rack row

  // Aiming and placing.
  float distanceRaycast = 0;
  float outlineWidth = 0;
  float maxDistance = 0;
  Color valid;
  Color invalid;
  Ease easeRotateShelf = Ease::Linear;
  float durationRotationShelf = 0;
  std::vector<std::string> nameTags;  // what blocks a storage rack
  LayerMask layerMaskMoveShelfCashier = layers::kPlacementMask;
  LayerMask layerMaskMoveStorage = layers::kPlacementMask;
  LayerMask layerMaskMoveBox = layers::kPlacementMask;
  LayerMask layerMaskMoveGroundObject = layers::kGroundMask;

  // What a new game starts with.
  float money = 0;
  int coin = 0;
  int ticket = 0;

  // The checkout.
  float offSetWithBag = 0;
  float heightToBag = 0;
  float durationToBag = 0;
  float heightCash = 0;
  float xCashSpawn = 0;
  float zCashSpawn = 0;

  // People and the day.
  float timeSpawnNpc = 0;
  int npcMaxQuantity = 0;
  int IDPickMax = 0;  // customer models are numbered from 1 to one below this
  float timeBetweenGarbage = 0;
  float moveSpeedBot = 0;
  float minRealTimeOnDay = 0;  // minutes
  int paymentTut1 = 3;
  int paymentTut2 = 5;

  // Level gates.
  int levelShowNoAdsPack = 0;
  int levelShowSevenDayBtn = 0;
  int levelShowTip = 0;
  int levelShowStartUpPack = 0;
  int levelShowBigSalePack = 0;
  int levelShowPremiumPack = 0;
  int levelShowUpgradeShelfBtn = 0;
  int levelShowFishingFeature = 0;
  int levelToUnlockLand = 0;
  int levelToSurvey = 0;
  int maxLevel = 0;

  // Timed events.
  int startupTimSpan = 0;           // days
  int bigSaleTimSpan = 0;           // hours
  int eventRareFishingTimSpan = 0;  // hours
  int minStartRareFishingMinute = 0;
  int maxStartRareFishingMinute = 0;

  // The length of one minute of the store's 13-hour day.
  float SecondsPerGameMinute() const { return minRealTimeOnDay / 13; }

  void Fields(auto& field) {
    field("durationFill", durationFill);
    field("selectBox", selectBox);
    field("heightFill", heightFill);
    field("heightPutIn", heightPutIn);
    field("easeFill", easeFill);
    field("easePutBox", easePutBox);
    field("easeScalePutBox", easeScalePutBox);
    field("punchPlace", punchPlace);
    field("forceThrow", forceThrow);
    field("trashHeight", trashHeight);
    field("fillStorage", fillStorage);
    field("heightWarehouse", heightWarehouse);
    field("distanceRaycast", distanceRaycast);
    field("outlineWidth", outlineWidth);
    field("maxDistance", maxDistance);
    field("valid", valid);
    field("invalid", invalid);
    field("easeRotateShelf", easeRotateShelf);
    field("durationRotationShelf", durationRotationShelf);
    field("nameTags", nameTags);
    field("money", money);
    field("coin", coin);
    field("ticket", ticket);
    field("offSetWithBag", offSetWithBag);
    field("heightToBag", heightToBag);
    field("durationToBag", durationToBag);
    field("heightCash", heightCash);
    field("xCashSpawn", xCashSpawn);
    field("zCashSpawn", zCashSpawn);
    field("timeSpawnNpc", timeSpawnNpc);
    field("npcMaxQuantity", npcMaxQuantity);
    field("IDPickMax", IDPickMax);
    field("timeBetweenGarbage", timeBetweenGarbage);
    field("moveSpeedBot", moveSpeedBot);
    field("minRealTimeOnDay", minRealTimeOnDay);
    field("paymentTut1", paymentTut1);
    field("paymentTut2", paymentTut2);
    field("levelShowNoAdsPack", levelShowNoAdsPack);
    field("levelShowSevenDayBtn", levelShowSevenDayBtn);
    field("levelShowTip", levelShowTip);
    field("levelShowStartUpPack", levelShowStartUpPack);
    field("levelShowBigSalePack", levelShowBigSalePack);
    field("levelShowPremiumPack", levelShowPremiumPack);
    field("levelShowUpgradeShelfBtn", levelShowUpgradeShelfBtn);
    field("levelShowFishingFeature", levelShowFishingFeature);
    field("levelToUnlockLand", levelToUnlockLand);
    field("levelToSurvey", levelToSurvey);
    field("maxLevel", maxLevel);
    field("startupTimSpan", startupTimSpan);
    field("bigSaleTimSpan", bigSaleTimSpan);
    field("eventRareFishingTimSpan", eventRareFishingTimSpan);
    field("minStartRareFishingMinute", minStartRareFishingMinute);
    field("maxStartRareFishingMinute", maxStartRareFishingMinute);
  }
};

namespace ConfigExtension {

// Read on first use; throws, naming the member, for a value that the game could not play with.
const ConfigGameplay& GetConfigGameplay();

}  // namespace ConfigExtension
}  // namespace dunholt
