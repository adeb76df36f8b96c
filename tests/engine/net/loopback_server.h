// A web server on the loopback address that runs between the frames and answers one request.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace dunholt {

class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
  }
  ~LoopbackServer() { close(listener_); }

  static std::string Reply(std::string_view head, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", head, body.size(), body);
  }

  // `step` runs a frame and says whether the exchange is over.
  void ServeUntil(std::string reply, const std::function<bool()>& step) {
    int client = -1;
    while (!step()) {
      if (client < 0) client = accept(listener_, nullptr, nullptr);
      char bytes[4096];
      if (const ssize_t count = recv(client, bytes, sizeof bytes, MSG_DONTWAIT); count > 0) {
        received.append(bytes, count);
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        reply.clear();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    close(client);
  }

  std::string host;
  std::string received;

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

}  // namespace dunholt
