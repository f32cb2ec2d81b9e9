#pragma once

#include <string>

#include "host/core/Bytes.h"

namespace orvane {

// Digests as lower-case hexadecimal text.
class Digest {
 public:
  static std::string Md5(ByteView bytes);
  static std::string Sha256(ByteView bytes);
  static std::string Md5(std::string_view text) { return Md5(AsBytes(text)); }
  static std::string Sha256(std::string_view text) { return Sha256(AsBytes(text)); }
};

// Both operations throw std::invalid_argument on malformed input.
class Cipher {
 public:
  static Bytes DecodeBase64(std::string_view text);
  // CBC mode with PKCS#7 padding; the key has 16, 24 or 32 bytes.
  static Bytes DecryptAes(ByteView key, ByteView iv, ByteView data);
};

}  // namespace orvane
