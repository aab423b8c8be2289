#pragma once

#include <string>
#include <string_view>

namespace orlivane {

/// How screens and popups fetch their texts.
namespace LM {

/// The text of a message in the run's language; empty if there is no such id.
std::string GetMsg(std::string_view Id);

} // namespace LM

} // namespace orlivane
