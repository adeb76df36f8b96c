/*
 * Chooses the lesson to show from saved flags and counts, and moves the text on when one is
 * passed. UpdateTutStatus asks three functions in order and takes the first text it gets; when
 * none has one, the panel hides. Lessons that are counted end in Pass, which raises CompleteTut;
 * the panel listens to that event and chooses again, so progress must be saved before the event is
 * raised. Text changes go through newTutText, so that a fade ends on the latest choice.
 */
#include "player/tutorial/tutorial_ui.h"

#include "building/house/house_builder.h"
#include "building/house/house_building_manager.h"
#include "building/house/house_progress.h"
#include "customers/npc/npc_manager.h"
#include "customers/store/market_manager.h"
#include "engine/motion/tween_clip.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/game_event.h"
#include "framework/events/game_play_event.h"
#include "framework/utils/waiting.h"
#include "minigames/fishing/fishing_container.h"
#include "player/hands/ui_control_state_manager.h"
#include "player/player_value_manager.h"
#include "shell/config/config_gameplay.h"
#include "shell/config/product_container.h"
#include "shell/game_manager.h"
#include "shell/save/data_manager.h"
#include "shell/save/pastime_prefs.h"
#include "shell/save/player_prefs.h"
#include "shell/save/progress_prefs.h"

namespace dunholt {
namespace {

// The view has turned to the first box by then.
constexpr float kFocusDelay = 1;
// Counted from the panel's appearance, so the button comes 2.5 seconds after the schedule.
constexpr float kFocusButtonDelay = 1.5f;

constexpr int kFirstSalesStep = 13;
constexpr int kSecondSalesStep = 19;
constexpr int kFishCaughtStep = 24;
constexpr int kSandBoughtStep = 26;

const ConfigGameplay& Config() { return ConfigExtension::GetConfigGameplay(); }
TutorialPrefs& Tutorial() { return DataManager::Instance()->TutorialPrefs(); }
int Bites() { return DataManager::Instance()->FishingPrefs().fishBite; }
int Sand() { return house::Saved().AmountOf(HouseMaterialType::Sand); }

int BitesToLearn() { return FishingContainer::Shipped().sentencesFishTutNumber; }

std::string Say(const char* key, const TextParameters& parameters = {}) {
  return Localisation::Translate(std::string("Tutorials/") + key, parameters);
}

std::string Count(int done, int needed) {
  return std::to_string(done) + "/" + std::to_string(needed);
}

std::string PaymentText(int done, int needed) {
  return Say(TutorialScript::completePayment) + "\n" + Count(done, needed);
}

std::string FishText() {
  return Say(TutorialScript::sentenceFish, {{"count", Count(Bites(), BitesToLearn())}});
}

std::string SandText() {
  return Say(TutorialScript::buyHouseMaterial,
             {{"count", Count(Sand(), house::Config().buySandTutNumber)}});
}

// The first crate holds enough for the lesson's customers, and no more may come.
void AdmitOnlyLessonCustomers() {
  // The last argument is what remains: with 3 payments asked for and 1 made, it is 2.
  NpcManager::Instance()->SetMaxNpc(0, 0, true, Config().paymentTut1 - Tutorial().payment1);
}

void RefreshHouseLine() { HouseBuildingManager::Instance()->houseBuilder->CheckTutorialLine(); }

void Pass(int step) {
  DataManager::Instance()->LogTut(step);
  GameEvent::CompleteTut.Raise();
}

}  // namespace

void TutorialUI::Created() {
  // Bound here and not in Shown, because ActiveMe must be reached while the panel is hidden.
  GamePlayEvent::UpdateMissionProcess.Subscribe(*this, &TutorialUI::CheckOrderProcess);
  GamePlayEvent::OpenOrCloseMarket.Subscribe(*this, &TutorialUI::ActiveMe);
  btnFocusTutorial->onClick.Subscribe(*this, &TutorialUI::EndFocus);
  panelTutorial->Off();
  btnFocusTutorial->Off();
}

void TutorialUI::Shown() {
  Listen(GameEvent::CompleteTut, &TutorialUI::CheckTutStatus);
  Listen(GameEvent::SelectLanguage, &TutorialUI::ChangeLanguage);
  leaveCheckoutTut->Off();
}

// The next lesson must not begin by fading out one that ended long ago.
void TutorialUI::Hidden() {
  tutText->SetText("");
  leaveCheckoutTut->Off();
}

void TutorialUI::ActiveMe(bool open) {
  if (!open) return;
  // Switched on first, so that Shown has bound CompleteTut before it is raised.
  On();
  GameEvent::CompleteTut.Raise();
}

void TutorialUI::ChangeLanguage() {
  StartRoutine(WaitForEndOfFrame([this] { UpdateTutStatus(false); }));
}

void TutorialUI::UpdateTutStatus(bool restart) {
  moveCamTut->SetActive(!Tutorial().moveCam);
  moveTut->SetActive(Tutorial().moveCam && !Tutorial().move);

  std::optional<std::string> text = FirstSaleLesson();
  if (!text) text = RestockingLesson();
  if (!text) {
    text = PastimeLesson();
    // In this method only the last group of lessons switches the panel; an earlier lesson leaves
    // it on or off as it was.
    SetActive(text.has_value());
  }
  if (text) CheckRestartAnimText(*text, restart);
}

std::optional<std::string> TutorialUI::FirstSaleLesson() {
  const TutorialPrefs& done = Tutorial();
  if (!done.moveCam) return Say(TutorialScript::rotateCam);
  if (!done.move) return Say(TutorialScript::move);
  // Each refresh before the focus is answered starts its delay anew.
  if (!done.focusTut) ScheduleFocus();
  if (!done.focusTut || !done.boxCarrier1) return Say(TutorialScript::boxCarrier);
  if (!done.putItem) return Say(TutorialScript::putProductToShelf);
  if (!done.throwBox) return Say(TutorialScript::throwBox);
  if (!done.setUpPrice) return Say(TutorialScript::setUpPrice);
  if (!done.openStore) return Say(TutorialScript::openStore);
  if (!done.intoCashRegister) return Say(TutorialScript::intoCashRegister);
  // Asked before the cap is set, which would otherwise go on limiting customers after the lesson.
  if (GameManager::Instance()->CheckPayment1Complete()) return std::nullopt;
  AdmitOnlyLessonCustomers();
  return PaymentText(done.payment1, Config().paymentTut1);
}

std::optional<std::string> TutorialUI::RestockingLesson() {
  const TutorialPrefs& done = Tutorial();
  const bool atCounter = UIControlStateManager::Instance()->currentState == UIControlState::payment;
  // Set before any return, so that a refresh also turns the hint off once the checkout flag is set
  // or the player has left the counter.
  leaveCheckoutTut->SetActive(!done.firstCheckoutPayment && atCounter);
  if (!done.firstCheckoutPayment || !done.order) return Say(TutorialScript::orderProduct);
  if (!done.speedUpDeivery) return Say(TutorialScript::waitDelivery);
  if (!done.boxCarrier2) return Say(TutorialScript::boxCarrier);
  if (!GameManager::Instance()->CheckPayment2Complete()) {
    return PaymentText(done.payment2, Config().paymentTut2);
  }
  if (!done.unlockNewLicense) return Say(TutorialScript::buyNewLicense);
  if (!done.buyShelfOrFreezer) return Say(TutorialScript::buyNewShelfOrFreezer);
  return std::nullopt;
}

std::optional<std::string> TutorialUI::PastimeLesson() {
  DataManager& data = *DataManager::Instance();
  // Below the fishing level this lesson is skipped, not waited for, so the house lessons can come
  // first.
  if (data.UserPrefs().level >= Config().levelShowFishingFeature && Bites() < BitesToLearn()) {
    return data.FishingPrefs().showFishingTut ? FishText() : Say(TutorialScript::goToFishingArea);
  }
  if (!house::IsUnlocked()) return std::nullopt;
  if (!house::Saved().buyLand) return Say(TutorialScript::unlockLand);
  // The flag keeps the lesson closed if the sand runs low later: with 10 needed, 4 left and the
  // flag set, nothing is shown.
  if (Sand() < house::Config().buySandTutNumber && !house::Saved().buyMatTut) return SandText();
  return std::nullopt;
}

// One customer counts towards one lesson at most: the branches exclude each other, so the customer
// who completes the first payments adds nothing to the second.
void TutorialUI::CheckOrderProcess(int missionId, int /*count*/) {
  if (missionId != MissionId::kHappyCustomer) return;
  TutorialPrefs& tutorial = Tutorial();
  const GameManager& game = *GameManager::Instance();
  if (!game.CheckPayment1Complete()) {
    ++tutorial.payment1;
    AdmitOnlyLessonCustomers();
    CheckRestartAnimText(PaymentText(tutorial.payment1, Config().paymentTut1), false);
    if (!game.CheckPayment1Complete()) return;
    MarketManager::Instance()->SetMaxNpc();
    Pass(kFirstSalesStep);
  } else if (!game.CheckPayment2Complete()) {
    if (!tutorial.speedUpDeivery) return;
    ++tutorial.payment2;
    CheckRestartAnimText(PaymentText(tutorial.payment2, Config().paymentTut2), false);
    if (game.CheckPayment2Complete()) Pass(kSecondSalesStep);
  } else if (tutorial.payment2 < Config().paymentTut2) {
    // The player has outgrown the lesson.
    tutorial.payment2 = Config().paymentTut2;
    // The count was filled first, so this branch runs once: the next customer finds it equal to
    // the goal.
    Pass(kSecondSalesStep);
  }
}

void TutorialUI::CheckCatchFishProcess() {
  CheckRestartAnimText(FishText(), false);
  // Equality lets the step pass on one bite alone: with 3 to learn, the third passes it and a
  // fourth does not.
  if (Bites() != BitesToLearn()) return;
  RefreshHouseLine();
  Pass(kFishCaughtStep);
}

void TutorialUI::CheckBuyMaterialProcess() {
  // Sand can be found while another lesson is on show, or none, and its count would take that
  // lesson's place.
  if (Sand() < house::Config().buySandTutNumber) return UpdateTutStatus(false);
  // Set before Pass raises CompleteTut, because PastimeLesson reads it when the panel chooses
  // again.
  house::Saved().buyMatTut = true;
  RefreshHouseLine();
  Pass(kSandBoughtStep);
}

void TutorialUI::CheckRestartAnimText(const std::string& newText, bool restart) {
  // Stored in every case, because a fade already under way ends in RestartAnim, which would
  // otherwise put up an older text.
  newTutText = newText;
  const std::string& shown = tutText->GetText();
  // Only a different text that replaces a visible one fades. An empty line has nothing to fade
  // out, and a count going from 1/3 to 2/3 comes with restart false, so it changes in place.
  if (!restart || shown == newText || shown.empty()) return tutText->SetText(newText);
  textFadeAnim->Restart();
}

void TutorialUI::RestartAnim() {
  tutText->SetText(newTutText);
  tutTextAnim->Restart();
}

void TutorialUI::CompleteATut() { textFadeAnim->Restart(); }

void TutorialUI::PlayTutAnim2() { tutTextAnim->PlayBackwards(); }

// Only the latest schedule counts: an older one would bring the panel back after it was answered.
void TutorialUI::ScheduleFocus() {
  focusing.Kill();
  focusing = AfterReal(kFocusDelay, [this] {
    panelTutorial->On();
    PlayerValueManager::Instance()->SetCanLook(false);
    // The same handle now holds the second wait, so one Kill stops whichever stage is pending.
    focusing = AfterReal(kFocusButtonDelay, [this] { btnFocusTutorial->On(); });
  });
}

void TutorialUI::EndFocus() {
  focusing.Kill();
  panelTutorial->Off();
  PlayerValueManager& player = *PlayerValueManager::Instance();
  player.SetCanLook(true);
  // Must precede CompleteTut: without the flag, FirstSaleLesson would schedule the focus again.
  Tutorial().focusTut = true;
  GamePlayEvent::FocusTut.Raise();
  GameEvent::CompleteTut.Raise();
  GamePlayEvent::SetHandDirectionTutScreenTarget.Raise(player.boxTut);
}

}  // namespace dunholt
