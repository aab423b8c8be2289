#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace orlivane {

/// Gives the Label beside it the text of a message, as it starts: `MessageLabel: {id: Paused}`.
class MessageLabel final : public Component {
private:
    void Load(const Data& settings) override;
    void OnStart() override;

    std::string mId;
};

} // namespace orlivane
