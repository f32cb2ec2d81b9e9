#pragma once

#include "host/core/Service.h"
#include "host/net/HttpRequest.h"
#include "host/tasks/Task.h"

namespace orvane {

// Runs web requests beside the game, a little on every frame. Certificates are verified.
class Http : public Service<Http>, public Object {
 public:
  using Service::Find;

  // Frames on a virtual clock take no real time, which would leave a server none to answer in. With
  // `pacesFrames`, a frame waits up to its nominal length while a request is under way.
  explicit Http(bool pacesFrames = false);
  ~Http() override;

  // Completes on a later frame and never throws; an empty address fails without a request. Cancelling the
  // task drops the request.
  static Task<HttpResponse> Send(HttpRequest request) { return Get().Exchange(std::move(request)); }

 private:
  class Transfer;

  Task<HttpResponse> Exchange(HttpRequest request);
  void Poll();

  void* m_Multi;
  bool m_PacesFrames;
  std::int64_t m_PolledFrame = -1;
};

}  // namespace orvane
