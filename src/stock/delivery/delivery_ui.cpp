/*
 * Fills the board with a picture of the present order line, the number of lines behind it, the
 * time text and the mcoin price of skipping the wait. The price divides by a rate that
 * UpdateAmountCampaign sets, so a change of campaign shows only after that has run and
 * UpdateMCoinDelivery is called again.
 */
#include "stock/delivery/delivery_ui.h"

#include <cmath>

#include "building/house/building_house_container.h"
#include "engine/ui/text.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/startup/remote_config_manager.h"
#include "stock/shop/item_cart.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

constexpr float kSecondsPerMcoin = 15;
constexpr float kSecondsPerMcoinInCampaign = 12;

Sprite IconOf(const ItemCart& line) {
  const GameManager& game = *GameManager::Instance();
  switch (line.typesInBox) {
    case TypeInBox::Product:
      return ProductIcon(game.GetProductStat(line.productId).productName);
    case TypeInBox::Shelf:
      return FixtureIcon(line.shelfType, line.shelfSize);
    case TypeInBox::Decor: {
      const DecorStat* decor = game.productContainer.FindDecor(line.productId);
      // An id without a stat gives an empty sprite.
      return decor ? Sprite(decor->icon) : Sprite();
    }
    case TypeInBox::House_Building: {
      const auto* piece = BuildingHouseContainer::Shipped().GetFurnitureStatById(line.productId);
      return piece ? Sprite(piece->icon) : Sprite();
    }
    default:
      return {};
  }
}

}  // namespace

void DeliveryUI::Init(int total, const ItemCart& itemCart) {
  UpdateTextAmount(total);
  deliveryImage->SetSprite(IconOf(itemCart));
}

void DeliveryUI::UpdateTextAmount(int total) {
  // Leaves out the present line: a total of 3 shows 2. A total of 1 would show 0, so the next line
  // hides the layout.
  totalDelivery->SetText(std::to_string(total - 1));
  layoutAmount->SetActive(total > 1);
}

void DeliveryUI::UpdateDeliveryTime(std::string_view time) { timeDelivery->SetText(time); }

void DeliveryUI::UpdateMCoinDelivery(float remainingTime) {
  // Rounds up, so a started block costs a whole mcoin: at 15 seconds each, 31 seconds cost 3.
  mcoinDelivery->SetText(FixedText(std::ceil(remainingTime / mcoinsAmount), 0));
}

void DeliveryUI::UpdateAmountCampaign() {
  mcoinsAmount = RemoteConfigManager::Instance()->CheckCampaign() ? kSecondsPerMcoinInCampaign
                                                                  : kSecondsPerMcoin;
}

}  // namespace dunholt
