// Makes the sun, the sky and the sea follow the store's clock. It stands beside an Environment.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace dunholt {

class Environment;
class MeshRenderer;

class DayController : public Component {
 public:
  // Minutes of the day at which dusk begins and night is complete.
  float timeStartChange = 18 * 60;
  int timeToChangeNight = 20 * 60 + 30;
  float maxLightIntensity = 1;
  float minLightIntensity = 0.7f;
  // Turns the sun's whole course about the vertical.
  float sunYaw = 0;
  Ref<MeshRenderer> oceanMesh;
  Color oceanDayMat = kWhite;
  Color oceanNightMat = kWhite;

  void UpdateSky();
  // The look of so many minutes after opening time.
  void ShowTime(float timeInGameplay);

 private:
  void Created() override;
  void Shown() override;
  void Started() override;

  Ref<Environment> lightGameplay;
};

}  // namespace dunholt
