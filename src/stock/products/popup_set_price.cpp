#include "stock/products/popup_set_price.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "monetisation/ads/max_ads_manager.h"
#include "player/hud/notices.h"
#include "shell/config/item_utils.h"
#include "shell/config/product_container.h"
#include "shell/currency/currency_manager.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/progress_prefs.h"
#include "shell/save/world_prefs.h"
#include "shell/startup/remote_config_manager.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

constexpr int kMcoinSteps = 8;
constexpr float kCheckInterval = 0.3f;
// A drag changes the price in every frame: a sound for each ran together into a clipping buzz.
constexpr float kSoundInterval = 0.06f;
constexpr int kPriceSetStep = 8;
constexpr Color kGainColor{0, 1, 0, 1};
constexpr Color kLossColor{1, 0, 0, 1};
// Of a cent.
constexpr double kCentTolerance = 0.01;
// Of an mcoin step: a price no further above the market price costs nothing.
constexpr double kReachedAbove = 0.0001;

std::int64_t WholeCents(float price) { return std::llround(price * 100.0); }

// Rounded towards plus infinity, for a divisor above 0.
std::int64_t CeilDiv(std::int64_t dividend, std::int64_t divisor) {
  return dividend >= 0 ? (dividend + divisor - 1) / divisor : -(-dividend / divisor);
}

void PlaceAlongSlider(Widget& marker, const ProductStat& stat, float price) {
  const Vec2 offset = marker.AnchoredPosition();
  marker.SetAnchor({InverseLerp(stat.minPrice, stat.maxPrice, price), marker.AnchorMin().y});
  marker.SetAnchoredPosition(offset);
}

}  // namespace

float CeilToCents(float price) { return std::ceil(price * 100.0 - kCentTolerance) / 100; }

int McoinForPrice(float price, float storedPrice, float marketPrice, float maxPrice, int steps) {
  // In whole cents, as prices are set: held in a float, a price at a step's end can lie a hair past
  // it, and the next step was charged for it.
  const std::int64_t p = WholeCents(price), s = WholeCents(storedPrice);
  const std::int64_t m = WholeCents(marketPrice), range = WholeCents(maxPrice) - m;
  // A top price at the market price made each step zero wide, and the cost a division by zero.
  if (p <= s || range <= 0) return 0;
  // The steps above the market price that a price has entered.
  const auto stepsUpTo = [&](std::int64_t cents) { return CeilDiv((cents - m) * steps, range); };
  const double reached = static_cast<double>(p - m) * steps / static_cast<double>(range);
  const std::int64_t paid = std::max<std::int64_t>(stepsUpTo(s), 0);
  const std::int64_t extra = stepsUpTo(p) - paid;
  if (extra < 1 || reached <= kReachedAbove) return 0;
  return static_cast<int>(std::min<std::int64_t>(steps - paid, extra));
}

void PopupSetPrice::Show(int productID, float profitValue) {
  PopupSetPrice& popup = Prepare();
  popup.productId = productID;
  popup.profitvalue = profitValue;
  Popup::Show();
}

void PopupSetPrice::Init() {
  Popup::Init();
  PopupForceNotification::Show(NotiScript::sliderSetPrice);
  MaxAdsManager::Instance()->LoadInterstitialBeforeShow();
  const RemoteConfigManager& remote = *RemoteConfigManager::Instance();
  mcoinCur = remote.CheckCampaign() ? remote.mcoin_set_price_hyper : kMcoinSteps;
  heldCents = 0;
  nextSoundTime = Time::RealNow() + kSoundInterval;
  LoadPrice();
}

const ProductStat& PopupSetPrice::Stat() const {
  return GameManager::Instance()->GetProductStat(productId);
}

void PopupSetPrice::LoadPrice() {
  const ProductStat& stat = Stat();
  ItemUtils::ShowName(*productName, ItemUtils::GetFormattedProductName(stat.productName));
  productImg->SetSprite(ProductIcon(stat.productName));
  importPrice->SetText(CashText(stat.UnitCost()));
  marketPrice->SetText(CashText(stat.marketPrice));

  priceSlider->SetRange(stat.minPrice, stat.maxPrice);
  priceSlider->SetValueWithoutNotify(DataManager::Instance()->GetProductPrice(productId));
  ChangeCurrentPrice();

  PlaceAlongSlider(*flagImportPrice, stat, stat.UnitCost());
  PlaceAlongSlider(*flagMarketPrice, stat, stat.marketPrice);
  PlaceAlongSlider(*setUpSliderHandTut, stat, stat.UnitCost());
  setUpSliderHandTut->SetActive(!DataManager::Instance()->TutorialPrefs().setUpPrice);
}

void PopupSetPrice::ChangeCurrentPrice() {
  setUpSliderHandTut->Off();
  currentPriceValue = CeilToCents(priceSlider->Value());
  currentPrice->SetText(fmt::format("{} <color=#FFA500>+ {}</color>", CashText(currentPriceValue),
                                    CashText(currentPriceValue * profitvalue / 100)));
  SetNewStatus();
}

void PopupSetPrice::SetNewStatus() {
  const ProductStat& stat = Stat();
  const float profit = currentPriceValue + currentPriceValue * profitvalue / 100 - stat.UnitCost();
  const std::string profitText = CashText(profit);
  profitPrice->SetText(profitText);
  profitPrice->SetColor(profitText.starts_with('-') ? kLossColor : kGainColor);

  // Rounded like the slider's price, so that accepting without a move is always free.
  const float stored = CeilToCents(DataManager::Instance()->GetProductPrice(productId));
  mcoinCost = McoinForPrice(currentPriceValue, stored, stat.marketPrice, stat.maxPrice, mcoinCur);
  mCoin->SetActive(currentPriceValue > stored);
  mCoinUse->SetText(std::to_string(mcoinCost));
}

void PopupSetPrice::SlideChangeValueSound() {
  if (Time::RealNow() < nextSoundTime) return;
  nextSoundTime = Time::RealNow() + kSoundInterval;
  AudioManager::Instance()->PlayOneShot("PriceSlide");
}

void PopupSetPrice::Step(int cents) { priceSlider->SetValue(currentPriceValue + cents / 100.f); }

void PopupSetPrice::BeginHold(int cents) {
  heldCents = cents;
  nextCheckTime = Time::Now() + kCheckInterval;
  Step(cents);
}

void PopupSetPrice::EndHold(int cents) {
  if (heldCents == cents) heldCents = 0;
}

void PopupSetPrice::Frame() {
  if (heldCents != 0 && Time::Now() >= nextCheckTime) BeginHold(heldCents);
}

void PopupSetPrice::Accept() {
  CurrencyManager& currency = *CurrencyManager::Instance();
  if (!Instance() || !currency.SpendMcoin(mcoinCost, true)) return;
  currency.SendEventMcoinOut(mcoinCost, PointType::set_price_with_mcoin);
  DataManager::Instance()->ProductContainerPrefs().productDataContainer[productId] =
      currentPriceValue;
  GameEvent::SetPrice.Raise(productId);
  Dismiss();
}

void PopupSetPrice::Dismiss() {
  if (!Instance()) return;
  Popup::Dismiss();
  MaxAdsManager::Instance()->RequestInter();
  PopupForceNotification::Dismiss();
  if (std::exchange(DataManager::Instance()->TutorialPrefs().setUpPrice, true)) return;
  DataManager::Instance()->LogTut(kPriceSetStep);
  GameEvent::CompleteTut.Raise();
}

}  // namespace dunholt
