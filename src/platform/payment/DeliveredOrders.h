#pragma once

#include <string>

namespace orvane {

// The purchase orders whose goods have been delivered, kept in the save folder as "DeliveredOrders.json", so
// that an order which the platform pushes again, in this run or a later one, is delivered once. The latest
// kLimit orders are kept; an order that comes again counts as new, so one that the platform keeps pushing
// is never forgotten.
namespace DeliveredOrders {

constexpr int kLimit = 256;

std::string Path();
bool Contains(const std::string& orderId);
// Written with the ordinary save-folder write, in the handler that grants the goods.
void Add(const std::string& orderId);

}  // namespace DeliveredOrders

}  // namespace orvane
