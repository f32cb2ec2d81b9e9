#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/content/Fields.h"

namespace orvane {

// Lets a record that describes its fields for the wire be a template field too.
template <class Record>
void DeclareDescribedFields(Record& record, Fields& fields) {
  Record::DescribeFields([&](const char* name, auto field) { fields.Optional(name, record.*field); });
}

struct DynResExtraInfo {
  std::string hash;
  bool required = false;
  bool firstUpdate = true;

  static void DescribeFields(auto&& field) {
    field("hash", &DynResExtraInfo::hash);
    field("required", &DynResExtraInfo::required);
    field("firstUpdate", &DynResExtraInfo::firstUpdate);
  }
  void DeclareFields(Fields& fields) { DeclareDescribedFields(*this, fields); }
};

struct DynResInfo {
  int version = 0;
  std::string md5;
  std::string name;  // As the package asks for the file, with its extension.
  DynResExtraInfo extraInfo;

  static void DescribeFields(auto&& field) {
    field("version", &DynResInfo::version);
    field("md5", &DynResInfo::md5);
    field("name", &DynResInfo::name);
    field("extraInfo", &DynResInfo::extraInfo);
  }
  void DeclareFields(Fields& fields) { DeclareDescribedFields(*this, fields); }
};

// The files that are on the content host, each with the version that its name carries there.
class DynResManifest {
 public:
  void DeclareFields(Fields& fields);

  // Builds the table by name, once. The highest version of a name wins, and of equal ones the first.
  void InitDict();
  const DynResInfo* GetDynResInfoByName(const std::string& resName);
  // Throws std::invalid_argument for a name that is listed.
  void AddResInfo(DynResInfo resInfo);
  void ResetResInfos(std::vector<DynResInfo> newResInfos);

  int GetResInfoTotalVersion() const;
  std::vector<std::string> GetAllResNames() const;

  int version = 0;
  std::vector<DynResInfo> resInfos;

 private:
  std::optional<std::map<std::string, DynResInfo>> m_ResInfosByName;
};

// The loader and its address builder share the remote manifest; null stands for none.
template <>
struct FieldReader<std::shared_ptr<DynResManifest>> {
  static void Read(const FieldValue& value, std::shared_ptr<DynResManifest>& field) {
    field = value.IsNull() ? nullptr : std::make_shared<DynResManifest>(value.As<DynResManifest>());
  }
};

struct DynResConfig {
  std::string kestokey;  // From the settings, like every key.
  std::string localResFolder = "dr";
  std::string localManifestFileName = "mf.json";
  std::string resVersionSeprator = "_";
  DynResManifest manifest;

  void DeclareFields(Fields& fields);
};

}  // namespace orvane
