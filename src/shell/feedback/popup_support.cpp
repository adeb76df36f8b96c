#include "shell/feedback/popup_support.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "player/hud/notices.h"
#include "services/mail.h"
#include "shell/analytics/log_event.h"
#include "shell/config/config_gameplay.h"
#include "shell/currency/currency_manager.h"
#include "shell/feedback/popup_survey.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "shell/startup/remote_config_manager.h"

namespace dunholt {
namespace {

constexpr std::string_view kMessengerSetting = "messenger_link";
constexpr const char* requestSupport = "Request Support";

// Words with single dots between them.
bool IsDottedWords(std::string_view text) {
  const auto isAllowed = [](unsigned char c) {
    return c > ' ' && c != 0x7F &&
           std::string_view("()<>[]:;@\\,\"").find(c) == std::string_view::npos;
  };
  return std::ranges::all_of(text, isAllowed) &&
         std::ranges::none_of(Split(text, '.'), &std::string_view::empty);
}

}  // namespace

void PopupSupport::Init() {
  BasePopup::Init();
  messengerBtn->SetActive(!Services::Setting(kMessengerSetting).empty());
  CheckSurveyState();
}

void PopupSupport::CheckSurveyState() {
  const UserPrefs& user = DataManager::Instance()->UserPrefs();
  surveyBoard->SetActive(user.level >= ConfigExtension::GetConfigGameplay().levelToSurvey &&
                         RemoteConfigManager::Instance()->show_survey);
  surved->SetActive(user.survey);
}

void PopupSupport::ClaimSurveyCash() {
  CurrencyManager::Instance()->AddCash(kSurveyCash, surveyIcon, CashInPoint::survey);
  CheckSurveyState();
}

void PopupSupport::GoToSurvey() {
  PopupSurvey::Show();
  LogEvent(event_analytics::click_button_start_survey);
}

void PopupSupport::SendEmail() { PopupContact::Show(); }

void PopupSupport::OpenMessenger() { Application::OpenLink(Services::Setting(kMessengerSetting)); }

bool PopupContact::IsValidEmail(std::string_view email) {
  const std::size_t at = email.find('@');
  return at != email.npos && IsDottedWords(email.substr(0, at)) &&
         IsDottedWords(email.substr(at + 1));
}

void PopupContact::AddListener() {
  mail->onValueChanged.Subscribe(*this, &PopupContact::CheckMail);
  closeBtn->onClick.Subscribe(*this, ButtonClose);
}

void PopupContact::Init() {
  BasePopup::Init();
  EnableButtons(true);
  CancelAttachment();
  CheckMail();
}

void PopupContact::CheckMail() {
  sendMailFailed->Off();
  invalidMailAdress->SetActive(!IsValidEmail(mail->GetText()));
}

void PopupContact::EnableButtons(bool enabled) {
  closeBtn->SetInteractable(enabled);
  submitBtn->SetInteractable(enabled);
}

void PopupContact::Submit() {
  if (sending.IsRunning()) return;
  if (!IsValidEmail(mail->GetText())) return invalidMailAdress->On();
  EnableButtons(false);
  sending =
      StartRoutine(SendSupportMail(requestSupport, mondai->GetText() + " " + mail->GetText()));
}

Routine PopupContact::SendSupportMail(std::string subject, std::string message) {
  // The request ends with this routine, so one that was given up is never sent or answered later.
  const Tracked request;
  std::optional<MailOutcome> outcome;
  MailService::Instance().Send(request, {subject, message, selectedFilePath},
                               [&outcome](const MailOutcome& answer) { outcome = answer; });
  const double deadline = Time::RealNow() + MailService::kTimeLimit;
  co_await Until([&] { return outcome || Time::RealNow() > deadline; });

  EnableButtons(true);
  if (!outcome) outcome = MailOutcome{"no answer"};
  if (!outcome->error.empty()) {
    Log::Warning("Error sending email: {}\nResponse: {}", outcome->error, outcome->response);
    sendMailFailed->On();
    invalidMailAdress->Off();
    co_return;
  }
  Log::Info("Email sent successfully!");
  Dismiss();
  PopupSupport::Dismiss();
  mondai->SetText("");
  mail->SetText("");
  PopupNotification::Show(NotiScript::sucessSendMail);
}

void PopupContact::OpenFilePicker() {
  if (!submitBtn->IsInteractable()) return;
  submitBtn->SetInteractable(false);
  FilePickerService::Instance().RequestPermission(*this, [this](bool granted) {
    if (granted) return PickFile();
    CancelAttachment();
    submitBtn->SetInteractable(true);
    Log::Warning("Permission Deny");
  });
}

void PopupContact::PickFile() {
  FilePickerService::Instance().PickFile(*this, [this](const std::string& path) {
    if (path.empty()) Log::Info("Cancel");
    SetAttachment(path);
    submitBtn->SetInteractable(true);
  });
}

void PopupContact::SetAttachment(std::string path) {
  selectedFilePath = std::move(path);
  notFileSelected->SetActive(selectedFilePath.empty());
  fileSelected->SetActive(!selectedFilePath.empty());
  fileSelected->SetText(selectedFilePath);
}

}  // namespace dunholt
