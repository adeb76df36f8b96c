/*
 * Shows each currency's balance on the HUD and animates the changes to it. A claim with a starting
 * place sends icons flying to the counter, and the amount they carry is held back from the number
 * until they land; a claim without one, or a spend, starts the count at once. The balance is read
 * from the save and never written here, so the sums rest on the save being updated before an event
 * reaches a counter. The derived classes supply a style and the events to hear.
 */
#include "shell/currency/currency_counters.h"

#include "engine/core/launch_state.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/utils_of_pellin.h"
#include "shell/currency/currency_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

constexpr std::string_view kIconPool = "Items UI";
constexpr int kIconsPerClaim = 10;
constexpr float kFlightSeconds = 0.3f;
constexpr float kCountPerIconSeconds = 0.2f;
constexpr float kLabelDrift = 15;
constexpr float kAddLabelStay = 0.4f;
constexpr float kAddLabelDelay = 0.01f;
// Comes on top of half the grow and move times: with the defaults (0.4 + 0.5) / 2 + 0.2 = 0.65 s,
// just before the first icon lands at 0.2 + 0.25 + 0.3 = 0.75 s.
constexpr float kAddLabelDelayAfterIcons = 0.2f;
constexpr float kBumpSeconds = 0.1f;
constexpr float kTextBump = 1.5f;
constexpr float kIconBump = 1.2f;

LaunchState<RandomSource> scatter;

std::string WholeNumberText(float number) { return FixedText(number, 0); }

void PlaySound(const char* key) {
  if (key && AudioManager::Instance()) AudioManager::Instance()->PlayOneShot(key);
}

// By default icons land 0.04 s apart, well inside a bump of 0.1 s up and 0.1 s down, so the
// running bump is dropped first or two would drive the same scale.
void Bump(SceneObject& object, float scale) {
  tween::Kill(object);
  tween::Scale(object, Vec3(scale), kBumpSeconds)
      .Eased(Ease::Linear)
      .Unscaled()
      .OnComplete(object, [&object] {
        tween::Scale(object, kOne, kBumpSeconds).Eased(Ease::Linear).Unscaled();
      });
}

}  // namespace

void CurrencyCounter::Created() {
  // Home is read once, before any drift has moved the label, since Drift returns to it each time.
  added_ = {addText, addText->GetWidget().AnchoredPosition()};
  taken_ = {minusText, minusText->GetWidget().AnchoredPosition()};
  addText->Off();
  minusText->Off();
  // It has to hear each event before the counter does.
  CurrencyManager::Instance();
}

void CurrencyCounter::Shown() {
  Listen(GameEvent::CompleteTut, &CurrencyCounter::CheckActiveButton);
  Listen(GamePlayEvent::SetCurrencyStateButton, &CurrencyCounter::SetActiveButton);
  // Read afresh, because claims and spends raised while the counter was hidden did not reach it,
  // and less what is in flight, because icons sent off before hiding may still be due.
  currentMoney_ = LandedBalance();
  ShowNumber(currentMoney_);
  CheckActiveButton();
}

void CurrencyCounter::CheckActiveButton() {
  SetActiveButton(DataManager::Instance()->TutorialPrefs().unlockNewLicense);
}

void CurrencyCounter::SetActiveButton(bool active) {
  button->SetInteractable(active);
  addIcon->SetActive(active);
}

void CurrencyCounter::ShowClaim(float value, Ref<SceneObject> spawnTrans) {
  float labelDelay = kAddLabelDelay;
  if (spawnTrans) {
    const Vec3 origin = StartOfFlight(*spawnTrans);
    // Held back before any icon exists, so that a count started meanwhile, such as by a spend,
    // does not show the claim early. Overlapping claims add up in the same two totals.
    iconsInFlight_ += kIconsPerClaim;
    amountInFlight_ += value;
    // Delayed calls outlast hiding, so every icon arrives and the count always comes out right.
    for (int i = 0; i < kIconsPerClaim; ++i) {
      After(i * durationSpawnIcon / kIconsPerClaim,
            [this, origin, value] { SpawnIcon(origin, value / kIconsPerClaim); });
    }
    labelDelay = (durationSpawnIcon + durationAnim) / 2 + kAddLabelDelayAfterIcons;
  } else {
    UpdateMoneyDisplay(durationCount);
  }
  addText->SetText("+" + style_.numberText(value));
  Drift(added_, labelDelay, kLabelDrift, kAddLabelStay, style_.addedSound);
}

void CurrencyCounter::ShowSpend(float value) {
  // A spend of nothing would otherwise flash a minus label with a zero.
  if (value == 0) return;
  minusText->SetText("-" + style_.numberText(value));
  Drift(taken_, 0, -kLabelDrift, style_.minusLabelStay, nullptr);
  UpdateMoneyDisplay(durationCount);
}

// The balance without what is still flying in. That may already be spent, which is no debt.
float CurrencyCounter::LandedBalance() const {
  const float balance = DataManager::Instance()->UserPrefs().*style_.balance;
  // A balance of 150 with 50 in flight shows 100. If 120 is then spent, 30 - 50 would give -20,
  // and the floor of 0 holds. A balance that is itself negative is its own floor, so -5 shows as
  // -5.
  return std::max(balance - amountInFlight_, std::min(balance, 0.f));
}

void CurrencyCounter::ShowNumber(float number) { balanceText->SetText(style_.numberText(number)); }

// Each count starts from the previous target, not from the digits on the screen, which may still
// be on their way there.
void CurrencyCounter::UpdateMoneyDisplay(float duration) {
  // It ends on the balance as it then stands: an older count outlasting a newer left a stale one.
  const float from = std::exchange(currentMoney_, LandedBalance());
  tween::Value(*this, from, currentMoney_, duration, [this](float number) {
    ShowNumber(number);
  }).OnComplete(*this, [this] { ShowNumber(LandedBalance()); });
}

void CurrencyCounter::Drift(ChangeLabel& label, float delay, float rise, float stay,
                            const char* endSound) {
  Widget& widget = label.text->GetWidget();
  // A change arriving while the label still drifts restarts it: hidden again for the delay and put
  // back home, or the next rise would begin where the last one stopped.
  label.motion.Kill();
  widget.Off();
  widget.SetAnchoredPosition(label.home);
  label.motion = tween::Sequence(*this)
                     .AppendInterval(delay)
                     .AppendCallback([&widget] { widget.On(); })
                     .Append(tween::MoveAnchored(widget, label.home + Vec2(0, rise), durationAnim))
                     .AppendInterval(stay)
                     .Unscaled()
                     .OnComplete(*this, [&widget, endSound] {
                       widget.Off();
                       PlaySound(endSound);
                     });
}

// A place in the world starts the icons where the player sees it; one behind him, at the counter.
Vec3 CurrencyCounter::StartOfFlight(const SceneObject& spawn) const {
  if (spawn.GetInParents<ScreenCanvas>()) return spawn.Position();
  const Ref<Camera> eye = Camera::Main();
  // Without a camera the depth of -1 picks the fallback below, as for a point behind the view.
  const Vec3 seen = eye ? eye->WorldToScreen(spawn.Position()) : Vec3(0, 0, -1);
  return seen.z > 0 ? Vec3(seen.x, seen.y, 0) : iconSpawnTrans->Position();
}

void CurrencyCounter::SpawnIcon(Vec3 origin, float share) {
  const float reach = squareSpawnsSize / 2;
  const Vec3 offset{scatter->Range(-reach, reach), scatter->Range(-reach, reach), 0};
  // Most grants are claimed in a dialog, which would cover a child of the counter.
  SceneObject& screen = GetInParents<ScreenCanvas>()->Object();
  SceneObject& icon = Pool::Named(kIconPool).Spawn(style_.iconTemplate, screen);
  icon.Get<Widget>()->LayoutNow();  // or its first layout would move it again
  icon.SetPosition(origin);
  icon.SetLocalPosition(icon.LocalPosition() + offset);
  icon.SetLocalScale(0);
  tween::Scale(icon, kOne, durationSpawnIcon / 2)
      .Eased(Ease::Linear)
      .Unscaled()
      .OnComplete(*this, [this, &icon, share] { RunIconAnim(durationAnim / 2, icon, share); });
}

void CurrencyCounter::RunIconAnim(float timeDelay, SceneObject& icon, float value) {
  // The target is read here, when the icon has finished growing, not when the flight begins after
  // the delay, so iconTrans is expected to stay put until the icon lands.
  tween::Sequence(icon)
      .AppendInterval(timeDelay)
      .Append(tween::Move(icon, iconTrans->Position(), kFlightSeconds).Eased(Ease::Linear))
      .Unscaled()
      .OnComplete(*this, [this, &icon, value] { IconArrived(icon, value); });
}

void CurrencyCounter::IconArrived(SceneObject& icon, float share) {
  Pool::Named(kIconPool).Despawn(icon);
  // The last icon sets the amount to exactly 0 instead of subtracting, because tenths of a float
  // need not add up to the whole, and a remainder would stay held back from the display. This has
  // to come before the count below, which reads the amount.
  amountInFlight_ = --iconsInFlight_ > 0 ? amountInFlight_ - share : 0;
  UpdateMoneyDisplay(kCountPerIconSeconds);
  Bump(balanceText->Object(), kTextBump);
  Bump(*iconTrans, kIconBump);
  PlaySound(style_.arrivalSound);
}

CashManager::CashManager()
    : CurrencyCounter({.balance = &UserPrefs::money,
                       .numberText = UtilsOfPellin::ShowNumberInDisplay,
                       .iconTemplate = "IconCashSpawn",
                       .arrivalSound = "Cash",
                       .addedSound = "Cash",
                       .minusLabelStay = 0.3f}) {}

void CashManager::Created() {
  CurrencyCounter::Created();
  instance_ = this;
}

void CashManager::Shown() {
  CurrencyCounter::Shown();
  Listen(GameEvent::ClaimCash, &CashManager::ShowClaim);
  Listen(GameEvent::SpendMoney, &CashManager::ShowSpend);
}

// No addedSound is named, so it is null and the plus label goes silently.
McoinManager::McoinManager()
    : CurrencyCounter({.balance = &UserPrefs::mcoin,
                       .numberText = WholeNumberText,
                       .iconTemplate = "IconMcoinSpawn",
                       .arrivalSound = "Coin_Add",
                       .minusLabelStay = 0.4f}) {}

void McoinManager::Shown() {
  CurrencyCounter::Shown();
  Listen(GameEvent::ClaimMCoin, &McoinManager::ShowClaim);
  Listen(GameEvent::SpendMCoin, &McoinManager::ShowSpend);
}

TicketManager::TicketManager()
    : CurrencyCounter({.balance = &UserPrefs::ticket,
                       .numberText = WholeNumberText,
                       .iconTemplate = "IconTicketSpawn",
                       .arrivalSound = "Cash",
                       .minusLabelStay = 0.3f}) {}

void TicketManager::Shown() {
  CurrencyCounter::Shown();
  Listen(GameEvent::ClaimTicket, &TicketManager::ShowClaim);
  // This event also carries a place, unlike the cash and mcoin spends, so the lambda drops it to
  // fit ShowSpend.
  Listen(GameEvent::SpendTicket, [this](float value, Ref<SceneObject>) { ShowSpend(value); });
}

}  // namespace dunholt
