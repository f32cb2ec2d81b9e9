#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/Singleton.h"
#include "host/core/Callback.h"
#include "host/tasks/Task.h"

namespace orvane {

// Rewarded videos, vibration and the store rating, as screens use them: `ADSDK::Ins()->ShowAD({this,
// &F::Reward})`. An action runs inside the call on the default channel and in the editor, and on a later
// frame on Android.
class ADSDK : public MonoSingleton<ADSDK> {
 public:
  // Runs `success` only if the video was watched. A request within two seconds of the last is refused with a
  // tip.
  void ShowAD(Callback<> success);
  // At most twice a second, and only while the player has it switched on.
  void Vibrate();
  void Comment(Callback<> success);

  // The HarmonyOS host's side. Nothing answers a login there yet.
  void Login(Callback<> done);
  bool OpenHarmonyPay(const std::string& /*productId*/) { return true; }
  // Takes the host's named message; false when there is no receiver of that name.
  bool Receive(std::string_view receiver, const std::string& text);
  // Delivers the product of a purchase record, once the save has loaded.
  Task<> MakeUpHM(std::string json);

 private:
  // On the steady clock.
  std::optional<std::int64_t> m_LastVibrateTime;
  std::optional<std::int64_t> m_LastShowTime;
  Callback<> m_LoginCallBack;
};

}  // namespace orvane
