/*
 * Turns a save record into text and back, and judges file names. `TextOf` ends the lines with a
 * hash over them, and `Parse` checks that hash before it reads any entry, so a cut or altered text
 * gives null, not a partial record.
 */
#include "host/device/SaveRecord.h"

#include <fmt/core.h>

#include <charconv>

#include "host/core/Console.h"
#include "host/device/Digest.h"

namespace orvane::SaveRecordFormat {
namespace {

constexpr std::string_view kCheckPrefix = "check ";

// One line of the record, or null when it is not one.
std::optional<std::pair<std::string, SaveEntry>> LineOf(std::string_view line) {
  // Only the first two spaces separate, so a name may hold spaces: `12 ab my file.json` gives size
  // 12, hash `ab` and name `my file.json`.
  const size_t first = line.find(' '), second = line.find(' ', first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
  std::uintmax_t size = 0;
  const std::string digits(line.substr(0, first));
  const auto [end, error] = std::from_chars(digits.c_str(), digits.c_str() + digits.size(), size);
  // The number must fill the whole field; an empty field, a sign, trailing letters or an overflow
  // makes the line invalid.
  if (error != std::errc() || end != digits.c_str() + digits.size()) return std::nullopt;
  return std::pair(std::string(line.substr(second + 1)),
                   SaveEntry{size, std::string(line.substr(first + 1, second - first - 1))});
}

}  // namespace

SaveEntry EntryOf(ByteView bytes) { return {bytes.size(), Digest::Sha256(bytes)}; }

std::string TextOf(const SaveRecord& record) {
  std::string text;
  for (const auto& [name, entry] : record) text += fmt::format("{} {} {}\n", entry.size, entry.hash, name);
  // The map is sorted by name, so equal records give the same text. An empty record is just the
  // check line.
  return text + std::string(kCheckPrefix) + Digest::Sha256(text) + "\n";
}

std::optional<SaveRecord> Parse(ByteView bytes, const std::function<bool(const std::string&)>& accepts) {
  const std::string_view text = AsText(bytes);
  // The last match is taken, as a file's name may contain the prefix too; it must also start a
  // line.
  const size_t check = text.rfind(kCheckPrefix);
  if (check == std::string_view::npos || (check > 0 && text[check - 1] != '\n')) return std::nullopt;
  const std::string_view body = text.substr(0, check);
  // Comparing everything to the end also refuses bytes added after the check line.
  if (text.substr(check) != std::string(kCheckPrefix) + Digest::Sha256(body) + "\n") return std::nullopt;
  SaveRecord record;
  for (size_t start = 0, end; (end = body.find('\n', start)) != std::string_view::npos; start = end + 1) {
    auto line = LineOf(body.substr(start, end - start));
    if (!line) return std::nullopt;
    if (accepts(line->first)) {
      record.insert(std::move(*line));
    } else {
      Console::Error(fmt::format("存档记录中的条目不是游戏自己的文件，已忽略：{}", line->first));
    }
  }
  return record;
}

bool IsPlainName(std::string_view name) {
  // A newline would split a line of the record or journal, and a null character would cut the path
  // short in system calls. The length 3 is given because the literal holds a null itself.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\n\0", 3)) == std::string_view::npos;
}

bool IsSideName(std::string_view name) {
  for (const char* suffix : {".prev", ".copy", ".new", ".tmp", ".corrupt", ".lock"}) {
    if (name.ends_with(suffix)) return true;
  }
  return name.starts_with('.') || name.starts_with("commit.");
}

}  // namespace orvane::SaveRecordFormat
