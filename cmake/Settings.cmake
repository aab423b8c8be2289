# Settings of the build. Change one with `cmake --preset release -DNAME=value`.
function(setting name default meaning)
    set(ORLIVANE_${name} "${default}" CACHE STRING "${meaning}")
endfunction()

setting(TABLE_KEY "Orlivane" "The 8 characters that encipher the tables")
setting(TAMPER_KEY "orlivane-saved-progress" "Signs saved values; a new key voids every player's progress")
option(ORLIVANE_SHOW_FRAME_TIME "Show the time of a step at the foot of the screen" OFF)

setting(SERVER "http://127.0.0.1:3000/request/" "Base address of the request server")
setting(PACKAGE_NAME "games.orlivane" "The name by which the request server knows the game")

option(ORLIVANE_TEST_ADVERTS "Ask for the test units in place of the product's" OFF)
foreach(kind banner interstitial rewarded native)
    string(TOUPPER ${kind} KIND)
    setting(${KIND}_UNIT "house/${kind}" "Advert unit; empty for no ${kind} adverts")
    setting(${KIND}_TEST_UNIT "test/${kind}" "The same, with ORLIVANE_TEST_ADVERTS")
endforeach()

setting(PLAYER_ID "Player" "Who signs in to the local game services; empty for nobody")
setting(SAVED_GAMES_FOLDER "saved-games" "Absolute, or within the player's folder")
setting(LEADERBOARD "leaderboard_high_stage" "Identifier of the leaderboard")
foreach(stage 1 10 25 50 100 200 300 400 600 800)
    setting(ACHIEVEMENT_${stage} "achievement_stage${stage}_clear" "Identifier of the stage ${stage} achievement")
endforeach()

# A link is an address, or the path of a page that ships with the game.
setting(PRIVACY_LINK_KO "pages/privacy-ko.html" "The privacy policy in Korean")
setting(PRIVACY_LINK_JA "pages/privacy-ja.html" "The privacy policy in Japanese")
setting(PRIVACY_LINK_EN "pages/privacy-en.html" "The privacy policy in English")
setting(STORE_LINK "pages/store.html" "Where the review prompt leads")
setting(DEVELOPER_LINK "pages/developer.html" "The developer's page")

# The bytes of the key are also the cipher's initialisation vector, so it must be 8 bytes: 8 ASCII characters.
string(LENGTH "${ORLIVANE_TABLE_KEY}" length)
if(NOT length EQUAL 8 OR NOT ORLIVANE_TABLE_KEY MATCHES "^[ -~]+$")
    message(FATAL_ERROR "ORLIVANE_TABLE_KEY must be 8 ASCII characters long")
endif()

configure_file(${PROJECT_SOURCE_DIR}/src/platform/Settings.cpp.in ${PROJECT_BINARY_DIR}/Settings.cpp @ONLY)
