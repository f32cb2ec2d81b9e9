#pragma once

#include "platform/channel/ChannelSDKManager.h"

// Short ways to the current channel's folders, files and key-value store, and the channels' names.
namespace orvane {

struct ChannelNameExtensions {
  static std::string_view ToDisplayString(ChannelSDKManager::ChannelName name);
};

struct ChannelDirectorySystem {
  static void CreateDirectory(const std::string& path) {
    ChannelSDKManager::Instance()->CreateDirectory(path);
  }
  static bool Exists(const std::string& path) { return ChannelSDKManager::Instance()->ExistsDirectory(path); }
  static void Delete(const std::string& path) { ChannelSDKManager::Instance()->DeleteDirectory(path); }
};

class ChannelSDKFileSystem {
 public:
  static std::string dataPath() { return Entry().GetPersistentDataPath(); }
  static void WriteAllBytes(const std::string& path, ByteView bytes) { Entry().WriteAllBytes(path, bytes); }
  static Bytes ReadAllBytes(const std::string& path) { return Entry().ReadAllBytes(path); }
  static void WriteAllText(const std::string& path, const std::string& text) {
    Entry().WriteAllText(path, text);
  }
  static std::string ReadAllText(const std::string& path) { return Entry().ReadAllText(path); }
  static bool Exists(const std::string& path) { return Entry().ExistsFile(path); }
  static void Delete(const std::string& path) { Entry().DeleteFile(path); }

 private:
  static ChannelSDKManager& Entry() { return *ChannelSDKManager::Instance(); }
};

// Numbers are stored as decimal text, and booleans as "1" and "0".
class ChannelStorage {
  using Key = const std::string&;

 public:
  static void SetString(Key key, const std::string& value) { Entry().LocalStorageSetItem(key, value); }
  static void SetInt(Key key, int value) { SetString(key, std::to_string(value)); }
  static void SetBool(Key key, bool value) { SetInt(key, value); }
  static void SetFloat(Key key, float value);

  static std::string GetString(Key key, const std::string& fallback = "") {
    return Entry().LocalStorageGetItem(key, fallback);
  }
  // A stored number that is not an integer gives 0.
  static int GetInt(Key key, int fallback = 0);
  static bool GetBool(Key key, bool fallback = false) { return GetString(key, fallback ? "1" : "0") == "1"; }
  static float GetFloat(Key key, float fallback = 0);

  static bool HasKey(Key key) { return Entry().LocalStorageContainsKey(key); }
  static void DeleteKey(Key key) { Entry().LocalStorageRemoveItem(key); }
  static void DeleteAll() { Entry().LocalStorageClear(); }
  static void Save() { Entry().LocalStorageSave(); }

 private:
  static ChannelSDKManager& Entry() { return *ChannelSDKManager::Instance(); }
};

}  // namespace orvane
