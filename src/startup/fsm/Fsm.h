#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "host/scene/Component.h"

// The loader's own state machine. It runs before the framework, whose larger machine has the same name.
namespace orvane::loader {

template <class T>
class FsmOwner;

// An Object, so that a state's tasks end with the machine.
template <class T>
class StateBase : public Object {
 public:
  virtual void OnInit(FsmOwner<T>& owner) { m_Owner = static_cast<T*>(&owner); }
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}

 protected:
  // The next state is entered inside the call.
  template <class S>
  void ChangeState() {
    m_Owner->template ChangeState<S>();
  }

  Handle<T> m_Owner;
};

// Owns the states, one of each type.
template <class T>
class FsmMgr {
 public:
  explicit FsmMgr(FsmOwner<T>& owner) : m_Owner(owner) {}

  template <class... States>
  void Create() {
    (Add<States>(), ...);
  }

  template <class S>
  void Start() {
    const auto found = m_States.find(typeid(S));
    if (found == m_States.end()) throw std::logic_error("There is no state " + std::string(TypeName<S>()));
    m_CurrentState = found->second.get();
    m_CurrentState->OnEnter();
  }

  template <class S>
  void ChangeState() {
    if (m_CurrentState) m_CurrentState->OnExit();
    Start<S>();
  }

  void Update() {
    if (m_CurrentState) m_CurrentState->OnUpdate();
  }

 private:
  template <class S>
  void Add() {
    const auto [entry, isNew] = m_States.emplace(typeid(S), std::make_unique<S>());
    if (!isNew) throw std::logic_error("There already is a state " + std::string(TypeName<S>()));
    entry->second->OnInit(m_Owner);
  }

  FsmOwner<T>& m_Owner;
  StateBase<T>* m_CurrentState = nullptr;
  std::map<std::type_index, std::unique_ptr<StateBase<T>>> m_States;
};

// Base of the component T that runs a machine.
template <class T>
class FsmOwner : public Component {
 public:
  template <class S>
  void ChangeState() {
    m_FsmMgr.template ChangeState<S>();
  }

 protected:
  FsmMgr<T> m_FsmMgr{*this};

 private:
  void OnFrame() override { m_FsmMgr.Update(); }
};

}  // namespace orvane::loader
