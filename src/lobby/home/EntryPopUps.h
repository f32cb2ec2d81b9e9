#pragma once

namespace orvane {

// What the lobby knows about a visit when it chooses the pop-ups.
struct LobbyVisit {
  bool isFirst = false;  // Since the program started.
  bool isCollectTaskRestarted = false;
  bool areLevelKeysRestarted = false;
};

// Queues the pop-ups that are due, and uses up the stored flags that made them due.
void QueueEntryPopUps(const LobbyVisit& visit);

}  // namespace orvane
