#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "framework/GameEntry.h"
#include "host/core/Clock.h"
#include "host/core/DateTime.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

// A test of the real game, standing at its start screen at 10:00 on 5 January 2026. It can be restarted on
// the same saves.
class StartScreenTest : public testing::Test {
 protected:
  void SetUp() override { Restart(); }

  void Restart(Driver::Options options = {}) {
    options.saves = saves.path;
    driver.reset();
    driver.emplace(std::move(options));
    driver->Run("until LoadingForm\nrun 0.5");
  }

  template <class T>
  T Await(Task<T> task) {
    driver->RunUntil([&] { return task.IsDone(); }, "the task");
    return task.Result();
  }

  // Loads the save without going on to the lobby.
  void LoadSave() { Await(UserDataManager::LoadPlayerData()); }

  template <class T>
  static T& Record() {
    return UserDataManager::LocalData<T>();
  }

  static void MoveClock(std::chrono::milliseconds span) { Clock::Get().Shift(span.count()); }

  // Taps the button and waits until this showing of the form has closed, also when another showing of it
  // follows at once.
  void Dismiss(std::string_view form, std::string_view button) {
    const int showing = SerialIdOf(form);
    driver->Run(fmt::format("tap {}.{}", form, button));
    driver->RunUntil([&] { return SerialIdOf(form) != showing; }, std::string(form) + " to close");
  }
  // 0 while it loads or when it is closed.
  static int SerialIdOf(std::string_view form) {
    const UIFormLogic* logic = GameEntry::UI().IsFormOpen(form) ? GameEntry::UI().GetUIForm(form) : nullptr;
    return logic ? logic->SerialId() : 0;
  }

  bool Logged(std::string_view text) const {
    return std::ranges::any_of(driver->Log(),
                               [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  ScratchFolder saves;
  std::optional<Driver> driver;
};

}  // namespace orvane
