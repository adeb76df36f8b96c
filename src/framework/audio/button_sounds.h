// Components that give a button its click, or an object its sound on appearing. In a scene without
// an AudioManager they are silent.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace dunholt {

// Plays a key on every click of the button on the same object.
class ClickSound : public Component {
 private:
  void Created() override;

  virtual std::string_view Key() const = 0;
};

class ButtonSound final : public ClickSound {
 public:
  std::string soundName = "Button";

 private:
  std::string_view Key() const override { return soundName; }
};

// A key of a keypad.
class CaculatorButton final : public ClickSound {
  std::string_view Key() const override { return "SupplyScan"; }
};

// The button that turns the store's sign.
class OpenCloseStore final : public ClickSound {
  std::string_view Key() const override { return "OpenClose"; }
};

enum class PayMentSoundType { cash, cents };

// A note or a coin of the change drawer.
class PaymentButton final : public ClickSound {
 public:
  explicit PaymentButton(PayMentSoundType type = PayMentSoundType::cash) : payMentSoundType(type) {}

  PayMentSoundType payMentSoundType;

 private:
  std::string_view Key() const override {
    return payMentSoundType == PayMentSoundType::cash ? "Cash" : "Coin";
  }
};

class Sounder final : public Component {
 public:
  explicit Sounder(std::string key = {}) : soundName(std::move(key)) {}

  bool playOnEnable = true;
  std::string soundName;

  void PlaySound();

 private:
  void Shown() override;
};

}  // namespace dunholt
