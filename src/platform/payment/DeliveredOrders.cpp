#include "platform/payment/DeliveredOrders.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "framework/storage/FileUtil.h"
#include "playerdata/save/SaveFile.h"

namespace orvane {

namespace DeliveredOrders {
namespace {

std::string Path() { return FileUtil::FileRoot() + "/DeliveredOrders.json"; }

std::vector<std::string> Parse(const Bytes& bytes) {
  const auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
  std::vector<std::string> orders;
  for (const auto& order : json.at("orders")) orders.push_back(order.get<std::string>());
  return orders;
}

// Oldest first. The save folder brings a damaged file back as last committed.
std::vector<std::string> Read() {
  const Bytes bytes = SaveFile::ReadChecked(Path(), Parse);
  std::vector<std::string> orders = bytes.empty() ? std::vector<std::string>() : Parse(bytes);
  if (std::ssize(orders) > kLimit) orders.erase(orders.begin(), orders.end() - kLimit);
  return orders;
}

void Write(std::vector<std::string> orders) {
  if (std::ssize(orders) > kLimit) orders.erase(orders.begin(), orders.end() - kLimit);
  FileUtil::WriteAllBytes(Path(), AsBytes(nlohmann::json{{"orders", orders}}.dump()));
}

}  // namespace

bool WasDelivered(const std::string& orderId) {
  std::vector<std::string> orders = Read();
  const auto found = std::ranges::find(orders, orderId);
  if (found == orders.end()) return false;
  if (found + 1 != orders.end()) {
    std::rotate(found, found + 1, orders.end());
    Write(std::move(orders));
  }
  return true;
}

void Add(const std::string& orderId) {
  std::vector<std::string> orders = Read();
  std::erase(orders, orderId);
  orders.push_back(orderId);
  Write(std::move(orders));
}

}  // namespace DeliveredOrders

}  // namespace orvane
