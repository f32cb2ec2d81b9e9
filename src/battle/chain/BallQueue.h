#pragma once

#include <deque>
#include <vector>

#include "config/rows/LevelRows.h"

namespace orvane {

// The balls that will roll onto a track, generated in shuffled batches from the track's make-up.
class BallQueue {
 public:
  struct Entry {
    BallType type{};
    BallObstacle obstacle{};

    bool operator==(const Entry&) const = default;
  };

  // Generates the first batch. Throws std::invalid_argument for a make-up that some batch could not satisfy.
  // Both rows must outlive the queue.
  BallQueue(const PathBallData& makeUp, const LevelsData& level);

  // Takes the next ball, from a new batch if need be.
  Entry GetBallType();
  int GetCurBallTypeListCount() const { return static_cast<int>(m_CurBallTypeList.size()); }
  // A colour of the track other than `type`.
  BallType VariableBallGetBallType(BallType type) const;
  // Adds the track's plain colours to those that the emitter may draw.
  void AddColorsTo(std::vector<BallType>& colors) const;

 private:
  using Block = std::vector<BallType>;

  void Validate() const;
  void AddRandomBalls(bool isFirst);
  std::vector<Block> CreateBlocks() const;
  Block CreateComboBall(int style) const;
  void Append(const Block& block);
  void RandomAddObstacle();

  const PathBallData& m_PathBallData;
  const LevelsData& m_levelsData;
  std::vector<BallType> m_UnLimitBallType;  // The colour pool; a repeat makes a colour more likely.
  std::deque<Entry> m_CurBallTypeList;
};

}  // namespace orvane
