#include "platform/payment/DeliveredOrders.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "framework/storage/FileUtil.h"
#include "host/device/Digest.h"
#include "playerdata/save/SaveFile.h"

namespace orvane {

namespace DeliveredOrders {
namespace {

std::string Path() { return FileUtil::FileRoot() + "/DeliveredOrders.json"; }

// An order is kept as the digest of its id, so that long ids cannot grow the file past what is read back.
std::string Kept(const std::string& orderId) { return Digest::Sha256(orderId); }

bool IsDigest(std::string_view entry) {
  return entry.size() == 64 && entry.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// An entry of an older file may still be the id itself.
bool IsOrder(const std::string& entry, const std::string& orderId, const std::string& kept) {
  return entry == kept || entry == orderId;
}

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
  for (std::string& order : orders) {
    if (!IsDigest(order)) order = Kept(order);
  }
  return orders;
}

void Write(std::vector<std::string> orders) {
  if (std::ssize(orders) > kLimit) orders.erase(orders.begin(), orders.end() - kLimit);
  FileUtil::WriteAllBytes(Path(), AsBytes(nlohmann::json{{"orders", orders}}.dump()));
}

}  // namespace

bool WasDelivered(const std::string& orderId) {
  std::vector<std::string> orders = Read();
  const std::string kept = Kept(orderId);
  const auto found =
      std::ranges::find_if(orders, [&](const std::string& entry) { return IsOrder(entry, orderId, kept); });
  if (found == orders.end()) return false;
  if (found + 1 != orders.end()) {
    std::rotate(found, found + 1, orders.end());
    Write(std::move(orders));
  }
  return true;
}

void Add(const std::string& orderId) {
  std::vector<std::string> orders = Read();
  std::string kept = Kept(orderId);
  std::erase_if(orders, [&](const std::string& entry) { return IsOrder(entry, orderId, kept); });
  orders.push_back(std::move(kept));
  Write(std::move(orders));
}

}  // namespace DeliveredOrders

}  // namespace orvane
