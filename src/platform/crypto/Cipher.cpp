/*
 * Wraps mbedtls for enciphering, signing and base64. Encipher and Decipher undo each other under
 * the same key and share RunDes: one pads the text to whole blocks beforehand, the other checks
 * and strips that padding afterwards. Malformed input gives nothing, while RunDes throws on a key
 * of the wrong length.
 */
#include "platform/crypto/Cipher.h"

#include "engine/base/FatalError.h"

#include <fmt/format.h>
#include <mbedtls/base64.h>
#include <mbedtls/des.h>
#include <mbedtls/md.h>

#include <algorithm>
#include <array>

namespace orlivane {
namespace {

constexpr std::size_t kBlockSize = 8;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// `blocks` must be a whole number of 8-byte blocks. Both callers see to that, one by padding and
// the other by checking.
std::string RunDes(int direction, std::string_view blocks, std::string_view key) {
    if (key.size() != kBlockSize)
        throw FatalError("the table key must be {} characters long", kBlockSize);

    mbedtls_des_context des;
    mbedtls_des_init(&des);
    (direction == MBEDTLS_DES_ENCRYPT ? mbedtls_des_setkey_enc : mbedtls_des_setkey_dec)(&des, Bytes(key));
    // CBC overwrites its initialisation vector as it goes, so it gets a copy of the key.
    std::string chain(key);
    std::string result(blocks.size(), '\0');
    mbedtls_des_crypt_cbc(&des, direction, blocks.size(), WritableBytes(chain), Bytes(blocks),
                          WritableBytes(result));
    mbedtls_des_free(&des);
    return result;
}

} // namespace

std::string Encipher(std::string_view plain, std::string_view key) {
    // Between 1 and 8 bytes are added, each holding their number: 5 characters gain three bytes of
    // value 3, and 8 characters gain a whole block of eights, so the last byte can always be read
    // as the count.
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    return RunDes(MBEDTLS_DES_ENCRYPT, std::string(plain).append(padding, static_cast<char>(padding)), key);
}

std::optional<std::string> Decipher(std::string_view enciphered, std::string_view key) {
    if (enciphered.empty() || enciphered.size() % kBlockSize != 0)
        return std::nullopt;

    std::string plain = RunDes(MBEDTLS_DES_DECRYPT, enciphered, key);
    // The text can't be empty here, since empty input was turned away above.
    const std::size_t padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > kBlockSize || !plain.ends_with(std::string(padding, plain.back())))
        return std::nullopt;
    plain.resize(plain.size() - padding);
    return plain;
}

std::string Sign(std::string_view message, std::string_view key) {
    std::array<unsigned char, 32> digest{};
    mbedtls_md_hmac(mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), Bytes(key), key.size(), Bytes(message),
                    message.size(), digest.data());
    // The format applies to each byte, so 10 becomes "0a" and the length never varies.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // Decoding never yields more bytes than there are digits, so this is room enough; `size` then
    // gives the true length. Eight digits ending in "==" make 4 bytes, and empty text makes an
    // empty string.
    std::string bytes(digits.size(), '\0');
    std::size_t size = 0;
    if (digits.size() % 4 != 0 ||
        mbedtls_base64_decode(WritableBytes(bytes), bytes.size(), &size, Bytes(digits), digits.size()) != 0)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

} // namespace orlivane
