#pragma once

#include "host/content/Settings.h"

// The web addresses that the game opens or posts to. Each is empty while its host is not set.
namespace orvane::Url {

// The real-name checks carry the player's name and citizen number.
inline std::string RealNameFreeUrl() {
  return Settings::SecureAddress("realNameFreeHost", "/api/rn/check/qvmt");
}
inline std::string RealNamePayUrl() {
  return Settings::SecureAddress("realNamePayHost", "/dc1/realName/check");
}
inline std::string UserServicesUrl() { return Settings::Address("webPagesHost", "/games/services.html"); }
inline std::string PrivacyPolicyUrl() { return Settings::Address("webPagesHost", "/games/privacy.html"); }

}  // namespace orvane::Url
