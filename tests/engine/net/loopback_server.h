// A web server on the loopback address that answers one request while the frames run.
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
  ~LoopbackServer() {
    Stop();
    close(listener_);
  }

  static std::string Reply(std::string_view head, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", head, body.size(), body);
  }

  // Answers one request with `reply`, after `delay`, on a thread of its own: on a set clock a frame
  // waits for the answer.
  void Start(std::string reply, std::chrono::milliseconds delay = {}) {
    serving_ = std::jthread([this, reply = std::move(reply),
                             delay](const std::stop_token& stop) mutable {
      int client = -1;
      for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (client < 0) client = accept(listener_, nullptr, nullptr);
        char bytes[4096];
        if (const ssize_t count = recv(client, bytes, sizeof bytes, MSG_DONTWAIT); count > 0) {
          received.append(bytes, count);
          std::this_thread::sleep_for(delay);
          send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
          reply.clear();
        }
      }
      close(client);
    });
  }
  // Then `received` may be read.
  void Stop() {
    serving_.request_stop();
    if (serving_.joinable()) serving_.join();
  }

  // `step` runs a frame and says whether the exchange is over.
  void ServeUntil(std::string reply, const std::function<bool()>& step) {
    Start(std::move(reply));
    while (!step()) {
    }
    Stop();
  }

  std::string host;
  std::string received;

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  std::jthread serving_;
};

}  // namespace dunholt
