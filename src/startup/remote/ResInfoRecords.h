#pragma once

#include "startup/remote/DynResManifest.h"

// What the resource-info service is sent, and what it answers.
namespace orvane {

struct CommonNullResponse {
  int code = 0;  // 0 is success.
  std::string msg;

  static void DescribeFields(auto&& field) {
    field("code", &CommonNullResponse::code);
    field("msg", &CommonNullResponse::msg);
  }
};

template <class T>
struct CommonResponse : CommonNullResponse {
  std::optional<T> data;

  static void DescribeFields(auto&& field) {
    CommonNullResponse::DescribeFields(field);
    field("data", &CommonResponse::data);
  }
};

struct GetResInfoReqBody {
  std::string kestokey;
  int manifestVersion = 0;
  bool debug = false;
  std::string userId;

  static void DescribeFields(auto&& field) {
    field("kestokey", &GetResInfoReqBody::kestokey);
    field("manifestVersion", &GetResInfoReqBody::manifestVersion);
    field("debug", &GetResInfoReqBody::debug);
    field("userId", &GetResInfoReqBody::userId);
  }
};

struct GetResInfoRespData {
  std::vector<DynResInfo> resInfos;
  std::string projectName;
  std::string rootDownloadUrl;
  int maxManifestVersion = 0;

  static void DescribeFields(auto&& field) {
    field("resInfos", &GetResInfoRespData::resInfos);
    field("projectName", &GetResInfoRespData::projectName);
    field("rootDownloadUrl", &GetResInfoRespData::rootDownloadUrl);
    field("maxManifestVersion", &GetResInfoRespData::maxManifestVersion);
  }
};

}  // namespace orvane
