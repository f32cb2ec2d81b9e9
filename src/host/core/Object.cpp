/*
 * Gives each Object a slot in a shared table and takes it back in Retire, which the destructor
 * also calls. Free slots are chained through nextFree; when none is left, one is appended, and a
 * full table doubles. Freeing a slot raises its generation, so ids of the former occupant stop
 * matching.
 */
#include "host/core/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "host/tasks/TaskState.h"

namespace orvane {
namespace {

constexpr uint32_t kNoSlot = UINT32_MAX;

uint32_t g_FirstFreeSlot = kNoSlot;
uint32_t g_SlotCapacity = 0;
size_t g_LiveCount = 0;

}  // namespace

Object::Object() {
  if (g_FirstFreeSlot == kNoSlot) {
    if (s_SlotCount == g_SlotCapacity) {
      g_SlotCapacity = std::max(1024u, g_SlotCapacity * 2);
      Slot* grown = new Slot[g_SlotCapacity];
      std::copy_n(s_Slots, s_SlotCount, grown);
      delete[] s_Slots;
      s_Slots = grown;
    }
    // Generations start at 1, so the zero id matches no slot.
    s_Slots[s_SlotCount] = {nullptr, 1, kNoSlot};
    g_FirstFreeSlot = s_SlotCount++;
  }
  Slot& slot = s_Slots[g_FirstFreeSlot];
  m_Id = {g_FirstFreeSlot, slot.generation};
  g_FirstFreeSlot = slot.nextFree;
  slot.object = this;
  ++g_LiveCount;
}

Object::~Object() { Retire(); }

size_t Object::LiveCount() { return g_LiveCount; }

void Object::CancelTasks() {
  while (!m_Tasks.empty()) m_Tasks.back()->Cancel();
}

void Object::StopRoutines() {
  // Cancelling edits the list, so each search starts afresh.
  for (;;) {
    const auto routine = std::ranges::find_if(m_Tasks, &TaskState::IsRoutine);
    if (routine == m_Tasks.end()) return;
    (*routine)->Cancel();
  }
}

void Object::Retire() {
  // After an early Retire the destructor arrives here again; without this check the slot would be
  // freed twice.
  if (!IsAlive()) return;
  s_Slots[m_Id.index] = {nullptr, m_Id.generation + 1, g_FirstFreeSlot};
  g_FirstFreeSlot = m_Id.index;
  --g_LiveCount;
  // Comes after the slot is cleared, so handles already read null while the tasks are being
  // cancelled.
  CancelTasks();
}

void ThrowNullHandle(std::string_view typeName) {
  throw std::logic_error(fmt::format("A {} was used that is not set or has been destroyed.", typeName));
}

}  // namespace orvane
