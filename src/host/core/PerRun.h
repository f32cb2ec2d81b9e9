#pragma once

namespace orvane {

class PerRunBase {
 public:
  // Destroys every value, the last made first. The simulation calls it when it shuts down.
  static void ResetAll();

 protected:
  constexpr PerRunBase() = default;
  ~PerRunBase() = default;

  void Enlist();

 private:
  virtual void Reset() = 0;

  PerRunBase* m_Earlier = nullptr;
};

// A static variable that is made on first use and is gone when the game shuts down, so that the next game in
// the same process starts clean.
template <class T>
class PerRun final : PerRunBase {
 public:
  constexpr PerRun() = default;
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  T& operator*() { return *operator->(); }
  T* operator->() {
    if (!m_Value) {
      m_Value = new T();
      Enlist();
    }
    return m_Value;
  }

 private:
  void Reset() override {
    delete m_Value;
    m_Value = nullptr;
  }

  T* m_Value = nullptr;
};

}  // namespace orvane
