// The HUD's board for the delivery that is on its way. The HUD's queue drives it.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace dunholt {

class Image;
class Text;
struct ItemCart;

class DeliveryUI : public Component {
 public:
  Ref<Text> timeDelivery;
  Ref<Text> totalDelivery;
  Ref<Text> mcoinDelivery;
  Ref<Image> deliveryImage;
  // Holds totalDelivery.
  Ref<SceneObject> layoutAmount;
  Ref<SceneObject> handTut;
  // The seconds of waiting that one mcoin skips.
  float mcoinsAmount = 15;

  // `total` counts the present line too.
  void Init(int total, const ItemCart& itemCart);
  void UpdateTextAmount(int total);
  void UpdateDeliveryTime(std::string_view time);
  void UpdateMCoinDelivery(float remainingTime);
  void UpdateAmountCampaign();
  void DeActivateHandTut() { handTut->Off(); }
};

}  // namespace dunholt
