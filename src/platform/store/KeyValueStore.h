#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlivane {

class SaveFile;

/// Typed values in a SaveFile. A value that is missing, or not of the type asked for, reads as the fallback.
///
/// With a tamper key, each value is signed together with its key, and one that was edited or copied from
/// another key reads as the fallback too. Stores over one file share their keys, so HasKey agrees.
class KeyValueStore {
public:
    explicit KeyValueStore(SaveFile& file, std::optional<std::string> tamperKey = std::nullopt)
        : mFile(file), mTamperKey(std::move(tamperKey)) {}

    bool HasKey(std::string_view key) const;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Stored as "True" or "False", and read in any case.
    bool GetBool(std::string_view key, bool fallback = false) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetBool(std::string_view key, bool value);

private:
    std::string Encode(std::string_view key, std::string_view value) const;

    SaveFile& mFile;
    std::optional<std::string> mTamperKey;
};

} // namespace orlivane
