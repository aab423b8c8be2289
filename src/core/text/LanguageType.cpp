#include "core/text/LanguageType.h"

namespace orlivane {

namespace {

/// The script decides if the tag names one, and otherwise the region. With neither it can't be told.
LanguageType ChooseChinese(std::string_view tag) {
    if (tag.starts_with("zh-Hans") || tag == "zh-CN" || tag == "zh-SG")
        return LanguageType::China_CN;
    if (tag.starts_with("zh-Hant") || tag == "zh-TW" || tag == "zh-HK" || tag == "zh-MO")
        return LanguageType::China_TW;
    return LanguageType::English;
}

} // namespace

LanguageType ChooseLanguage(std::string_view tag) {
    const std::string_view spoken = tag.substr(0, tag.find('-'));
    if (spoken == "zh")
        return ChooseChinese(tag);
    for (const Language& language : kLanguages)
        if (language.tag == spoken)
            return language.type;
    return LanguageType::English;
}

} // namespace orlivane
