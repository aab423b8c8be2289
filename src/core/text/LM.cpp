/*
 * Forwards message lookups to the GameCore and takes country codes from kLanguages.
 */
#include "core/text/LM.h"

#include "core/GameCore.h"

namespace orlivane {

std::string LM::GetMsg(std::string_view Id) {
    return GameCore::Instance().GetMessageStr(Id);
}

std::string LM::GetLanguageTypeStr(LanguageType eLanguageType) {
    const auto index = static_cast<std::size_t>(eLanguageType);
    // A negative value casts to a huge index, so it fails too.
    return index < kLanguages.size() ? kLanguages[index].countryCode : "";
}

} // namespace orlivane
