#include "framework/storage/AESUtility.h"

#include "host/device/Digest.h"

namespace orvane::AESUtility {

std::string DecAes(std::string_view sessionKey, std::string_view ivd, std::string_view endata) {
  const Bytes plain = Cipher::DecryptAes(Cipher::DecodeBase64(sessionKey), Cipher::DecodeBase64(ivd),
                                         Cipher::DecodeBase64(endata));
  return std::string(AsText(plain));
}

}  // namespace orvane::AESUtility
