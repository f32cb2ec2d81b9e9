#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

// A real HTTP server on 127.0.0.1 that gives canned replies, and 404 for any other path.
class LoopbackServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    bool hangs = false;           // No answer until the server ends.
    bool breaksOff = false;       // The connection ends halfway through the announced body.
    int breaksOffTimes = 0;       // Only the first so many replies break off.
    int millisecondsPerByte = 0;  // A slow link, steady: the body comes a byte at a time.
    size_t breaksOffAfter = 0;    // Every connection ends after so many bytes of the body.
    std::string location = "";
  };
  struct Request {
    std::string target;  // The path as it was sent.
    std::string body;
    std::map<std::string, std::string> headers;
  };

  LoopbackServer();
  ~LoopbackServer();

  // An address at which connections are refused.
  static std::string DeadUrl() { return "http://127.0.0.1:1"; }
  std::string Url() const;
  void On(const std::string& path, Reply reply);
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> m_State;
};

}  // namespace orvane
