#include "core/text/LM.h"

#include "core/GameCore.h"

namespace orlivane {

std::string LM::GetMsg(std::string_view Id) {
    return GameCore::Instance().GetMessageStr(Id);
}

} // namespace orlivane
