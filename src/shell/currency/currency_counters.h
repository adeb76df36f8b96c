// The HUD's counters of cash, mcoin and tickets. They only show: CurrencyManager has already booked
// a claim or a spend when a counter hears of it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dunholt {

class Button;
class Text;
struct UserPrefs;

class CurrencyCounter : public Component {
 public:
  Ref<SceneObject> iconTrans;       // what the icons fly to
  Ref<SceneObject> iconSpawnTrans;  // where they start when a claim names no place in sight
  float squareSpawnsSize = 110;
  Ref<Text> balanceText;
  Ref<Text> addText;
  Ref<Text> minusText;
  float durationCount = 0.5f;
  float durationAnim = 0.5f;
  float durationSpawnIcon = 0.4f;
  Ref<SceneObject> addIcon;  // the "+" badge
  Ref<Button> button;

  // The button opens the shop, so it waits until the first licence has been bought.
  void CheckActiveButton();
  void SetActiveButton(bool active);

 protected:
  // What tells the three counters apart.
  struct Style {
    float UserPrefs::*balance;
    std::string (*numberText)(float);
    const char* iconTemplate;
    const char* arrivalSound;
    const char* addedSound;  // when the "+" label goes; may be null
    float minusLabelStay;
  };

  explicit CurrencyCounter(const Style& style) : style_(style) {}

  void Created() override;
  void Shown() override;

  void ShowClaim(float value, Ref<SceneObject> spawnTrans);
  void ShowSpend(float value);

 private:
  // A "+" or "-" label, which drifts away from its home and goes.
  struct ChangeLabel {
    Ref<Text> text;
    Vec2 home{0, 0};
    Tween motion;
  };

  float LandedBalance() const;
  void ShowNumber(float number);
  void UpdateMoneyDisplay(float duration);
  void Drift(ChangeLabel& label, float delay, float rise, float stay, const char* endSound);
  Vec3 StartOfFlight(const SceneObject& spawn) const;
  void SpawnIcon(Vec3 origin, float share);
  // Waits, then flies the icon to the counter carrying its share of the amount.
  void RunIconAnim(float timeDelay, SceneObject& icon, float value);
  void IconArrived(SceneObject& icon, float share);

  Style style_;
  ChangeLabel added_;
  ChangeLabel taken_;
  // What the display counts towards.
  float currentMoney_ = 0;
  int iconsInFlight_ = 0;
  float amountInFlight_ = 0;
};

class CashManager final : public CurrencyCounter {
 public:
  CashManager();

  static Ref<CashManager> Instance() { return instance_; }

 private:
  void Created() override;
  void Shown() override;

  static inline Ref<CashManager> instance_;
};

class McoinManager final : public CurrencyCounter {
 public:
  McoinManager();

 private:
  void Shown() override;
};

class TicketManager final : public CurrencyCounter {
 public:
  TicketManager();

 private:
  void Shown() override;
};

}  // namespace dunholt
