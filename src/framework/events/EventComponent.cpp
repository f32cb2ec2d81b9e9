/*
 * Holds subscriptions by event id and a queue of fired events, which Update hands to Deliver in
 * order; FireNow goes there directly. Unsubscribing clears the owner and leaves the entry in the
 * list, because deliveries walk the list by index. Add erases ended entries, and only while no
 * delivery is under way.
 */
#include "framework/events/EventComponent.h"

#include "framework/core/DepthGuard.h"
#include "framework/core/GameCoreException.h"

namespace orvane {

ORVANE_COMPONENT(EventComponent);

void EventComponent::Add(const Handler& handler) {
  if (FindHandler(handler))
    throw GameCoreException("Event '{0}' not allow duplicate handler.", handler.eventId);
  std::vector<Handler>& handlers = m_EventHandlers[handler.eventId];
  // Ended subscriptions keep their place while a delivery may be counting on it.
  if (m_DeliveryDepth == 0) std::erase_if(handlers, [](const Handler& other) { return !other.owner; });
  handlers.push_back(handler);
}

void EventComponent::Remove(const Handler& handler) {
  if (Handler* subscribed = FindHandler(handler)) {
    subscribed->owner = nullptr;
  } else if (!m_IsShutdown) {
    // Shutdown empties the lists, so owners that unsubscribe afterwards are let pass.
    throw GameCoreException("Event '{0}' not exists specified handler.", handler.eventId);
  }
}

void EventComponent::UnsubscribeAll(const Object* owner) {
  for (auto& [eventId, handlers] : m_EventHandlers) {
    for (Handler& handler : handlers) {
      if (handler.owner.Id() == owner->Id()) handler.owner = nullptr;
    }
  }
}

EventComponent::Handler* EventComponent::FindHandler(const Handler& like) {
  for (Handler& handler : m_EventHandlers[like.eventId]) {
    if (handler.owner.Id() == like.owner.Id() && handler.method == like.method) return &handler;
  }
  return nullptr;
}

int EventComponent::Count(std::string_view eventId) const {
  const auto found = m_EventHandlers.find(eventId);
  if (found == m_EventHandlers.end()) return 0;
  return static_cast<int>(
      std::ranges::count_if(found->second, [](const Handler& handler) { return handler.owner.Get(); }));
}

int EventComponent::EventHandlerCount() const {
  int count = 0;
  for (const auto& [eventId, handlers] : m_EventHandlers) count += Count(eventId);
  return count;
}

void EventComponent::Deliver(std::string_view eventId, const void* event) {
  const std::vector<Handler>& handlers = m_EventHandlers[eventId];
  // Skips ended entries. For a list of live, ended, live it gives 0 from 0 and 2 from 1; from 3 it
  // gives 3, the size, which means none is left.
  const auto firstLiveFrom = [&handlers](size_t index) {
    while (index < handlers.size() && !handlers[index].owner) ++index;
    return index;
  };

  size_t index = firstLiveFrom(0);
  if (index == handlers.size()) return m_DefaultHandler(eventId);
  const DepthGuard delivering(m_DeliveryDepth);
  while (index < handlers.size()) {
    // Decided before the call: the procedure that a change request enters must not see that request again.
    const bool isLast = firstLiveFrom(index + 1) == handlers.size();
    // Copied, because a handler that subscribes another can reallocate the list during the call.
    const Handler handler = handlers[index];
    handler.call(*handler.owner, handler.method, event);
    if (isLast) break;
    // Searched again after the call, which may have ended later subscriptions. If it shut the
    // component down, the list is empty, the index is past its end and the loop stops.
    index = firstLiveFrom(index + 1);
  }
}

void EventComponent::Update(float, float) {
  // Handlers may fire more, and one that throws leaves the rest for the next frame.
  while (m_NextEvent < m_Events.size()) {
    // Taken out and counted before delivery, so an event whose handler throws is not delivered
    // again: if the second of three throws, the next frame starts with the third.
    const Pooled<QueuedEvent> event = std::move(m_Events[m_NextEvent++]);
    event->DeliverTo(*this);
  }
  m_Events.clear();
  m_NextEvent = 0;
}

void EventComponent::Shutdown() {
  m_IsShutdown = true;
  m_Events.clear();
  m_NextEvent = 0;
  // Only the lists are emptied; erasing the map entries would leave a delivery under way with a
  // dangling reference.
  for (auto& [eventId, handlers] : m_EventHandlers) handlers.clear();
  m_DefaultHandler = nullptr;
}

}  // namespace orvane
