#pragma once

#include <optional>
#include <string>

namespace orvane {

// The envelope in which the game's services answer.
template <class Data>
struct ServiceReply {
  int code = 0;  // 0 is success.
  std::string msg;
  std::optional<Data> data;

  static void DescribeFields(auto&& field) {
    field("code", &ServiceReply::code);
    field("msg", &ServiceReply::msg);
    field("data", &ServiceReply::data);
  }
};

}  // namespace orvane
