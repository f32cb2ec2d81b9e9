/*
 * Keeps each distinct layer name once and hands out its index, with "Default" at 0 for
 * default-constructed layers. Being a deque, the table can grow without invalidating references
 * that Name returned.
 */
#include "host/scene/Layer.h"

#include <algorithm>
#include <deque>

namespace orvane {
namespace {

std::deque<std::string>& Names() {
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
  auto& names = Names();
  m_Index = static_cast<uint32_t>(std::ranges::find(names, name) - names.begin());
  if (m_Index == names.size()) names.emplace_back(name);
}

const std::string& Layer::Name() const { return Names()[m_Index]; }

}  // namespace orvane
