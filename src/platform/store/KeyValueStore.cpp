/*
 * Turns strings, integers and booleans into the text that a SaveFile holds, and back. The typed
 * setters and getters go through SetString and GetString, which share Encode: one stores its
 * result, the other recomputes it to check what was stored.
 */
#include "platform/store/KeyValueStore.h"

#include "platform/Numbers.h"
#include "platform/crypto/Cipher.h"
#include "platform/store/SaveFile.h"

#include <fmt/core.h>

#include <cctype>

namespace orlivane {
namespace {

constexpr char kSignatureMark = '#';

bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    // std::tolower is undefined for a negative char, hence the unsigned parameter. The word itself
    // is not lowered, so it must come in lower case.
    return std::ranges::equal(text, lowerCaseWord,
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

} // namespace

bool KeyValueStore::HasKey(std::string_view key) const {
    return mFile.Find(key) != nullptr;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* stored = mFile.Find(key);
    if (!stored)
        return std::string(fallback);
    // Cutting at the last mark lets a value hold marks of its own: "a#b#S", with S the signature,
    // gives "a#b". Text with no mark stays whole and then fails the comparison, since Encode adds
    // one.
    const std::string value = mTamperKey ? stored->substr(0, stored->rfind(kSignatureMark)) : *stored;
    return Encode(key, value) == *stored ? value : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    const std::string text = GetString(key);
    // Text that is neither word gives the fallback: "maybe" reads as true if that is the fallback,
    // while "FALSE" reads as false either way.
    return IsWord(text, "true") || (fallback && !IsWord(text, "false"));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    mFile.Set(key, Encode(key, value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void KeyValueStore::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

std::string KeyValueStore::Encode(std::string_view key, std::string_view value) const {
    if (!mTamperKey)
        return std::string(value);
    // The length keeps ("a1", "23") and ("a12", "3") apart.
    const std::string signature = Sign(fmt::format("{}:{}{}", key.size(), key, value), *mTamperKey);
    return fmt::format("{}{}{}", value, kSignatureMark, signature);
}

} // namespace orlivane
