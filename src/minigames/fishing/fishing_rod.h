// A rod on the pier, its line, and the swell that the float rides.
#pragma once

#include "engine/scene/component.h"
#include "minigames/fishing/fishing_container.h"

namespace dunholt {

class LineRenderer;

// A sagging curve from the rod's tip to the float. It is thrown in an arc, sinks to the water point
// and then follows that.
class FishingLine : public Component {
 public:
  Ref<SceneObject> rodTip;
  // Empty while the line is in.
  Ref<SceneObject> waterPoint;
  Ref<SceneObject> fishingBuoy;
  int curvePoints = 10;
  float throwDuration = 1;
  // Of the throw, above the tip.
  float maxHeight = 5;
  // How far the curve's middle control point hangs below the straight line.
  float sagFactor = 2;
  float straightenDuration = 0.5f;
  float lerpDuration = 0.5f;

  void StartThrowing();
  void Straightening();
  void ResetLine();

 private:
  void Created() override;
  void LateFrame() override;
  void Straighten();
  void MoveEnd();
  Vec3 ArcPoint(float t) const;
  void Draw();

  Ref<LineRenderer> lineRenderer;
  bool isThrowing = false;
  bool isLerp = false;
  bool isStraightening = false;
  float throwTimer = 0;
  float straightenTimer = 0;
  float lerpTimer = 0;
  float originSagFactor = 0;
  Vec3 endPoint = kZero;
};

class FishingRod : public Component {
 public:
  int id = 0;
  // The mark on the water in front of it.
  Ref<SceneObject> fishingWaterPoint;
  Ref<SceneObject> fishingCam;
  Ref<FishingLine> rope;
  Ref<SceneObject> fishingBuoy;
  FishPercents fishProbabilities{};

  void ActiveFishingCam(bool active) { fishingCam->SetActive(active); }
  // Brings the point to this rod's mark, at its own height, and ties the line to it.
  void SetWaterPointFishingLine(SceneObject& waterPoint);
  void Throw() { rope->StartThrowing(); }
  void StraightRope() { rope->Straightening(); }
  void ResetRope() { rope->ResetLine(); }

 private:
  void Started() override;
};

class WaterWaveCalculator : public Component {
 public:
  float waveFrequency = 1;
  float waveSpeed = 2;
  float waveHeight = 0.1f;

  // Above or below still water, now.
  float CalculateWaveHeight(Vec3 worldPos) const;
};

}  // namespace dunholt
