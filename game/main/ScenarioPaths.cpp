// The scenario director's table loaders and the resource paths of every cut list.
#include <string>

#include "engine/resources/Resources.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/TableLoader.hpp"
#include "game/main/PlayTrace.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane::ScenarioDirector {

namespace {

std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 && n >= 0 ? "0" + s : s;
}

std::string drawNumber() {
    const ScenarioEntitiy* s = getCurrentScenario();
    return std::to_string(s ? s->draw : 0);
}

std::string drawNumberTwoDigits() {
    const ScenarioEntitiy* s = getCurrentScenario();
    return twoDigits(s ? s->draw : 0);
}

template <class Record>
std::vector<Record> loadOrEmpty(const std::string& path) {
    return loadTable<Record>(path).value_or(std::vector<Record>{});
}

}  // namespace

std::string getCurrentCutPath() {
    return std::string(GameDefine::PATH_CUT) + "d" + twoDigits(PrefUtils::loadDay()) + "/r" +
           twoDigits(PrefUtils::loadRound()) + "/";
}

CutList loadCutListFile(std::string_view path, bool* found) {
    LogUtils::info(path);
    const std::string full = GameDefine::PATH_SCENARIO + std::string(path);
    if (DebugDefine::PLAY_LOG_SHOW_FILE) GameManager::addLog(CutInfoEntity::DEBUG_TYPE_SHOW_FILE, full);
    const int continueCnt = GameManager::continueCnt;
    const std::optional<std::string> text = loadTableText(full);
    if (found) *found = text.has_value();
    if (PlayWatcher* watcher = PlayTrace::watcher()) watcher->cutListRead(path, text.has_value());
    if (!text) return {};
    Table<CutInfoEntity> table =
        readTable<CutInfoEntity>(full, *text, OnDataError::Stop, [continueCnt](CutInfoEntity& cut, const CsvTable::Row&) {
            return cut.keepsForContinueCount(continueCnt);
        });
    if (!table.ok()) {
        LogUtils::error(table.errors.front().format());
        if (found) *found = false;
        return {};
    }
    return std::move(table.records);
}

CutList loadCutFileForDay(std::string_view cutId) {
    return loadCutListFile(getCurrentCutPath() + "cut/" + std::string(cutId));
}

CutList loadCutFileForDrawStart() {
    return loadCutListFile(getCurrentCutPath() + "draw/cut_draw" + drawNumberTwoDigits());
}

CutList loadReactionCutFileForDay(std::string_view cutId) {
    return loadCutListFile(getCurrentCutPath() + "reaction/m" + drawNumberTwoDigits() + "/" + std::string(cutId));
}

CutList loadCurrentCutListFile(std::string_view cutId) {
    LogUtils::info(cutId);
    return loadCutListFile(getCurrentCutPath() + std::string(cutId));
}

CutList loadCommonCutListFile(std::string_view cutId) {
    LogUtils::info(cutId);
    return loadCutListFile(std::string(GameDefine::PATH_CUT) + "common/cut/" + std::string(cutId));
}

CutList loadCommonEventCutListFile(std::string_view cutId) {
    LogUtils::info(cutId);
    return loadCutListFile(std::string(GameDefine::PATH_CUT) + "common/" + std::string(cutId));
}

std::vector<IndexEntity> loadIndexListFile() { return loadOrEmpty<IndexEntity>(GameDefine::PATH_SCENARIO + "index"); }

std::vector<PictureEntity> loadPictureListFile() {
    return loadOrEmpty<PictureEntity>(GameDefine::PATH_SCENARIO + "picture");
}

std::vector<ScenarioEntitiy> loadScenarioListFile(std::string_view scenarioId) {
    return loadOrEmpty<ScenarioEntitiy>(GameDefine::PATH_SCENARIO + "Scenario/" + std::string(scenarioId));
}

// Read without the table loader's notice, as the reaction table always has been.
std::string getReactionTablePath() { return getCurrentCutPath() + "reaction/m0" + drawNumber() + "/reaction"; }

std::vector<ReactionEntity> loadReactionListFile() {
    const std::string path = GameDefine::PATH_SCENARIO + getReactionTablePath();
    const std::optional<std::string> text = Resources::instance().loadText(path);
    if (!text) return {};
    Table<ReactionEntity> table = readTable<ReactionEntity>(path, *text);
    if (!table.ok()) {
        LogUtils::error(table.errors.front().format());
        return {};
    }
    return std::move(table.records);
}

std::vector<SoundEntity> loadSoundList() { return loadOrEmpty<SoundEntity>(GameDefine::PATH_SCENARIO + "sound"); }

std::vector<FlagEntity> parseFlag(std::string_view flagStr) { return corvane::parseFlag(flagStr); }

}  // namespace corvane::ScenarioDirector
