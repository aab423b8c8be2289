#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlivane {

/// DES in CBC mode with PKCS7 padding. The 8 characters of the key are also the initialisation vector; a key
/// of another length is a FatalError.
std::string Encipher(std::string_view plain, std::string_view key);

/// Nothing if the length or the padding is wrong.
std::optional<std::string> Decipher(std::string_view enciphered, std::string_view key);

/// HMAC-SHA-256, as 64 hexadecimal digits.
std::string Sign(std::string_view message, std::string_view key);

/// White space is skipped. Nothing if the rest is not base64.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace orlivane
