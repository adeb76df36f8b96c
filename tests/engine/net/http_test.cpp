#include "engine/net/http.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/scene/world.h"

namespace dunholt {
namespace {

// The server runs between the frames, on the loopback address, and answers one request.
class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
  }
  ~HttpTest() override {
    close(client_);
    close(listener_);
  }

  static std::string Reply(std::string_view head, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", head, body.size(), body);
  }

  // With an empty reply the server stays silent.
  HttpResponse Exchange(HttpRequest request, std::string reply) {
    std::optional<HttpResponse> response;
    Http::Send(owner, std::move(request), [&](const HttpResponse& answer) { response = answer; });
    EXPECT_FALSE(response) << "answered inside the call";
    while (!response) {
      world.Step(0.01f);
      Serve(reply);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Hangup();
    return *response;
  }

  World world;
  Tracked owner;
  std::string host;
  std::string received;

 private:
  void Serve(std::string& reply) {
    if (client_ < 0) client_ = accept(listener_, nullptr, nullptr);
    char bytes[4096];
    const ssize_t count = recv(client_, bytes, sizeof bytes, MSG_DONTWAIT);
    if (count <= 0) return;
    received.append(bytes, count);
    send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
    reply.clear();
  }
  void Hangup() { close(std::exchange(client_, -1)); }

  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int client_ = -1;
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
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
  {
    const Tracked gone;
    Http::Send(gone, {"file:///"}, [](const HttpResponse&) { FAIL(); });
  }
  EXPECT_TRUE(Exchange({"http://" + host}, Reply("200 OK", "")).Succeeded());
}

}  // namespace
}  // namespace dunholt
