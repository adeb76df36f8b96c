// A cut scene: named tracks of timed changes, and markers that call back into the game.
//
//   timeline.AddTrack("Roof").Add(4, 1.5f, Ease::OutBounce, [roof](float t) { ... });
//   timeline.AddMarker(6, [builder] { builder->CompleteCutScene(); });
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace dunholt {

class TimelineTrack : public Tracked {
 public:
  explicit TimelineTrack(std::string trackName) : name(std::move(trackName)) {}

  std::string name;
  // A muted track changes nothing.
  bool muted = false;

  // `apply` gets the eased progress. When play begins it is also told 0 if its time is still to
  // come and 1 if it is over, so the scene is right from any starting time. Add in rising time.
  TimelineTrack& Add(float start, float duration, Ease ease, std::function<void(float)> apply);

 private:
  friend class Timeline;

  struct Span {
    float start;
    float duration;
    Ease ease;
    std::function<void(float)> apply;

    void ApplyAt(float time) const;
  };

  std::vector<Span> spans_;
};

class Timeline : public Component {
 public:
  float speed = 1;
  // On real time, so it plays while the game stands still.
  bool unscaled = false;

  TimelineTrack& AddTrack(std::string name);
  // Empty for an unknown name.
  Ref<TimelineTrack> FindTrack(std::string_view name);
  // Runs when play passes that time, but not when it begins there.
  void AddMarker(float time, std::function<void()> call);

  // Plays until Stop, or to the last span or marker.
  void PlayFrom(float time);
  // Leaves everything as it stands.
  void Stop();
  bool IsPlaying() const { return playing_; }

 private:
  struct Marker {
    float time;
    std::function<void()> call;
  };

  void Frame() override;
  void MoveTo(float time);
  float Length() const;

  std::deque<TimelineTrack> tracks_;
  std::vector<Marker> markers_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace dunholt
