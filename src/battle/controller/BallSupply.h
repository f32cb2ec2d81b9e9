#pragma once

#include "battle/controller/Board.h"
#include "host/core/OrderedMap.h"

namespace orvane {

// Counts the balls on the board by type, and chooses the colours that the emitter is given.
class BallSupply {
 public:
  explicit BallSupply(const Board& board) : m_Board(board) {}

  // For the level whose tracks are on the board. Throws std::invalid_argument when it has no plain colour.
  void Load(const LevelsData& level);
  void Clear();

  // The level's fixed balls first, then any of its colours while balls are still coming, then those on the
  // board.
  BallType EmitterGetBallType();
  bool IsEmitterBallLegal(BallType type) const;

  // Parked balls count, and a shot does from the moment it hits.
  void AddBaseBall(BallType type);
  void RemoveBaseBall(BallType type);
  const OrderedMap<BallType, int>& AllBaseBallsDic() const { return m_AllBaseBallsDic; }

 private:
  const Board& m_Board;
  std::vector<BallType> allBallBaseTypeList;
  std::deque<BallType> fixedEmitterBallList;
  BallType m_TempType = BallType::None;  // What an empty board is given.
  OrderedMap<BallType, int> m_AllBaseBallsDic;
};

}  // namespace orvane
