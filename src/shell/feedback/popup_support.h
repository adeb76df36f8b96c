// The help dialog, and the form with which the player writes to support.
#pragma once

#include <string>
#include <string_view>

#include "framework/popups/popup.h"

namespace dunholt {

class Button;
class Text;
class TextInput;

class PopupSupport : public Popup<PopupSupport> {
 public:
  static constexpr int kSurveyCash = 50;

  // Where the survey's cash flies from.
  Ref<SceneObject> surveyIcon;
  Ref<SceneObject> surveyBoard;
  // Says that the survey is done.
  Ref<SceneObject> surved;
  // Hidden while the operator has named no page.
  Ref<SceneObject> messengerBtn;

  void Init() override;
  void CheckSurveyState();
  void ClaimSurveyCash();
  static void GoToSurvey();
  static void SendEmail();
  static void OpenMessenger();
  static void ButtonClose() { Dismiss(); }
};

class PopupContact : public Popup<PopupContact> {
 public:
  // The problem, and the player's address.
  Ref<TextInput> mondai;
  Ref<TextInput> mail;
  Ref<SceneObject> invalidMailAdress;
  Ref<SceneObject> sendMailFailed;
  Ref<Button> closeBtn;
  Ref<Button> submitBtn;
  Ref<Text> fileSelected;
  Ref<SceneObject> notFileSelected;

  // A bare address, without a display name or blanks.
  static bool IsValidEmail(std::string_view email);

  void Init() override;
  void CheckMail();
  void Submit();
  void OpenFilePicker();
  void CancelAttachment() { SetAttachment(""); }
  static void ButtonClose() { Dismiss(); }

 private:
  void AddListener() override;
  void PickFile();
  void SetAttachment(std::string path);
  void EnableButtons(bool enabled);
  Routine SendSupportMail(std::string subject, std::string message);

  std::string selectedFilePath;
  RoutineHandle sending;
};

}  // namespace dunholt
