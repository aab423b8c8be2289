#pragma once

#include <array>
#include <string_view>

namespace orlivane {

enum class LanguageType {
    Korean,
    English,
    Japanese,
    China_CN,
    China_TW,
    Russia,
    France,
    Spain,
    Portugal,
    Germany,
    Thailand,
    Vietnam,
    Indonesia,
    Italy,
};

struct Language {
    LanguageType type;
    /// As analytics events spell it.
    const char* name;
    const char* countryCode;
    const char* table;
    const char* tag;
    /// Written between groups of three digits of a large number, as the language writes it.
    const char* digitGroup;
};

/// In the order of LanguageType.
inline constexpr auto kLanguages = std::to_array<Language>({
    {LanguageType::Korean, "Korean", "Kr", "Message_Kor", "ko", ","},
    {LanguageType::English, "English", "En", "Message_Eng", "en", ","},
    {LanguageType::Japanese, "Japanese", "Jp", "Message_Jpn", "ja", ","},
    {LanguageType::China_CN, "ChineseSimplified", "zhCN", "Message_zh-CN", "zh-CN", ","},
    {LanguageType::China_TW, "ChineseTraditional", "zhTW", "Message_zh-TW", "zh-TW", ","},
    {LanguageType::Russia, "Russian", "Ru", "Message_ru", "ru", "\u00a0"},
    {LanguageType::France, "French", "Fr", "Message_fr-FR", "fr", "\u00a0"},
    {LanguageType::Spain, "Spanish", "Es", "Message_es-ES", "es", "."},
    {LanguageType::Portugal, "Portuguese", "Pt", "Message_pt-PT", "pt", "\u00a0"},
    {LanguageType::Germany, "German", "De", "Message_de", "de", "."},
    {LanguageType::Thailand, "Thai", "Th", "Message_th", "th", ","},
    {LanguageType::Vietnam, "Vietnamese", "Vi", "Message_vi", "vi", "."},
    {LanguageType::Indonesia, "Indonesian", "Id", "Message_id", "id", "."},
    {LanguageType::Italy, "Italian", "It", "Message_it", "it", "."},
});

constexpr const Language& LanguageOf(LanguageType type) {
    return kLanguages[static_cast<std::size_t>(type)];
}

/// For a system language such as "pt-BR"; English if the game does not speak it.
LanguageType ChooseLanguage(std::string_view tag);

} // namespace orlivane
