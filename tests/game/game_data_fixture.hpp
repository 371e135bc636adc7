// A clean game state for tests of the game's data: an empty content folder as the resource root,
// an in-memory preference store, the test platform, and every game-wide static at its launch value
// before and after each case.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/platform/testing/TestPlatform.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/resources/Resources.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/front/GameStateReset.hpp"
#include "game/lang/LangUtils.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::install(&store);
        Platform::install(&platform);
        Resources::instance().setContentRoot(content.path());
        resetGameState();
    }
    void TearDown() override {
        resetGameState();
        Platform::install(nullptr);
        PreferenceStore::install(nullptr);
    }

    // Writes a content file, `relative` with its extension ("Scenario/item.csv").
    void write(const std::string& relative, std::string_view text) {
        const std::filesystem::path file = content / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    ScratchDir content;
    PreferenceStore store;
    TestPlatform platform;
};

}  // namespace corvane
