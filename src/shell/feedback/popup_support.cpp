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

// Printable characters, blanks and, for other scripts, every byte above 127.
bool IsPrintable(unsigned char c) { return (c >= ' ' || c == '\t') && c != 0x7F; }

// Atoms with single dots between them; an atom has no blank and none of the specials.
bool IsDotAtom(std::string_view text) {
  const auto isAtomChar = [](unsigned char c) {
    return c > ' ' && c != 0x7F &&
           std::string_view("()<>[]:;@\\,\"").find(c) == std::string_view::npos;
  };
  return std::ranges::all_of(text, isAtomChar) &&
         std::ranges::none_of(Split(text, '.'), &std::string_view::empty);
}

// Between double quotes, where a backslash takes the character after it as it is.
bool IsQuotedString(std::string_view text) {
  if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return false;
  const std::string_view inner = text.substr(1, text.size() - 2);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const bool escaped = inner[i] == '\\';
    if (escaped && ++i == inner.size()) return false;
    if (!IsPrintable(inner[i]) || (!escaped && inner[i] == '"')) return false;
  }
  return true;
}

// A host's own address in brackets.
bool IsDomainLiteral(std::string_view text) {
  if (text.size() < 2 || !text.starts_with('[') || !text.ends_with(']')) return false;
  return std::ranges::all_of(text.substr(1, text.size() - 2), [](unsigned char c) {
    return c > ' ' && c != 0x7F && std::string_view("[]\\").find(c) == std::string_view::npos;
  });
}

}  // namespace

void PopupSupport::Init() {
  BasePopup::Init();
  // Without a link in the settings the button opened nothing at all.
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

// An address as the mail standard writes one, and nothing else: a name or a blank beside it makes
// the text more than the address. The part before the @ may be quoted, so it may hold an @ too.
bool PopupContact::IsValidEmail(std::string_view email) {
  for (std::size_t at = email.find('@'); at != email.npos; at = email.find('@', at + 1)) {
    const std::string_view local = email.substr(0, at);
    const std::string_view domain = email.substr(at + 1);
    if ((IsDotAtom(local) || IsQuotedString(local)) &&
        (IsDotAtom(domain) || IsDomainLiteral(domain))) {
      return true;
    }
  }
  return false;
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
  // A mail service that never answers would leave the form's buttons disabled for ever.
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
  // A pick during a send gave the send button back, and a second mail could follow the first.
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
