// A clean game state for tests of the game's data: an empty content folder as the resource root,
// an in-memory preference store, the test platform, and every static of the game data at its
// launch value.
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
#include "game/lang/LangUtils.hpp"
#include "game/util/SaveNotice.hpp"
#include "tools/ScratchDir.hpp"

namespace corvane {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::install(&store);
        Platform::install(&platform);
        Resources::instance().setContentRoot(content.path());
        GameManager::resetState();
        DebugDefine::resetToDefaults();
        SaveNotice::reset();
        GameDefine::PATH_SCENARIO = "Scenario/";
        LangUtils::sDictionary.clear();
        LangUtils::langCurrent = GameDefine::LANG_DEFAULT;
    }
    void TearDown() override {
        GameManager::resetState();
        DebugDefine::resetToDefaults();
        GameDefine::PATH_SCENARIO = "Scenario/";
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
