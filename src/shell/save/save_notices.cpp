/*
 * Turns the state of saving into text terms on three popups. Where a popup has a static Show, that
 * stores its arguments in the instance from Prepare before calling Popup::Show, because Init picks
 * the terms from those fields. The quit question is handed nothing: it asks DataManager for the
 * reason in Init and again after a failed retry.
 */
#include "shell/save/save_notices.h"

#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace dunholt {

std::string_view TroubleTerm(DiskTrouble trouble) {
  switch (trouble) {
    case DiskTrouble::Full:
      return "Save/Reason full";
    case DiskTrouble::ReadOnly:
      return "Save/Reason read-only";
    case DiskTrouble::Missing:
      return "Save/Reason missing";
    case DiskTrouble::InUse:
      return "Save/Reason in use";
    default:
      return "Save/Reason other";
  }
}

void PopupSaveTrouble::Show(DiskTrouble trouble) {
  PopupSaveTrouble& band = Prepare();
  // Stored ahead of the early return, so the field matches the reason on screen in both paths.
  band.trouble_ = trouble;
  // Shown once, it stays; only its reason may change.
  if (band.Object().IsActive()) return band.reason->SetTerm(TroubleTerm(trouble));
  Popup::Show();
}

void PopupSaveTrouble::Init() {
  BasePopup::Init();
  reason->SetTerm(TroubleTerm(trouble_));
}

void PopupQuitUnsaved::Init() {
  BasePopup::Init();
  reason->SetTerm(TroubleTerm(DataManager::Instance()->SaveTrouble()));
}

void PopupQuitUnsaved::AddListener() {
  tryAgainButton->onClick.Subscribe(*this, &PopupQuitUnsaved::TryAgain);
  quitButton->onClick.Subscribe(*this, &PopupQuitUnsaved::QuitAnyway);
}

void PopupQuitUnsaved::TryAgain() {
  DataManager& data = *DataManager::Instance();
  // The outcome is read straight after this call, so the save must be finished when it returns;
  // otherwise the game could quit on a stale result.
  data.OnSaveData();
  if (data.IsSaveFailing()) return reason->SetTerm(TroubleTerm(data.SaveTrouble()));
  Dismiss();
  Application::Quit();
}

void PopupQuitUnsaved::QuitAnyway() {
  Dismiss();
  Application::Quit();
}

void PopupSaveDamaged::Show(const SaveDamage& damage, bool cloudFollows) {
  PopupSaveDamaged& popup = Prepare();
  popup.damage_ = damage;
  popup.cloudFollows_ = cloudFollows;
  Popup::Show();
}

void PopupSaveDamaged::Init() {
  BasePopup::Init();
  // There is no default, so a new kind of outcome needs its own case or the text keeps its former
  // term. Only NewGame looks at cloudFollows_: with a damaged spare and a cloud offer it gives
  // "Save/Damaged cloud spare".
  switch (damage_.used) {
    case SaveDamage::Used::Spare:
      whatWasUsed->SetTerm("Save/Damaged spare");
      break;
    case SaveDamage::Used::Partly:
      whatWasUsed->SetTerm("Save/Damaged partly");
      break;
    case SaveDamage::Used::PartlyFromSpare:
      whatWasUsed->SetTerm("Save/Damaged partly spare");
      break;
    case SaveDamage::Used::NewGame:
      // A spare copy that held no game was told of as if there had been none.
      if (damage_.spareDamaged) {
        whatWasUsed->SetTerm(cloudFollows_ ? "Save/Damaged cloud spare" : "Save/Damaged new spare");
      } else {
        whatWasUsed->SetTerm(cloudFollows_ ? "Save/Damaged cloud" : "Save/Damaged new");
      }
      break;
  }
  whereKept->SetTerm("Save/Damaged kept");
  whereKept->SetParameter("place", damage_.kept);
}

void PopupSaveDamaged::AddListener() {
  continueButton->onClick.Subscribe(*this, [] { Dismiss(); });
}

}  // namespace dunholt
