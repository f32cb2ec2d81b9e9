/*
 * Checks how settings are read as text, number or address, how an override replaces the built-in
 * value, and which hosts may carry a secure address. An override holds for the lines after it, so
 * the order of the lines matters.
 */
#include "host/content/FieldValue.h"
#include "host/content/Settings.h"
#include "support/EngineTest.h"

namespace orvane {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, ReadsTheBuiltInFileUnlessOverriddenAndRefusesUnknownKeys) {
  EXPECT_EQ(Settings::Number("allowLoopbackHttp"), 0);
  EXPECT_EQ(Settings::Text("accountHost"), "");
  EXPECT_TRUE(Settings::Has("orderHost"));
  EXPECT_FALSE(Settings::Has("noSuchKey"));
  EXPECT_THROW(Settings::Text("noSuchKey"), ContentError);
  EXPECT_THROW(Settings::Number("accountHost"), ContentError);

  // Override takes the text as it is. The conversion waits for the read, so "seven" is accepted
  // and throws in Number.
  Settings::Override("productCode", "7");
  EXPECT_EQ(Settings::Number("productCode"), 7);
  Settings::Override("productCode", "seven");
  EXPECT_THROW(Settings::Number("productCode"), ContentError);

  // An empty host means that nothing is asked.
  EXPECT_EQ(Settings::Address("accountHost", "/login"), "");
  // The host ends in a slash and the path begins with one; the address keeps a single one.
  Settings::Override("accountHost", "https://example.com/");
  EXPECT_EQ(Settings::Address("accountHost", "/login"), "https://example.com/login");
}

// Whatever carries the player's identity goes over https; plain http only to this machine, and only while
// the tests allow it.
TEST_F(SettingsTest, ASecureAddressIsHttpsOrLoopbackWhileTheTestSettingAllowsIt) {
  const struct {
    std::string host;
    bool secure, secureWhileLoopbackAllowed;
  } cases[] = {
      {"https://example.com", true, true},
      {"HTTPS://Example.com", true, true},
      {"http://example.com", false, false},
      {"ftp://127.0.0.1", false, false},
      {"http://127.0.0.1:8080", false, true},
      {"http://LocalHost:8080", false, true},
      {"http://[::1]:8080", false, true},
      {"http://127.0.0.1/path?who=a@b", false, true},
      {"http://127.0.0.1:1@example.com", false, false},
      {"http://user@localhost", false, false},
      {"http://localhost.example.com", false, false},
      {"http://127.0.0.1.example.com/", false, false},
  };
  for (const auto& [host, secure, secureWhileLoopbackAllowed] : cases) {
    Settings::Override("accountHost", host);
    for (const bool allowed : {false, true}) {
      Settings::Override("allowLoopbackHttp", allowed ? "1" : "0");
      const bool passes = !Settings::SecureAddress("accountHost", "/login").empty();
      EXPECT_EQ(passes, allowed ? secureWhileLoopbackAllowed : secure) << host << " allowed " << allowed;
    }
  }
  // The loop leaves loopback http allowed, and an empty host still gives no address.
  Settings::Override("accountHost", "");
  EXPECT_EQ(Settings::SecureAddress("accountHost", "/login"), "");
}

}  // namespace
}  // namespace orvane
