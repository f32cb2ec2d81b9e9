#pragma once

#include <string>

namespace orvane {

// The purchase orders whose goods have been delivered, kept in the save folder as "DeliveredOrders.json", so
// that an order which the platform pushes again, in this run or a later one, is delivered once. The platform
// is never told that an order is finished, so it may push any of them again: every order is kept. The latest
// kRecent are kept in "orders" as the digest of their id, as older versions of the game read them; those
// before them are kept in "older", 16 hexadecimal digits of the digest each, so that 10,000 orders take
// 173 KB. "sum" lets a file that another program changed be told from the one the game wrote.
namespace DeliveredOrders {

constexpr int kRecent = 256;
// Far more than a player buys; it keeps the file well within what the save folder reads back.
constexpr int kMost = 100'000;

bool WasDelivered(const std::string& orderId);
// Written with the ordinary save-folder write, in the handler that grants the goods.
void Add(const std::string& orderId);

}  // namespace DeliveredOrders

}  // namespace orvane
