/*
 * Moves and draws the fishing line, and works out the waves that lift the float. A cast gives the
 * line its water point and starts the throw; the end flies in an arc, eases down to the water and
 * then follows it. Sag is separate and can be pulled out at any point of this. Resetting clears
 * the water point, which stops the updates until the next cast.
 */
#include "minigames/fishing/fishing_rod.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/fishing/fishing_manager.h"

namespace dunholt {

void FishingLine::Created() {
  lineRenderer = Get<LineRenderer>();
  // Straightening wears sagFactor down to 0, so the first value is kept for the next throw to
  // restore.
  originSagFactor = sagFactor;
}

void FishingLine::StartThrowing() {
  throwTimer = 0;
  isThrowing = true;
  sagFactor = originSagFactor;
  if (fishingBuoy) fishingBuoy->On();
}

void FishingLine::Straightening() {
  isStraightening = true;
  straightenTimer = 0;
}

void FishingLine::ResetLine() {
  // With every point on the tip, the line has no length to see.
  lineRenderer->points.assign(curvePoints, rodTip->Position());
  waterPoint = nullptr;
  isThrowing = isLerp = isStraightening = false;
  if (fishingBuoy) fishingBuoy->Off();
}

void FishingLine::LateFrame() {
  if (!waterPoint) return;
  // Sag and end are brought up to date before drawing, so the curve shows this frame's values.
  if (isStraightening) Straighten();
  MoveEnd();
  Draw();
}

void FishingLine::Straighten() {
  straightenTimer += Time::Delta();
  const float progress = straightenTimer / straightenDuration;
  // Each frame shrinks what the last one left, so the sag goes faster than evenly. From 2, frames
  // at progress 0.5, 0.75 and 1 leave 1, 0.25 and 0.
  sagFactor *= 1 - Clamp01(progress);
  isStraightening = progress < 1;
}

void FishingLine::MoveEnd() {
  if (isThrowing) {
    throwTimer += Time::Delta();
    const float progress = throwTimer / throwDuration;
    endPoint = ArcPoint(progress);
    isThrowing = progress < 1;
    // The end of the throw hands over to the easing, whose timer is held at 0 until then.
    isLerp = !isThrowing;
    lerpTimer = 0;
  } else if (isLerp) {
    lerpTimer += Time::Delta();
    const float progress = lerpTimer / lerpDuration;
    // Starts from wherever the end now is, so it also keeps up with a moving water point. At
    // progress 1 it lands exactly on it.
    endPoint = Lerp(endPoint, waterPoint->Position(), Clamp01(progress));
    isLerp = progress < 1;
  } else {
    endPoint = waterPoint->Position();
  }
}

// It leaves the tip and ends over the water point, at the tip's height.
Vec3 FishingLine::ArcPoint(float t) const {
  const Vec3 tip = rodTip->Position();
  // A long last frame of the throw must not carry the float past the water point.
  Vec3 point = Lerp(tip, waterPoint->Position(), Clamp01(t));
  // A parabola that is 0 above the tip at t 0 and 1, and maxHeight above it at t 0.5.
  point.y = tip.y + maxHeight - 4 * maxHeight * (t - 0.5f) * (t - 0.5f);
  return point;
}

void FishingLine::Draw() {
  const Vec3 start = rodTip->Position();
  // The control point of a quadratic curve, which passes only halfway to it: a sagFactor of 2
  // lowers the middle of the line by 1.
  const Vec3 middle = (start + endPoint) / 2.f - kUp * sagFactor;
  lineRenderer->points.resize(curvePoints);
  for (int i = 0; i < curvePoints; ++i) {
    // Dividing by one less than the count puts the last point exactly at t 1, on the float. It
    // takes at least two points.
    const float t = static_cast<float>(i) / (curvePoints - 1);
    lineRenderer->points[i] = Lerp(Lerp(start, middle, t), Lerp(middle, endPoint, t), t);
  }
  if (fishingBuoy) fishingBuoy->SetPosition(endPoint);
}

void FishingRod::Started() {
  fishProbabilities =
      FishingManager::Instance()->fishingContainer.fishingRodContainer.at(id).fishRates;
  fishingBuoy->Off();
}

void FishingRod::SetWaterPointFishingLine(SceneObject& waterPoint) {
  const Vec3 mark = fishingWaterPoint->Position();
  // Only the level place comes from the mark; the height stays, as the manager sets it from the
  // waves.
  waterPoint.SetPosition({mark.x, waterPoint.Position().y, mark.z});
  rope->waterPoint = waterPoint;
  rope->fishingBuoy = fishingBuoy;
}

float WaterWaveCalculator::CalculateWaveHeight(Vec3 worldPos) const {
  const double time = Time::Now() * waveSpeed;
  const Vec3 at = worldPos * waveFrequency;
  // Four sines of different pace keep the swell from looking regular. Their sum lies within 4
  // either way, so the result stays within twice waveHeight.
  const double alongX = std::sin(time + at.x) + std::sin(1.3 * time + 2.2 * at.x);
  const double alongZ = std::sin(2.2 * time + 0.6 * at.z) + std::sin(0.4 * time + 1.3 * at.z);
  return waveHeight * static_cast<float>(alongX + alongZ) / 2;
}

}  // namespace dunholt
