#pragma once

#include "core/tables/Tables.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/data/Resources.h"
#include "playtest/Driver.h"
#include "screens/GameManager.h"

#include <gmock/gmock.h>

namespace orlivane {

/// The whole game under the driver, with a fresh profile.
class GameTest : public testing::Test {
protected:
    /// Fails a test in which the game asked for a message that its language lacks.
    void TearDown() override;

    /// Runs script commands, separated by ";", and gives what they print.
    std::string Play(std::string commands);
    GameManager& Manager() { return driver.Manager(); }
    /// The text of a label of the screen or popup that has the focus.
    std::string TextAt(std::string_view path);
    /// How often that analytics event has been logged.
    int TimesLogged(std::string_view event) const;

    Resources resources;
    Tables tables{resources};
    RecordingAudio audio;
    Driver driver{resources, tables, {.audio = &audio}};
};

} // namespace orlivane
