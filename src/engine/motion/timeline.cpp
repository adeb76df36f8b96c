/*
 * Plays spans of eased change and timed calls along one clock. Starting sets the scene up for the
 * chosen time by applying the spans of every track that is not muted. After that, each frame moves
 * the clock from marker to marker and then to its own end, applying just the spans that the step
 * touches.
 */
#include "engine/motion/timeline.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace dunholt {

TimelineTrack& TimelineTrack::Add(float start, float duration, Ease ease,
                                  std::function<void(float)> apply) {
  spans_.push_back({start, duration, ease, std::move(apply)});
  return *this;
}

void TimelineTrack::Span::ApplyAt(float time) const {
  const float end = start + duration;
  // Testing the end first gives exactly 1, also for a span of no duration once its time has come.
  apply(time >= end ? 1 : Evaluate(ease, InverseLerp(start, end, time)));
}

// A deque does not move its elements when it grows at the end, so references to earlier tracks
// stay valid.
TimelineTrack& Timeline::AddTrack(std::string name) {
  return tracks_.emplace_back(std::move(name));
}

Ref<TimelineTrack> Timeline::FindTrack(std::string_view name) {
  const auto found = std::ranges::find(tracks_, name, &TimelineTrack::name);
  return found == tracks_.end() ? nullptr : &*found;
}

void Timeline::AddMarker(float time, std::function<void()> call) {
  // Markers stay sorted, and those of equal time run in the order they were added.
  markers_.insert(std::ranges::upper_bound(markers_, time, {}, &Marker::time),
                  {time, std::move(call)});
}

void Timeline::PlayFrom(float time) {
  time_ = time;
  playing_ = true;
  // From time 5, spans starting at 1, 4, 8 and 12 are applied in the order 12, 8, 1, 4. This
  // depends on their having been added in rising time.
  for (const TimelineTrack& track : tracks_) {
    if (track.muted) continue;
    // Of several spans that change one thing, the one nearest to the present has the last word.
    for (auto span = track.spans_.rbegin(); span != track.spans_.rend(); ++span) {
      if (span->start > time) span->ApplyAt(time);
    }
    for (const TimelineTrack::Span& span : track.spans_) {
      if (span.start <= time) span.ApplyAt(time);
    }
  }
}

void Timeline::Stop() { playing_ = false; }

void Timeline::Frame() {
  if (!playing_) return;
  const float from = time_;
  const float to = from + speed * (unscaled ? Time::RealDelta() : Time::Delta());
  // Halting at each marker keeps a long frame from playing on past one that stops the scene.
  for (const Marker& marker : markers_) {
    if (marker.time <= from || marker.time > to) continue;
    MoveTo(marker.time);
    Guarded(marker.call);
    // The call may have stopped play or jumped elsewhere with `PlayFrom`; the rest of this step is
    // then void.
    if (!playing_ || time_ != marker.time) return;
  }
  MoveTo(to);
  if (time_ >= Length()) Stop();
}

void Timeline::MoveTo(float time) {
  for (const TimelineTrack& track : tracks_) {
    if (track.muted) continue;
    for (const TimelineTrack::Span& span : track.spans_) {
      // A span from 4 to 5.5 gets its final 1 in the step from 5.4 to 5.6, and is skipped in the
      // next because 5.5 > 5.6 fails. The test needs the old `time_`, so that is updated last.
      if (span.start <= time && span.start + span.duration > time_) span.ApplyAt(time);
    }
  }
  time_ = time;
}

// Muted tracks count too, so muting does not shorten the scene.
float Timeline::Length() const {
  float length = markers_.empty() ? 0 : markers_.back().time;
  for (const TimelineTrack& track : tracks_) {
    for (const TimelineTrack::Span& span : track.spans_) {
      length = std::max(length, span.start + span.duration);
    }
  }
  return length;
}

}  // namespace dunholt
