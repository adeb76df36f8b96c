// The surprise offer's dialog, its parts and its HUD button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "framework/utils/collections.h"

namespace dunholt {

class Image;
class Text;
class Widget;
enum class ActionIAP;
struct SurpriseOfferData;

// A bubble that explains an item, until a press lands outside it.
class CurrencyInfo : public Component {
 public:
  Ref<Text> nameText;
  Ref<Text> localizedText;

  void Show(std::string_view currencyName, std::string_view localizedKey, Vec2 position);

 private:
  void Frame() override;
};

// One slot of the offer.
class SurpriseOfferRewardDisplay : public Component {
 public:
  Ref<Image> rewardIcon;
  Ref<Text> valueText;

  void Fill(const std::string& itemName, const Sprite& icon, int amount);
  void Explain();

 private:
  std::string _currencyType;
};

// The picture of each kind of item, by its name in the offer.
class SpriteIconDictionary : public SerializedDictionary<std::string, Sprite> {
 public:
  using SerializedDictionary::SerializedDictionary;
};

// A child of the HUD, not one of the popup manager's.
class PopupSurpriseOffer : public Component {
 public:
  static constexpr const char* kTemplate = "Popups/PopupSurpriseOffer";

  Ref<SceneObject> container;
  SpriteIconDictionary iconDictionary;
  // Of the same length: the bonus row repeats the main one.
  std::vector<Ref<SurpriseOfferRewardDisplay>> mainRewards;
  std::vector<Ref<SurpriseOfferRewardDisplay>> bonusRewards;
  Ref<SceneObject> discountObject;
  Ref<Text> titleText;
  Ref<Text> discountText;
  Ref<Text> timeText;
  Ref<CurrencyInfo> currencyInfo;

  void Show(std::shared_ptr<SurpriseOfferData> data, ActionIAP actionType);
  void Close();
  void ShowCurrencyInfo(std::string_view currencyType, std::string_view localizedKey,
                        Vec2 position);
  // For testers.
  static void ClearSave();

 private:
  void Shown() override;
  void Hidden() override;
  void PhysicsStep() override;

  void FillSlots();
  void ShowTime();
  void CloseOver(float seconds);
  Routine Shrink(float seconds);

  std::shared_ptr<SurpriseOfferData> _currentData;
  Subscription purchase;
  RoutineHandle closing;
};

class SurpriseOfferButton : public Component {
 public:
  static void Click();

 private:
  void Created() override;
  void PhysicsStep() override;
  // Shows and hides with the current offer's grant.
  void FollowOffer();
  void CheckVisible();
};

// Swells at intervals and settles back.
class SurpriseOfferVfxScale : public Component {
 public:
  float punchScale = 0.3f;
  float elasticity = 3;
  float startScale = 1;
  float delay = 2;

 private:
  void Shown() override { StartRoutine(Punch()); }
  void Frame() override;
  Routine Punch();

  float _currentScale = 1;
};

}  // namespace dunholt
