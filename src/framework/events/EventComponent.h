#pragma once

#include <array>
#include <bit>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "framework/core/GameCoreComponent.h"
#include "framework/core/ReferencePool.h"
#include "framework/events/GameEventArgs.h"
#include "host/core/Callback.h"

namespace orvane {

// Queues events and delivers them at the start of the next frame, in firing order.
//
//   GameEntry::Event().Subscribe(this, &BattleForm::OnShoot);         // void OnShoot(const ShootEventArgs&)
//   GameEntry::Event().Subscribe<ShopRefreshEventArgs>(this, &ShopPlate::Refresh);  // void Refresh()
//   GameEntry::Event().Fire(ShootEventArgs::Create());
//
// A subscription ends with `Unsubscribe` or with its owner. Subscribing twice, or unsubscribing what is not
// subscribed, throws. A handler that is a coroutine takes its event by value.
class EventComponent : public GameCoreComponent {
 public:
  template <class Event = void, class Owner, class Method>
  void Subscribe(Owner* owner, Method method) {
    Add(MakeHandler<Event>(owner, method));
  }
  template <class Event = void, class Owner, class Method>
  void Unsubscribe(Owner* owner, Method method) {
    Remove(MakeHandler<Event>(owner, method));
  }
  // Ends whatever subscriptions the owner has.
  void UnsubscribeAll(const Object* owner);

  template <class Event>
  void Fire(Event event) {
    auto node = ReferencePool::Acquire<QueuedEventOf<Event>>();
    node->event.emplace(std::move(event));
    m_Events.push_back(std::move(node));
  }
  // Delivers at once, on the caller's stack.
  template <class Event>
  void FireNow(const Event& event) {
    Deliver(Event::EventId(), &event);
  }

  template <class Event = void, class Owner, class Method>
  bool Check(Owner* owner, Method method) {
    return FindHandler(MakeHandler<Event>(owner, method)) != nullptr;
  }
  int Count(std::string_view eventId) const;
  int EventHandlerCount() const;
  int EventCount() const { return static_cast<int>(m_Events.size() - m_NextEvent); }
  // Told the id of each event that has no handler.
  void SetDefaultHandler(Callback<std::string_view> handler) { m_DefaultHandler = std::move(handler); }

  int Priority() const override { return 7; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  // A pointer to a member function with its type erased, so that handlers can be compared.
  using MethodBytes = std::array<std::byte, sizeof(void (Object::*)())>;

  struct Handler {
    std::string_view eventId;
    Handle<Object> owner;  // Null once the subscription has ended.
    MethodBytes method;
    void (*call)(Object& owner, const MethodBytes& method, const void* event);
  };

  struct QueuedEvent : IReference {
    virtual void DeliverTo(EventComponent& component) const = 0;
  };

  template <class Event>
  struct QueuedEventOf : QueuedEvent {
    std::optional<Event> event;

    void Clear() override { event.reset(); }
    void DeliverTo(EventComponent& component) const override { component.FireNow(*event); }
  };

  template <class Named, class Owner, class Result, class Class, class... Parameter>
  static Handler MakeHandler(Owner* owner, Result (Class::*method)(Parameter...)) {
    using Event = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Parameter..., Named>>>;
    static_assert(!std::is_void_v<Event>,
                  "Name the event of a handler that takes none: Subscribe<Event>(...)");
    static_assert(std::is_void_v<Result> || !(std::is_reference_v<Parameter> || ...),
                  "A coroutine outlives its event: take the event by value");
    const auto call = [](Object& object, const MethodBytes& bytes, [[maybe_unused]] const void* event) {
      const auto typed = std::bit_cast<Result (Class::*)(Parameter...)>(bytes);
      (static_cast<Class&>(object).*typed)(*static_cast<const std::remove_cvref_t<Parameter>*>(event)...);
    };
    return {Event::EventId(), static_cast<Class*>(owner), std::bit_cast<MethodBytes>(method), call};
  }

  void Add(const Handler& handler);
  void Remove(const Handler& handler);
  Handler* FindHandler(const Handler& like);
  void Deliver(std::string_view eventId, const void* event);

  std::unordered_map<std::string_view, std::vector<Handler>> m_EventHandlers;
  std::vector<Pooled<QueuedEvent>> m_Events;
  size_t m_NextEvent = 0;
  Callback<std::string_view> m_DefaultHandler;
  int m_DeliveryDepth = 0;
  bool m_IsShutdown = false;
};

}  // namespace orvane
