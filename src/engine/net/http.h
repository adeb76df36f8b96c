// Web requests that never block a frame, except on a set clock, where the frame after a request
// waits for its answer (background.h). Only http and https are spoken, certificates are always
// verified, and redirects are not followed, so credentials reach only the address that was named.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace dunholt {

struct HttpRequest {
  std::string url;
  // With a body the request is a POST, otherwise a GET.
  std::optional<std::string> body;
  // Each as "Name: value".
  std::vector<std::string> headers;
  // Sent as Basic authorisation when a user is given.
  std::string user;
  std::string password;
  float timeLimit = 30;
  // The largest answer that is accepted, in bytes.
  std::size_t sizeLimit = 8 << 20;
};

struct HttpResponse {
  // Why there is no complete answer. It names neither the address nor a credential.
  std::string error;
  int status = 0;
  std::string body;

  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

namespace Http {

// `done` runs once, in a later frame. A request whose owner is destroyed is abandoned.
void Send(const Tracked& owner, HttpRequest request, std::function<void(const HttpResponse&)> done);

}  // namespace Http
}  // namespace dunholt
