// The scenario director's table loaders, at the places ScenarioLayout gives for the saved day and
// round and the current scenario's drawing.
#include <string>

#include "engine/resources/Resources.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/core/TableLoader.hpp"
#include "game/main/PlayTrace.hpp"
#include "game/main/ScenarioDirector.hpp"

namespace corvane::ScenarioDirector {

namespace {

// Zero when no scenario has been chosen, so the paths built from it name drawing 0.
int currentDraw() {
    const ScenarioEntitiy* s = getCurrentScenario();
    return s ? s->draw : 0;
}

// A table that cannot be loaded and one without rows look the same to the caller: both give an
// empty vector.
template <class Record>
std::vector<Record> loadOrEmpty(const std::string& path) {
    return loadTable<Record>(path).value_or(std::vector<Record>{});
}

}  // namespace

std::string getCurrentCutPath() { return ScenarioLayout::cutFolder(PrefUtils::loadDay(), PrefUtils::loadRound()); }

CutList loadCutListFile(std::string_view path, bool* found) {
    LogUtils::info(path);
    const std::string full = GameDefine::PATH_SCENARIO + std::string(path);
    if (DebugDefine::PLAY_LOG_SHOW_FILE) GameManager::addLog(CutInfoEntity::DEBUG_TYPE_SHOW_FILE, full);
    const int continueCnt = GameManager::continueCnt;
    const std::optional<std::string> text = loadTableText(full);
    // An empty result alone is ambiguous, since the continue filter may have dropped every cut of
    // a good table; this flag tells the cases apart.
    if (found) *found = text.has_value();
    // Reported before parsing, so the watcher hears whether the text exists. A table that exists
    // but has errors is reported as found here, while the caller gets false below.
    if (PlayWatcher* watcher = PlayTrace::watcher()) watcher->cutListRead(path, text.has_value());
    if (!text) return {};
    Table<CutInfoEntity> table = readTable<CutInfoEntity>(
        full, *text, OnDataError::Stop,
        [continueCnt](CutInfoEntity& cut, const CsvTable::Row&) { return cut.keepsForContinueCount(continueCnt); });
    if (!table.ok()) {
        LogUtils::error(table.errors.front().format());
        // A table with errors yields no cuts at all, not the ones read before the error.
        if (found) *found = false;
        return {};
    }
    // The move is needed to avoid a copy, because a member of a local object is not moved
    // implicitly on return.
    return std::move(table.records);
}

CutList loadCutFileForDay(std::string_view cutId) {
    return loadCutListFile(ScenarioLayout::scenarioCutList(PrefUtils::loadDay(), PrefUtils::loadRound(), cutId));
}

CutList loadCutFileForDrawStart() {
    return loadCutListFile(
        ScenarioLayout::drawStartCutList(PrefUtils::loadDay(), PrefUtils::loadRound(), currentDraw()));
}

// The drawing number comes from the current scenario, so that must be the one being played when a
// reaction is looked up.
CutList loadReactionCutFileForDay(std::string_view cutId) {
    return loadCutListFile(
        ScenarioLayout::reactionCutList(PrefUtils::loadDay(), PrefUtils::loadRound(), currentDraw(), cutId));
}

CutList loadCurrentCutListFile(std::string_view cutId) {
    LogUtils::info(cutId);
    // Plain joining works because the cut folder ends in a slash. The id is taken as a path below
    // that folder, unlike in loadCutFileForDay, where ScenarioLayout builds the name.
    return loadCutListFile(getCurrentCutPath() + std::string(cutId));
}

CutList loadCommonCutListFile(std::string_view cutId) {
    LogUtils::info(cutId);
    return loadCutListFile(ScenarioLayout::commonCutList(cutId));
}

CutList loadCommonEventCutListFile(std::string_view cutId) {
    LogUtils::info(cutId);
    return loadCutListFile(ScenarioLayout::commonFolder() + std::string(cutId));
}

std::vector<IndexEntity> loadIndexListFile() {
    return loadOrEmpty<IndexEntity>(GameDefine::PATH_SCENARIO + std::string(ScenarioLayout::INDEX));
}

std::vector<PictureEntity> loadPictureListFile() {
    return loadOrEmpty<PictureEntity>(GameDefine::PATH_SCENARIO + std::string(ScenarioLayout::PICTURE));
}

std::vector<ScenarioEntitiy> loadScenarioListFile(std::string_view scenarioId) {
    return loadOrEmpty<ScenarioEntitiy>(GameDefine::PATH_SCENARIO + ScenarioLayout::scenarioList(scenarioId));
}

// Read without the table loader's notice, as the reaction table always has been.
std::string getReactionTablePath() {
    return ScenarioLayout::reactionTable(PrefUtils::loadDay(), PrefUtils::loadRound(), currentDraw());
}

// Read and parsed again at each call; nothing is cached. A missing or faulty table gives no rows,
// so getCutListForReaction then finds no reaction.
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

std::vector<SoundEntity> loadSoundList() {
    return loadOrEmpty<SoundEntity>(GameDefine::PATH_SCENARIO + std::string(ScenarioLayout::SOUND));
}

// The qualifier is essential: an unqualified name would find this function first and call itself
// without end.
std::vector<FlagEntity> parseFlag(std::string_view flagStr) { return corvane::parseFlag(flagStr); }

}  // namespace corvane::ScenarioDirector
