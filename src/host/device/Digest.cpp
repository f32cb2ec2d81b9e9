/*
 * Puts OpenSSL's one-shot digests, Base64 decoder and AES decryption behind calls that take and
 * return whole buffers. Both digests share HexDigest, and DecryptAes picks its cipher from the
 * key's length through AesForKey. OpenSSL's failure results become exceptions here, so callers
 * need not check for them.
 */
#include "host/device/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace orvane {
namespace {

constexpr size_t kAesBlockSize = 16;

std::string HexDigest(const EVP_MD* kind, ByteView bytes) {
  std::uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr)) {
    throw std::runtime_error("the digest is not available");
  }
  // Two digits per byte keep leading zeros: 0x0a becomes 0a. MD5 thus gives 32 characters and
  // SHA-256 gives 64.
  return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

const EVP_CIPHER* AesForKey(size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
  }
}

}  // namespace

std::string Digest::Md5(ByteView bytes) { return HexDigest(EVP_md5(), bytes); }

std::string Digest::Sha256(ByteView bytes) { return HexDigest(EVP_sha256(), bytes); }

Bytes Cipher::DecodeBase64(std::string_view text) {
  Bytes bytes(text.size() / 4 * 3 + 1);
  const int size = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
  // The decoder counts the padding as data.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // The decoder returns -1 on bad characters, which is below any padding count. For QQ== it
  // returns 3, and taking off the padding of 2 leaves the single byte A.
  if (text.size() % 4 != 0 || size < padding) throw std::invalid_argument("the text is not Base64");
  bytes.resize(size - padding);
  return bytes;
}

Bytes Cipher::DecryptAes(ByteView key, ByteView iv, ByteView data) {
  // OpenSSL gets only a pointer to the vector and reads a full block from it, so the length must
  // be checked here.
  if (iv.size() != kAesBlockSize) throw std::invalid_argument("an AES initial vector has 16 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  Bytes plain(data.size() + kAesBlockSize);
  int body = 0;
  int tail = 0;
  // The last block is held back until the final call, which checks and strips its padding. For 20
  // bytes of text in 32 of data, body is 16 and tail is 4.
  if (!EVP_DecryptInit_ex(context.get(), AesForKey(key.size()), nullptr, key.data(), iv.data()) ||
      !EVP_DecryptUpdate(context.get(), plain.data(), &body, data.data(), static_cast<int>(data.size())) ||
      !EVP_DecryptFinal_ex(context.get(), plain.data() + body, &tail)) {
    throw std::invalid_argument("the data does not decrypt with this key");
  }
  plain.resize(body + tail);
  return plain;
}

}  // namespace orvane
