// Lets the looks of one object follow whether another is shown.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/events/game_play_event.h"

namespace dunholt {

// Either call may be empty.
class WhileShown : public Component {
 public:
  WhileShown(std::function<void()> shown, std::function<void()> hidden)
      : shown_(std::move(shown)), hidden_(std::move(hidden)) {}

 private:
  void Shown() override {
    if (shown_) shown_();
  }
  void Hidden() override {
    if (hidden_) hidden_();
  }

  std::function<void()> shown_;
  std::function<void()> hidden_;
};

// For an object with colliders.
inline void RebuildWalkableMesh() { GamePlayEvent::BuildNavMesh.Raise(); }

}  // namespace dunholt
