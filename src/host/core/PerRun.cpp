/*
 * Chains values newest first; ResetAll unlinks each before its Reset, so values enlisted meanwhile
 * are reset too.
 */
#include "host/core/PerRun.h"

#include <utility>

namespace orvane {
namespace {

PerRunBase* g_Latest = nullptr;

}  // namespace

void PerRunBase::Enlist() { m_Earlier = std::exchange(g_Latest, this); }

void PerRunBase::ResetAll() {
  while (g_Latest) std::exchange(g_Latest, g_Latest->m_Earlier)->Reset();
}

}  // namespace orvane
