#pragma once

#include <string>

namespace orvane {

// The purchase orders whose goods have been delivered, kept in the save folder as "DeliveredOrders.json", so
// that an order which the platform pushes again, in this run or a later one, is delivered once. The latest
// kLimit orders are kept, each as a digest of its id, so the file stays small however long the ids are.
namespace DeliveredOrders {

constexpr int kLimit = 256;

// Whether the order was delivered. If so it counts as the latest again, so that an order which the platform
// keeps pushing is never forgotten.
bool WasDelivered(const std::string& orderId);
// Written with the ordinary save-folder write, in the handler that grants the goods.
void Add(const std::string& orderId);

}  // namespace DeliveredOrders

}  // namespace orvane
