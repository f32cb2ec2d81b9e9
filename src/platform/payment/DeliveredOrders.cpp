#include "platform/payment/DeliveredOrders.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "framework/storage/FileUtil.h"
#include "host/core/PerRun.h"
#include "host/device/Digest.h"
#include "playerdata/save/SaveFile.h"

namespace orvane {

namespace DeliveredOrders {
namespace {

// 64 bits: a false match among kMost orders, which would withhold a new order's goods, is less likely than
// one in a hundred million million.
constexpr size_t kShort = 16;

std::string Path() { return FileUtil::FileRoot() + "/DeliveredOrders.json"; }

// An order is kept as the digest of its id, so that long ids cannot grow the file past what is read back.
std::string Kept(const std::string& orderId) { return Digest::Sha256(orderId); }

bool IsDigest(std::string_view entry) {
  return entry.size() == 64 && entry.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

struct Ledger {
  std::vector<std::string> recent;  // whole digests, oldest first
  std::string older;                // short digests one after another, oldest first

  // An entry of an older file may still be the id itself.
  bool Holds(const std::string& orderId, const std::string& kept) const {
    if (std::ranges::any_of(recent,
                            [&](const std::string& entry) { return entry == kept || entry == orderId; }))
      return true;
    const std::string_view shortened = std::string_view(kept).substr(0, kShort);
    for (size_t at = 0; at + kShort <= older.size(); at += kShort) {
      if (std::string_view(older).substr(at, kShort) == shortened) return true;
    }
    return false;
  }
};

// What "sum" holds: the start of the digest of the orders kept, so that a bit that another program turned
// and that still reads as digests is found, and an older whole version is taken. Files of older versions
// have none.
std::string SumOf(const Ledger& ledger) {
  std::string kept;
  for (const std::string& entry : ledger.recent) kept += entry;
  return Digest::Sha256(kept + ":" + ledger.older).substr(0, kShort);
}

Ledger Parse(const Bytes& bytes) {
  const auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
  Ledger ledger;
  for (const auto& order : json.at("orders")) {
    std::string entry = order.get<std::string>();
    ledger.recent.push_back(IsDigest(entry) ? std::move(entry) : Kept(entry));
  }
  ledger.older = json.value("older", std::string());
  if (ledger.older.size() % kShort != 0 ||
      ledger.older.find_first_not_of("0123456789abcdef") != std::string::npos)
    throw std::invalid_argument("the older orders are not digests");
  if (json.contains("sum") && json.at("sum").get<std::string>() != SumOf(ledger))
    throw std::invalid_argument("the orders do not match their sum");
  return ledger;
}

// The file as last read or written, so that a large one is parsed again only when it changed.
struct Known {
  std::string path;
  Bytes bytes;
  Ledger ledger;
};
PerRun<Known> s_Known;

// The save folder brings a damaged file back as last committed.
Ledger Read() {
  std::optional<Ledger> ledger = SaveFile::ReadParsed<Ledger>(Path(), [](const Bytes& read) {
    if (Path() == s_Known->path && read == s_Known->bytes) return s_Known->ledger;
    Ledger parsed = Parse(read);
    *s_Known = {Path(), read, parsed};
    return parsed;
  });
  return ledger ? std::move(*ledger) : Ledger();
}

void Write(Ledger ledger) {
  if (const auto over = std::ssize(ledger.recent) - kRecent; over > 0) {
    for (auto entry = ledger.recent.begin(); entry != ledger.recent.begin() + over; ++entry)
      ledger.older += entry->substr(0, kShort);
    ledger.recent.erase(ledger.recent.begin(), ledger.recent.begin() + over);
  }
  const size_t most = static_cast<size_t>(kMost - kRecent) * kShort;
  if (ledger.older.size() > most) ledger.older.erase(0, ledger.older.size() - most);
  nlohmann::json json{{"orders", ledger.recent}, {"sum", SumOf(ledger)}};
  if (!ledger.older.empty()) json["older"] = ledger.older;
  const std::string text = json.dump();
  FileUtil::WriteAllBytes(Path(), AsBytes(text));
  *s_Known = {Path(), Bytes(AsBytes(text).begin(), AsBytes(text).end()), std::move(ledger)};
}

}  // namespace

bool WasDelivered(const std::string& orderId) { return Read().Holds(orderId, Kept(orderId)); }

void Add(const std::string& orderId) {
  Ledger ledger = Read();
  std::string kept = Kept(orderId);
  if (ledger.Holds(orderId, kept)) return;
  ledger.recent.push_back(std::move(kept));
  Write(std::move(ledger));
}

}  // namespace DeliveredOrders

}  // namespace orvane
