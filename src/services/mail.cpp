/*
 * Sends support mail as a JSON request over HTTP, and lets the player pick a file to attach.
 * WebMail::Send builds the whole request with RequestFor, whose helpers throw on a bad setting or
 * attachment, and turns such an exception into an outcome with an error. The server's reply passes
 * through OutcomeOf, which masks the credentials before the caller sees it. The file picker works
 * apart from this and polls the dialog through repeated answers.
 */
#include "services/mail.h"

#include <fstream>

#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/data/json.h"
#include "engine/net/http.h"
#include "engine/platform/file_chooser.h"

namespace dunholt {
namespace {

const ServiceName kMail("mail");
const ServiceName kFiles("files");

constexpr std::string_view kSendPath = "/v3.1/send";
constexpr std::size_t kLargestResponse = 16 << 10;

std::string Base64(std::string_view bytes) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  std::uint32_t bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    // Takes digits from the top of the waiting bits while six or more are left. At most 4 bits
    // wait between bytes, so what shifts out of the top of the 32 has already been written.
    for (count += 8; count >= 6; count -= 6) text += kDigits[bits >> (count - 6) & 63];
  }
  // Leftover bits are padded with zeros on the right. The single byte "M" (77) gives T from its
  // upper six bits, leaves 01, which becomes 16 or Q, and ends as "TQ==".
  if (count > 0) text += kDigits[bits << (6 - count) & 63];
  // Rounds the length up to a multiple of 4: 2 and 3 become 4, while 0 and 4 stay.
  text.resize((text.size() + 3) / 4 * 4, '=');
  return text;
}

// For the HTML part: as it stands, a player's text would be markup in the operator's mail.
std::string EscapeHtml(std::string text) {
  // The ampersand must come first, or the "&lt;" made from "<" would turn into "&amp;lt;".
  for (const auto& [mark, entity] :
       {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&#39;"}}) {
    text = ReplaceAll(text, mark, entity);
  }
  return text;
}

std::string RequiredSetting(std::string_view key) {
  std::string value = Services::Setting(key);
  if (value.empty()) Fail("the setting {} is empty", key);
  return value;
}

// The credentials travel in the clear over http, so that is for this machine only.
std::string Endpoint() {
  std::string url = RequiredSetting("mail_endpoint");
  // The colon is part of the test, so a longer host name that merely begins with these digits does
  // not match. An @ would make what stands before it a user name, with the real host after it.
  const bool isLocal = url.starts_with("http://127.0.0.1:") && url.find('@') == url.npos;
  if (!url.starts_with("https://") && !isLocal) Fail("the setting mail_endpoint is not https");
  // The setting may hold the full path or just the server; the path is added only when it is
  // absent.
  return url.ends_with(kSendPath) ? url : url.append(kSendPath);
}

Json Party(const std::string& setting) {
  return Json::Object(
      {{"Email", RequiredSetting(setting)}, {"Name", Services::Setting(setting + "_name")}});
}

Json Attachments(const std::filesystem::path& path) {
  if (path.empty()) return {};
  // This throws for a device, a pipe or a folder, which could never be read to their end.
  const std::uintmax_t size = std::filesystem::file_size(path);
  // Checked before the buffer is allocated. A file of exactly 10 MiB still passes.
  if (size > MailService::kLargestAttachment) Fail("the attachment is too large");
  std::string bytes(size, '\0');
  // Asks for exactly the measured size, so a file that has shrunk since then counts as a failed
  // read.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    Fail("the attachment cannot be read");
  }
  return Json::Array({Json::Object({{"ContentType", "application/octet-stream"},
                                    {"Filename", path.filename().string()},
                                    {"Base64Content", Base64(bytes)}})});
}

// Throws when a setting is missing or the attachment cannot be read.
HttpRequest RequestFor(const SupportMail& mail) {
  // Braced lists are evaluated in order, so a missing sender or recipient is reported before the
  // attachment is read.
  const Json message = Json::Object({{"From", Party("mail_sender")},
                                     {"To", Json::Array({Party("mail_recipient")})},
                                     {"Subject", mail.subject},
                                     {"TextPart", mail.text},
                                     {"HTMLPart", EscapeHtml(mail.text)},
                                     {"Attachments", Attachments(mail.attachment)}});
  HttpRequest request;
  request.url = Endpoint();
  request.body = Json::Object({{"Messages", Json::Array({message})}}).Dump();
  request.headers = {"Content-Type: application/json"};
  request.user = RequiredSetting("mail_key");
  request.password = RequiredSetting("mail_secret");
  request.timeLimit = MailService::kTimeLimit;
  request.sizeLimit = kLargestResponse;
  return request;
}

// A server may quote the credentials that it refuses, and the outcome is logged.
MailOutcome OutcomeOf(const HttpResponse& response) {
  const std::string key = Services::Setting("mail_key");
  const std::string secret = Services::Setting("mail_secret");
  // A transport error is kept as it is. Without one, an unsuccessful status becomes the error,
  // such as "HTTP 401".
  MailOutcome outcome{response.error, response.body};
  // The first form is the one that HTTP basic authentication sends, so a reply that quotes the
  // header is masked too.
  for (const std::string& hidden : {Base64(key + ":" + secret), secret, key}) {
    outcome.response = ReplaceAll(outcome.response, hidden, "***");
  }
  // Redirects are not followed, so after one nothing has been sent.
  if (outcome.error.empty() && !response.Succeeded())
    outcome.error = fmt::format("HTTP {}", response.status);
  return outcome;
}

class WebMail final : public MailService {
 public:
  WebMail() : MailService(kMail) {}

  void Send(const Tracked& owner, SupportMail mail,
            std::function<void(const MailOutcome&)> done) override {
    Answer(owner, [this, &owner, mail = std::move(mail), done = std::move(done)] {
      if (Mode() != ServiceMode::Ok || !Services::IsOnline())
        return done({"there is no connection"});
      // RequestFor runs before Http::Send is entered, so when it throws nothing has been sent. The
      // error of file_size derives from std::runtime_error and is caught here as well.
      try {
        Http::Send(owner, RequestFor(mail),
                   [done](const HttpResponse& response) { done(OutcomeOf(response)); });
      } catch (const std::runtime_error& error) {
        done({error.what()});
      }
    });
  }
};

class DesktopFilePicker final : public FilePickerService {
 public:
  DesktopFilePicker() : FilePickerService(kFiles) {}

  void RequestPermission(const Tracked& owner, std::function<void(bool)> done) override {
    Answer(owner, [this, done = std::move(done)] { done(!IsFailing()); });
  }

  void PickFile(const Tracked& owner, std::function<void(const std::string&)> done) override {
    // Outside the Ok mode no dialog opens: the default choice is not valid, and the caller gets
    // the empty path, just as after a cancel.
    AnswerWhenChosen(owner, Mode() == ServiceMode::Ok ? FileChooser::Open() : FileChooser::Choice(),
                     std::move(done));
  }

 private:
  void AnswerWhenChosen(const Tracked& owner, FileChooser::Choice choice,
                        std::function<void(const std::string&)> done) {
    Answer(owner, [this, &owner, choice = std::move(choice), done = std::move(done)] {
      // Must come first, since a future without a state may not be asked for its result.
      if (!choice.valid()) return done("");
      // Calls get only once the result is there, so the game does not wait on an open dialog.
      // Until then the line below asks for another answer with the same choice.
      if (Background::IsReady(choice)) return done(choice.get());
      AnswerWhenChosen(owner, choice, done);
    });
  }
};

}  // namespace

MailService& MailService::Instance() { return World::Use<WebMail>(); }

FilePickerService& FilePickerService::Instance() { return World::Use<DesktopFilePicker>(); }

}  // namespace dunholt
