#pragma once

#include <string_view>
#include <vector>

#include "framework/core/DepthGuard.h"
#include "framework/core/GameCoreException.h"
#include "framework/core/ReferencePool.h"
#include "framework/core/UserData.h"
#include "framework/log/Log.h"

namespace orvane {

template <class T>
class FsmMgr;

// A state of an owner's machine. States are reused: one with fields resets them in `Clear`.
template <class T>
class State : public IReference {
 public:
  // Null during OnCreate.
  T* Owner() const { return m_Owner; }

  void Clear() override { m_Owner = nullptr; }
  virtual void OnCreate() {}
  virtual void OnEnter(const UserData& /*userData*/) {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnExit(const UserData& /*userData*/) {}
  virtual void OnDestroy(const UserData& /*userData*/) {}

 private:
  friend class FsmMgr<T>;

  T* m_Owner = nullptr;
};

// A small state machine that its owner holds by value and ticks. A state may change, destroy or rebuild the
// machine from its own hooks: it and its `Owner()` stay valid until the hook returns. Only `CreateState`
// needs the states' definitions.
template <class T>
class FsmMgr {
 public:
  // Replaces whatever states there were; none is current until `Start`.
  template <class... States>
  void CreateState(T* owner) {
    RetireStates();
    (AddState(owner, kNameOf<States>, ReferencePool::Acquire<States>()), ...);
  }
  bool HasStates() const { return !m_States.empty(); }

  // Enters the state without leaving the current one.
  template <class TState>
  void Start(const UserData& userData = {}) {
    Start(kNameOf<TState>, userData);
  }
  void Start(std::string_view stateType, const UserData& userData = {}) {
    const DepthGuard inHook(m_HookDepth);
    if (!Enter(stateType, userData)) throw GameCoreException("Can't find state {0}", stateType);
  }

  template <class TState>
  void ChangeState(const UserData& userData = {}) {
    const DepthGuard inHook(m_HookDepth);
    if (m_CurrentState) m_CurrentState->OnExit(userData);
    if (!Enter(kNameOf<TState>, userData)) Log::Error(fmt::format("Can't find state {0}", kNameOf<TState>));
  }

  // The current state's type name; empty when there is none.
  std::string_view GetCurState() const { return m_CurrentType; }
  template <class TState>
  bool IsIn() const {
    return m_CurrentType == kNameOf<TState>;
  }

  void Update() { Tick(&State<T>::OnUpdate); }
  void FixedUpdate() { Tick(&State<T>::OnFixedUpdate); }

  void Destroy(const UserData& userData = {}) {
    if (State<T>* state = m_CurrentState) {
      const DepthGuard inHook(m_HookDepth);
      state->OnExit(userData);
      state->OnDestroy(userData);
    }
    RetireStates();
  }

 private:
  template <class TState>
  static constexpr std::string_view kNameOf = TypeName<TState>();

  struct Entry {
    std::string_view type;
    Pooled<State<T>> state;
  };

  State<T>* Find(std::string_view type) const {
    for (const Entry& entry : m_States) {
      if (entry.type == type) return entry.state.get();
    }
    return nullptr;
  }

  void AddState(T* owner, std::string_view type, Pooled<State<T>> state) {
    if (Find(type)) throw GameCoreException("State '{0}' is already exist.", type);
    state->OnCreate();
    state->m_Owner = owner;
    m_States.push_back({type, std::move(state)});
  }

  bool Enter(std::string_view type, const UserData& userData) {
    for (const Entry& entry : m_States) {
      if (entry.type != type) continue;
      m_CurrentType = entry.type;
      m_CurrentState = entry.state.get();
      m_CurrentState->OnEnter(userData);
      return true;
    }
    return false;
  }

  void Tick(void (State<T>::*hook)()) {
    if (m_CurrentState) {
      const DepthGuard inHook(m_HookDepth);
      (m_CurrentState->*hook)();
    }
    ReleaseRetired();
  }

  void RetireStates() {
    m_CurrentState = nullptr;
    m_CurrentType = {};
    for (Entry& entry : m_States) m_Retired.push_back(std::move(entry.state));
    m_States.clear();
    ReleaseRetired();
  }

  void ReleaseRetired() {
    if (m_HookDepth == 0) m_Retired.clear();
  }

  State<T>* m_CurrentState = nullptr;
  std::string_view m_CurrentType;
  std::vector<Entry> m_States;
  std::vector<Pooled<State<T>>> m_Retired;  // Out of the machine, but one of them may still be running.
  int m_HookDepth = 0;
};

}  // namespace orvane
