#pragma once

#include "core/text/LanguageType.h"

#include <string>
#include <string_view>

namespace orlivane {

/// How screens and popups fetch their texts.
namespace LM {

/// The text of a message in the run's language; empty if there is no such id.
std::string GetMsg(std::string_view Id);

/// The country code that picks a language's texts, such as "En"; empty for a value that is no language.
std::string GetLanguageTypeStr(LanguageType eLanguageType);

} // namespace LM

} // namespace orlivane
