/*
 * Sends requests to a small server on this machine, or to targets that must fail, and checks the
 * response handed to the callback. Exchange starts the request, then steps the world until the
 * answer arrives, so callbacks run during frames. The server's thread appends to received, which
 * may be read only once Exchange has returned and that thread has been joined.
 */
#include "engine/net/http.h"

#include "engine/net/loopback_server.h"
#include "engine/scene/world.h"

namespace dunholt {
namespace {

class HttpTest : public testing::Test, protected LoopbackServer {
 protected:
  // With an empty reply the server stays silent.
  HttpResponse Exchange(HttpRequest request, std::string reply) {
    std::optional<HttpResponse> response;
    Http::Send(owner, std::move(request), [&](const HttpResponse& answer) { response = answer; });
    // The callback must wait for a later frame, so that a caller can finish its own work before it
    // is answered.
    EXPECT_FALSE(response) << "answered inside the call";
    ServeUntil(std::move(reply), [&] {
      world.Step(0.01f);
      return response.has_value();
    });
    return *response;
  }

  World world;
  Tracked owner;
};

TEST_F(HttpTest, PostsTheBodyWithItsHeadersAndCredentials) {
  const HttpResponse response = Exchange({.url = "http://" + host + "/send",
                                          .body = "{\"a\":1}",
                                          .headers = {"Content-Type: application/json"},
                                          .user = "key",
                                          .password = "secret"},
                                         Reply("200 OK", "thanks"));
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.body, "thanks");
  // The last part spans the blank line, which shows that the body directly follows the headers.
  for (const char* part : {"POST /send ", "Content-Type: application/json\r\n",
                           "Authorization: Basic a2V5OnNlY3JldA==\r\n", "\r\n\r\n{\"a\":1}"}) {
    EXPECT_NE(received.find(part), std::string::npos) << part;
  }
}

TEST_F(HttpTest, WhatGoesWrongIsNeverASuccess) {
  const std::string url = "http://" + host;
  const struct {
    const char* what;
    HttpRequest request;
    std::string reply;
    int status;
    bool hasError;
  } cases[] = {
      {"refused", {url}, Reply("401 No", ""), 401, false},
      {"redirected", {url}, Reply("302 Found\r\nLocation: /other", ""), 302, false},
      {"too large", {.url = url, .sizeLimit = 4}, Reply("200 OK", "12345"), 200, true},
      {"no TLS", {"https://" + host}, Reply("200 OK", ""), 0, true},
      {"a file", {"file:///etc/passwd"}, "", 0, true},
      {"a smuggled header",
       {.url = url, .headers = {"A: b\r\nC: d"}},
       Reply("200 OK", ""),
       0,
       true},
      {"silent", {.url = url, .timeLimit = 0.05f}, "", 0, true},
  };
  for (const auto& [what, request, reply, status, hasError] : cases) {
    SCOPED_TRACE(what);
    const HttpResponse response = Exchange(request, reply);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(!response.error.empty(), hasError);
    // The body stays empty even where part of it may have arrived, as in the oversized case.
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
  {
    // The owner dies before any frame has run. The exchange below then steps the same world, which
    // would deliver the first answer, and fail the test, if the request were still alive.
    const Tracked gone;
    Http::Send(gone, {"file:///"}, [](const HttpResponse&) { FAIL(); });
  }
  EXPECT_TRUE(Exchange({"http://" + host}, Reply("200 OK", "")).Succeeded());
}

}  // namespace
}  // namespace dunholt
