#include "staff/litter/button_clear_garbage.h"

#include "customers/npc/npc_manager.h"
#include "engine/storage/preferences.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "shell/currency/currency_manager.h"
#include "stock/delivery/delivery_controller.h"

namespace dunholt {
namespace {

constexpr float kDeafSeconds = 0.2f;

int Count() { return DeliveryController::Instance()->CntGarbage(); }

}  // namespace

bool ButtonClearGarbage::isCanBuy() { return Count() > 0; }

void ButtonClearGarbage::Created() {
  buyButton = Get<Button>();
  buyButton->onClick.Subscribe(*this, &ButtonClearGarbage::ButtonBuyClearGarbageClick);
}

void ButtonClearGarbage::Shown() {
  cashAmount = Count();
  UpdateDisplay();
  // A language changed while it is shown would else leave its title in the old one.
  Listen(Localisation::LanguageChanged(), &ButtonClearGarbage::UpdateDisplay);
}

void ButtonClearGarbage::UpdateDisplay() {
  textButton->SetText(std::to_string(Count()));
  textTitle->SetText(fmt::format("{} {}", Localisation::Translate(TEXT_TILE), Count()));
}

void ButtonClearGarbage::ButtonBuyClearGarbageClick() {
  buyButton->SetInteractable(false);
  AfterReal(kDeafSeconds, [this] { buyButton->SetInteractable(true); });

  // Counted first: with everything taken away meanwhile (by the cleaner, by hand), the price
  // would be spent for nothing.
  if (isCanBuy()) {
    // Opened with nothing to clear, the tap would else spend nothing, clear nothing and still
    // sound as if it had.
    if (cashAmount == 0) cashAmount = Count();
    CurrencyManager& wallet = *CurrencyManager::Instance();
    if (!wallet.SpendMcoin(cashAmount, true)) return;
    wallet.SendEventMcoinOut(cashAmount, PointType::remove_garbage);
    ClearAllGarbages();
  }
  UpdateDisplay();
  SoundBuy();
}

void ButtonClearGarbage::SoundBuy() { AudioManager::Instance()->PlayOneShot("Clean"); }

void ButtonClearGarbage::ClearAllGarbages() {
  if (cashAmount == 0) return;
  DeliveryController::Instance()->CleanGarbage();
  Preferences().Delete("GarbageAmount");
  NpcManager::Instance()->CleanGarbage();
  cashAmount = 0;
}

}  // namespace dunholt
