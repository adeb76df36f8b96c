// The flags of a placeable or tappable item. Rules set them and displays subscribe to them.
#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace dunholt {

enum class GameItemState { None, Highlighted, Holding, Moving };

class GameItemStatus : public Component {
 public:
  Event<GameItemState> OnStateChange;
  Event<bool> OnMovingStatusUpdate;
  Event<bool> OnOpenBoxStatusUpdate;
  Event<bool> OnPositionValidStatusUpdate;
  Event<bool> OnHightlightStatusUpdate;

  GameItemState CurrentState() const { return currentState_; }
  // Unlike the flags, the state tells of real changes only.
  void CurrentState(GameItemState state) {
    if (state != std::exchange(currentState_, state)) OnStateChange.Raise(state);
  }
  // Being moved, and whether it may be put down where it is.
  bool MovingValid() const { return movingValid_; }
  void MovingValid(bool valid) { Store(movingValid_, valid, OnMovingStatusUpdate); }
  bool PositionValid() const { return isPositionValid_; }
  void PositionValid(bool valid) { Store(isPositionValid_, valid, OnPositionValidStatusUpdate); }
  bool OpenBox() const { return isOpenBox_; }
  void OpenBox(bool open) { Store(isOpenBox_, open, OnOpenBoxStatusUpdate); }
  // Aimed at.
  bool IsHighlighted() const { return isHightlighed_; }
  void IsHighlighted(bool highlighted) {
    Store(isHightlighed_, highlighted, OnHightlightStatusUpdate);
  }

  // Each listens until its owner is destroyed or unsubscribes, and hears the present value at once.
  template <class Owner, class Handler>
  void SubscribeToStatusChange(Owner& owner, Handler handler) {
    Subscribe(OnStateChange, currentState_, owner, handler);
  }
  template <class Owner, class Handler>
  void SubscribeToMovingStatusUpdate(Owner& owner, Handler handler) {
    Subscribe(OnMovingStatusUpdate, movingValid_, owner, handler);
  }
  template <class Owner, class Handler>
  void SubscribeToHighlightStatusUpdate(Owner& owner, Handler handler) {
    Subscribe(OnHightlightStatusUpdate, isHightlighed_, owner, handler);
  }
  template <class Owner, class Handler>
  void SubscribeToPositionValidStatusUpdate(Owner& owner, Handler handler) {
    Subscribe(OnPositionValidStatusUpdate, isPositionValid_, owner, handler);
  }
  template <class Owner, class Handler>
  void SubscribeToOpenBoxdStatusUpdate(Owner& owner, Handler handler) {
    Subscribe(OnOpenBoxStatusUpdate, isOpenBox_, owner, handler);
  }
  void UnsubscribeFromStatusChange(const Tracked& owner) { OnStateChange.Unsubscribe(owner); }
  void UnsubscribeFromMovingStatusUpdate(const Tracked& owner) {
    OnMovingStatusUpdate.Unsubscribe(owner);
  }
  void UnsubscribeFromHightlightStatusUpdate(const Tracked& owner) {
    OnHightlightStatusUpdate.Unsubscribe(owner);
  }
  void UnsubscribeToPositionValidStatusUpdate(const Tracked& owner) {
    OnPositionValidStatusUpdate.Unsubscribe(owner);
  }
  void UnsubscribeToOpenBoxStatusUpdate(const Tracked& owner) {
    OnOpenBoxStatusUpdate.Unsubscribe(owner);
  }

 private:
  // The flags store and tell every time, changed or not.
  static void Store(bool& flag, bool value, Event<bool>& told) {
    flag = value;
    told.Raise(value);
  }

  template <class T, class Owner, class Handler>
  static void Subscribe(Event<T>& event, const T& value, Owner& owner, Handler handler) {
    event.Subscribe(owner, handler);
    Event<T> first;
    first.Subscribe(owner, std::move(handler));
    first.Raise(value);
  }

  GameItemState currentState_ = GameItemState::None;
  bool movingValid_ = false;
  bool isHightlighed_ = false;
  bool isPositionValid_ = false;
  bool isOpenBox_ = false;
};

}  // namespace dunholt
