#pragma once

namespace orvane {

// Counts the calls into game code that are under way, also when one of them throws.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : m_Depth(depth) { ++m_Depth; }
  ~DepthGuard() { --m_Depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& m_Depth;
};

}  // namespace orvane
