/*
 * Turns a track's make-up into a queue of balls, one batch at a time. The constructor gathers the
 * colour pool, checks the make-up against it and only then builds the first batch, which draws
 * from that pool. A batch is put together from blocks: their order is shuffled, while the balls
 * inside a block stay together. Obstacles are dealt out last, once the batch's plain balls are all
 * in the queue.
 */
#include "battle/chain/BallQueue.h"

#include <algorithm>
#include <set>

#include "battle/chain/BallColors.h"
#include "framework/log/Log.h"
#include "host/core/Random.h"
#include "host/engine/Application.h"

namespace orvane {
namespace {

using BallTypeUtil::IsBaseBall;

// ColorOf strips the diamond and flying offsets, so those forms of a plain colour may roll too.
bool CanRoll(BallType type) {
  return std::ranges::count(kPlainColors, ColorOf(type)) > 0 || type == BallType::Variable ||
         type == BallType::Stone || BallTypeUtil::IsGrassOrSand(type);
}

// For the level's author: by code or by name.
template <class ShownAs>
void LogBalls(std::string_view label, const std::vector<BallType>& balls) {
  if (!Application::IsEditor()) return;
  std::string list;
  for (const BallType type : balls) list += fmt::format("{} ", static_cast<ShownAs>(type));
  Log::Info("[球生成] {} {}", label, list);
}

}  // namespace

BallQueue::BallQueue(const PathBallData& makeUp, const LevelsData& level)
    : m_PathBallData(makeUp), m_levelsData(level) {
  // The amount is not looked at, so an entry with amount 0 still opens its colour to series and
  // combos.
  for (const PathBallBase& entry : makeUp.PathBallInfo) {
    if (IsBaseBall(entry.BallType)) m_UnLimitBallType.push_back(entry.BallType);
  }
  Validate();
  AddRandomBalls(true);
}

void BallQueue::Validate() const {
  const PathBallData& makeUp = m_PathBallData;
  const auto require = [&makeUp](bool condition, std::string_view problem) {
    if (!condition) throw std::invalid_argument(fmt::format("ball make-up {} {}", makeUp.Id, problem));
  };

  // What the smallest batch holds, and how many colours the track needs.
  int balls = 0;
  int plainBalls = 0;
  size_t colorsNeeded = 0;
  const auto count = [&](BallType type, int amount) {
    require(CanRoll(type), "lists a ball that cannot roll");
    // A colour-changing ball needs a colour other than the one it shows, so one colour is not
    // enough.
    if (type == BallType::Variable) colorsNeeded = 2;
    balls += amount;
    if (IsBaseBall(type)) plainBalls += amount;
  };
  const auto countGroups = [&](int amount, int smallest, size_t colors) {
    if (amount <= 0) return;
    // Red stands in for whichever plain colour is drawn later; only the tally matters here.
    count(BallType::Red, amount * std::max(smallest, 0));
    colorsNeeded = std::max(colorsNeeded, colors);
  };

  std::set<BallType> singles;
  for (const auto& [type, amount] : makeUp.PathBallInfo) {
    if (amount <= 0) continue;
    require(singles.insert(type).second, "gives an amount of one type twice");
    count(type, amount);
  }
  for (const auto& [style, amount] : makeUp.PathBallSeries) countGroups(amount, style, 1);
  // The core has at least 2 balls and each further layer at least 2 on either side, so style 3
  // counts 2 + 4 * 2 = 10.
  for (const auto& [style, amount] : makeUp.PathBallCombo)
    countGroups(amount, 2 + 4 * std::max(style - 1, 0), style > 1 ? 2 : 1);
  const bool hasOneBatch = m_levelsData.LevelType == LevelType::ClearAllFixed;
  for (const BallType type : makeUp.CenterFixedBalls) count(type, 1);
  // Fixed balls that do not loop are missing from later batches, so they count 0 there, though
  // their type is still checked.
  for (const BallType type : makeUp.StartFixedBalls)
    count(type, hasOneBatch || m_levelsData.StartBallsIsLoop);
  for (const BallType type : makeUp.EndFixedBalls) count(type, hasOneBatch || m_levelsData.EndBallsIsLoop);

  int obstacles = 0;
  for (const ObstacleBase& entry : makeUp.PathBallObstacle) obstacles += std::max(entry.Amount, 0);
  require(balls > 0, "makes an empty batch");
  // Each obstacle takes a plain ball of its own.
  require(obstacles <= plainBalls, "has more obstacles than plain balls");
  require(std::set(m_UnLimitBallType.begin(), m_UnLimitBallType.end()).size() >= colorsNeeded,
          "has too few colours");
}

void BallQueue::AddColorsTo(std::vector<BallType>& colors) const {
  // The pool goes in with its repeats, which keep their weight; a fixed ball's colour is added
  // only if it is not there yet.
  colors.insert(colors.end(), m_UnLimitBallType.begin(), m_UnLimitBallType.end());
  for (const Block* fixed :
       {&m_PathBallData.StartFixedBalls, &m_PathBallData.EndFixedBalls, &m_PathBallData.CenterFixedBalls}) {
    for (const BallType type : *fixed) {
      if (IsBaseBall(type) && std::ranges::count(colors, type) == 0) colors.push_back(type);
    }
  }
}

BallQueue::Entry BallQueue::GetBallType() {
  // Refilling only an empty queue keeps batches apart, so a batch's obstacles land on its own
  // balls.
  if (m_CurBallTypeList.empty()) AddRandomBalls(false);
  const Entry entry = m_CurBallTypeList.at(0);
  m_CurBallTypeList.pop_front();
  return entry;
}

BallType BallQueue::VariableBallGetBallType(BallType type) const {
  std::vector<BallType> others = m_UnLimitBallType;
  // Drops every copy of the type but keeps the other weights: from Red, Red, Blue, Green without
  // Blue, Red has two chances in three.
  std::erase(others, type);
  return Random::Pick(others);
}

void BallQueue::AddRandomBalls(bool isFirst) {
  std::vector<Block> blocks = CreateBlocks();
  Random::Shuffle(blocks);
  if (isFirst || m_levelsData.StartBallsIsLoop) {
    Append(m_PathBallData.StartFixedBalls);
    LogBalls<int>("开始固定球", m_PathBallData.StartFixedBalls);
  }
  for (const Block& block : blocks) {
    Append(block);
    LogBalls<int>("随机球", block);
  }
  if ((isFirst || m_levelsData.EndBallsIsLoop) && !m_PathBallData.EndFixedBalls.empty()) {
    Append(m_PathBallData.EndFixedBalls);
    LogBalls<BallType>("结束固定球", m_PathBallData.EndFixedBalls);
  }
  RandomAddObstacle();
}

std::vector<BallQueue::Block> BallQueue::CreateBlocks() const {
  std::vector<Block> blocks;
  // Each ball is a block of its own, so the shuffle scatters them, unlike a series, which stays
  // one run.
  for (const auto& [type, amount] : m_PathBallData.PathBallInfo)
    blocks.insert(blocks.end(), std::max(amount, 0), Block{type});
  for (const auto& [style, amount] : m_PathBallData.PathBallSeries) {
    for (int i = 0; i < amount; ++i) blocks.emplace_back(std::max(style, 0), Random::Pick(m_UnLimitBallType));
  }
  for (const auto& [style, amount] : m_PathBallData.PathBallCombo) {
    for (int i = 0; i < amount; ++i) blocks.push_back(CreateComboBall(style));
  }
  // One block: the balls keep their order, but the shuffle decides where among the random blocks
  // they come.
  if (!m_PathBallData.CenterFixedBalls.empty()) blocks.push_back(m_PathBallData.CenterFixedBalls);
  return blocks;
}

// Layers of colour around a core, so that clearing the core sets off a chain reaction.
BallQueue::Block BallQueue::CreateComboBall(int style) const {
  BallType color = Random::Pick(m_UnLimitBallType);
  Block block(Random::Range(2, 5), color);
  for (int layer = 1; layer < style; ++layer) {
    // Must differ from the layer inside it, or the two would merge. With style 2, a core of 3 Red
    // may become 2 Blue, 3 Red, 3 Blue; once the Red is gone, 5 Blue meet.
    color = VariableBallGetBallType(color);
    block.insert(block.begin(), Random::Range(2, 4), color);
    block.insert(block.end(), Random::Range(2, 4), color);
  }
  return block;
}

void BallQueue::Append(const Block& block) {
  for (const BallType type : block) m_CurBallTypeList.push_back({.type = type});
}

void BallQueue::RandomAddObstacle() {
  std::vector<Entry*> plain;
  for (Entry& entry : m_CurBallTypeList) {
    if (IsBaseBall(entry.type)) plain.push_back(&entry);
  }
  // Shuffles pointers, not entries, so the order of the balls is untouched.
  Random::Shuffle(plain);
  size_t next = 0;
  for (const auto& [obstacle, amount] : m_PathBallData.PathBallObstacle) {
    // The index runs on across the obstacle kinds, so no ball is given two.
    for (int i = 0; i < amount; ++i) plain.at(next++)->obstacle = obstacle;
  }
}

}  // namespace orvane
