#pragma once

#include "core/links/LobbyScreen.h"
#include "support/CoreTest.h"

namespace orlivane {

class MockLobby : public LobbyScreen {
public:
    MOCK_METHOD(void, CheckNoAdssLobby, (bool), (override));
    MOCK_METHOD(void, ShowGoldPopup, (), (override));
    MOCK_METHOD(void, RefreshADUI, (), (override));
    MOCK_METHOD(void, RefreshUI, (), (override));
    MOCK_METHOD(void, UpdateText, (), (override));
    MOCK_METHOD(void, OnBackKey, (), (override));
};

/// The core, with ways to see what its services show and log.
class ServicesTest : public CoreTest {
protected:
    explicit ServicesTest(const PlatformOptions& options = {.inMemory = true, .offline = true});

    /// Steps until the tables and the adverts are loaded.
    void FinishLoading();
    MockLobby& EnterLobby();
    /// An object under the services' root, or null unless it shows.
    Object* Shown(std::string_view path) const;
    const std::string& TextAt(std::string_view path) const;
    /// Both go through the input, and then step.
    void Tap(const Object& control);
    void PressBack();
    /// What was logged since the last call, each as its name and the JSON of its values.
    std::vector<std::string> TakeEvents() const;

    /// The texts of the message popups.
    std::vector<std::string> messages;
};

} // namespace orlivane
