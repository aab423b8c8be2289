/*
 * Keeps the message id from Load and looks up its text once, in OnStart, for the neighbouring
 * Label.
 */
#include "core/text/MessageLabel.h"

#include "core/text/LM.h"
#include "engine/data/Data.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace orlivane {

void MessageLabel::Load(const Data& settings) {
    mId = settings["id"].As<std::string>();
}

void MessageLabel::OnStart() {
    Owner().Get<Label>().SetText(LM::GetMsg(mId));
}

} // namespace orlivane
