/*
 * Runs HTTP requests through libcurl without blocking a normal frame and hands each result to a
 * callback during the services phase. A request becomes a transfer in the client's list, and each
 * run moves the transfers on, sets apart those that are over and then reports them. A failure,
 * even one at the start, arrives the same way, as a response with an error. Curl keeps pointers
 * into a transfer, so transfers are built in place and change lists only by splicing.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace dunholt {
namespace {

// How long one wait for the network lasts before the transfers are looked at again.
constexpr int kLongestPollMs = 100;

class Transfer {
 public:
  Transfer(CURLM* multi, const Tracked& owner, HttpRequest request,
           std::function<void(const HttpResponse&)> done)
      : multi_(multi),
        owner_(owner.GetHandle()),
        request_(std::move(request)),
        done_(std::move(done)) {
    // Curl sends a header as it is given, so a break would turn it into two lines.
    if (std::ranges::any_of(request_.headers, HasLineBreak)) {
      Refuse("A header holds a line break");
    } else if (!easy_ || !Configure() || curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
      Refuse("The request could not be started");
    }
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // Curl wants the handle detached before it is cleaned up, and the header list kept until the
    // handle is done with it.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  bool Is(const CURL* easy) const { return easy == easy_; }
  // A dead owner ends a transfer early; it is then dropped without a callback.
  bool IsOver() const { return finished_ || !owner_.IsAlive(); }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    finished_ = true;
    // This is how curl reports that Receive turned bytes down.
    if (result == CURLE_WRITE_ERROR) {
      Refuse("The answer is too large");
    } else if (result != CURLE_OK) {
      Refuse(curl_easy_strerror(result));
    }
  }

  void Report() {
    // Checked again because a callback run just before may have destroyed this owner.
    if (owner_.IsAlive() && done_) Guarded([this] { done_(response_); });
  }

 private:
  static bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes curl abort. With a limit of 1000 and 900 held, a piece
    // of 200 ends the transfer; the body isn't cut to fit.
    if (transfer.response_.body.size() + count > transfer.request_.sizeLimit) return 0;
    transfer.response_.body.append(bytes, count);
    return count;
  }

  // One refused option makes the whole result false, though the rest are still set. The time limit
  // is at least 1 ms, because curl takes 0 as no limit at all.
  bool Configure() {
    bool accepted = true;
    const auto set = [&](CURLoption option, auto value) {
      accepted &= curl_easy_setopt(easy_, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeLimit * 1000)));
    set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    set(CURLOPT_WRITEDATA, this);
    // Curl reads the body from `request_` without copying it. The size is given so that zero bytes
    // don't end it, and an empty body still makes a POST.
    if (request_.body) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      set(CURLOPT_POSTFIELDS, request_.body->data());
    }
    if (!request_.user.empty()) {
      set(CURLOPT_USERNAME, request_.user.c_str());
      set(CURLOPT_PASSWORD, request_.password.c_str());
    }
    for (const std::string& header : request_.headers) {
      headers_ = curl_slist_append(headers_, header.c_str());
    }
    set(CURLOPT_HTTPHEADER, headers_);
    return accepted;
  }

  void Refuse(std::string reason) {
    response_.error = std::move(reason);
    // What had arrived is dropped, so a response with an error never carries half a body.
    response_.body.clear();
    finished_ = true;
  }

  CURLM* multi_;
  Handle owner_;
  HttpRequest request_;
  std::function<void(const HttpResponse&)> done_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  HttpResponse response_;
  bool finished_ = false;
};

class HttpClient final : public System {
 public:
  HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  ~HttpClient() override {
    // The transfers detach themselves from the multi handle, so they must go while it exists.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Send(const Tracked& owner, HttpRequest request,
            std::function<void(const HttpResponse&)> done) {
    transfers_.emplace_back(multi_, owner, std::move(request), std::move(done));
  }

  void Run(Phase phase) override {
    if (phase != Phase::Services || transfers_.empty()) return;
    Poll();
    // Set apart first, because a callback may send again.
    std::list<Transfer> over;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
      // Stepped on first, because splicing moves this node into the other list.
      const auto transfer = next++;
      if (transfer->IsOver()) over.splice(over.end(), transfers_, transfer);
    }
    for (Transfer& transfer : over) transfer.Report();
  }

 private:
  void Poll() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Each transfer has its time limit, so this ends.
    while (Background::Waits() && running > 0) {
      // Returns sooner when there is something to do on a connection.
      curl_multi_poll(multi_, nullptr, 0, kLongestPollMs, nullptr);
      curl_multi_perform(multi_, &running);
    }
    int count = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      for (Transfer& transfer : transfers_) {
        // The handle stays attached here, as removing it would make the message invalid.
        if (transfer.Is(message->easy_handle)) transfer.Finish(message->data.result);
      }
    }
  }

  CURLM* multi_ = nullptr;
  std::list<Transfer> transfers_;
};

}  // namespace

void Http::Send(const Tracked& owner, HttpRequest request,
                std::function<void(const HttpResponse&)> done) {
  World::Use<HttpClient>().Send(owner, std::move(request), std::move(done));
}

}  // namespace dunholt
