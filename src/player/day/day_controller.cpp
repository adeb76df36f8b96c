/*
 * Turns the saved minutes since opening into the look of the sky, the sunlight and the sea. It
 * does so once at the start and again at each UpdateSkyAndLight event, and the Environment found
 * in Created receives the result.
 */
#include "player/day/day_controller.h"

#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "framework/events/game_play_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr float kOpeningMinute = 480;
// Where the engine's sky has become night.
constexpr float kSkyNightHour = 21;

}  // namespace

void DayController::Created() { lightGameplay = Get<Environment>(); }

void DayController::Shown() { Listen(GamePlayEvent::UpdateSkyAndLight, &DayController::UpdateSky); }

void DayController::Started() { UpdateSky(); }

void DayController::UpdateSky() {
  ShowTime(static_cast<float>(DataManager::Instance()->DayGameplayPrefs().timeInGameplay));
}

// Until dusk the sky's hour is the clock's; during dusk it runs ahead, to reach night on time.
// Example: 675 minutes give minute 1155, which with the default times is 19:15 and a dusk of 0.5.
// The sky then shows 19.5 hours, and the sun's intensity is 0.85.
void DayController::ShowTime(float timeInGameplay) {
  const float minute = kOpeningMinute + timeInGameplay;
  const float dusk = InverseLerp(timeStartChange, static_cast<float>(timeToChangeNight), minute);
  const float hour = dusk > 0 ? Lerp(timeStartChange / 60, kSkyNightHour, dusk) : minute / 60;

  Atmosphere sky = Atmosphere::AtHour(hour);
  sky.sunDirection = FromYaw(sunYaw) * sky.sunDirection;
  lightGameplay->atmosphere = sky;
  lightGameplay->sunIntensity = Lerp(maxLightIntensity, minLightIntensity, dusk);
  if (oceanMesh) oceanMesh->tint = Lerp(oceanDayMat, oceanNightMat, dusk);
}

}  // namespace dunholt
