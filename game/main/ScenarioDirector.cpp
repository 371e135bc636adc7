// The scenario director's state: the index, the scenario choice and the picture battle.
#include "game/main/ScenarioDirector.hpp"

#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ScenarioLayout.hpp"

namespace corvane::ScenarioDirector {

namespace {
// loadForce reloads the director's tables with the game's own.
[[maybe_unused]] const bool installed = [] {
    // The variable exists for the side effect of its initialiser, which hands init to GameManager
    // during static initialisation.
    GameManager::scenarioDirectorInit = [] { init(); };
    return true;
}();
}  // namespace

void init() {
    indexList = loadIndexListFile();
    pictureList = loadPictureListFile();
}

// The tables are left empty, so index and picture lookups return null until init has run again.
void reset() {
    indexList.clear();
    scenarioList.clear();
    currentScenario.reset();
    pictureList.clear();
    currentPictureInfo.reset();
}

// The result points into indexList, so it must not be kept across init or reset. With duplicate
// rows the first wins.
IndexEntity* getIndexForDay(int day, int round) {
    for (IndexEntity& e : indexList)
        if (e.day == day && e.round == round) return &e;
    return nullptr;
}

// False means there is no index row, and the old list stays. True does not promise scenarios: an
// unreadable list loads as empty. The current scenario is not touched; getCutListForSave chooses
// it.
bool loadCurrentScenario(int day, int round) {
    const IndexEntity* index = getIndexForDay(day, round);
    if (!index) return false;
    scenarioList = loadScenarioListFile(index->scenarioId);
    return true;
}

const std::vector<ScenarioEntitiy>& getScenarioList() { return scenarioList; }

std::optional<CutList> getCutListForSave(std::string_view endScenarioId) {
    if (scenarioList.empty()) {
        LogUtils::error("the scenario list is empty: no scenario to play after \"{}\"", endScenarioId);
        return std::nullopt;
    }
    std::size_t i = 0;
    while (i < scenarioList.size() && scenarioList[i].scenarioId != endScenarioId) ++i;
    // With three scenarios, ending the one at 0 gives 1, and ending the one at 2 wraps to 0. An
    // unknown id leaves i at 3 and also gives 0, which is how a first start works.
    const std::size_t next = i + 1 < scenarioList.size() ? i + 1 : 0;
    // Set before the cut list is read, so a failed read returns none but still leaves the new
    // scenario current.
    currentScenario = scenarioList[next];
    bool found = false;
    CutList list = loadCutListFile(
        ScenarioLayout::scenarioCutList(PrefUtils::loadDay(), PrefUtils::loadRound(), currentScenario->cutId), &found);
    if (!found) {
        LogUtils::error("the cut list \"{}\" of scenario \"{}\" cannot be read", currentScenario->cutId,
                        currentScenario->scenarioId);
        return std::nullopt;
    }
    return list;
}

// Points at the director's own copy: changes made through it do not reach scenarioList and are
// lost when the scenario is chosen again.
ScenarioEntitiy* getCurrentScenario() { return currentScenario ? &*currentScenario : nullptr; }

std::optional<std::string> loadedScenarioId() {
    if (!currentScenario) return std::nullopt;
    return currentScenario->scenarioId;
}

PictureEntity* getPictureEntity(int day, int round, int drawMode) {
    for (PictureEntity& e : pictureList)
        if (e.day == day && e.round == round && e.drawMode == drawMode) return &e;
    return nullptr;
}

// Begins from an empty state, no flags and zero counts, also when a battle is already running.
// Outside a battle the setters below do nothing.
void startPicutureBattle() { currentPictureInfo = CurrentPictureInfo{}; }
void initPicutureInfo() { currentPictureInfo.reset(); }
CurrentPictureInfo* GetCurrentPictureInfo() { return currentPictureInfo ? &*currentPictureInfo : nullptr; }

void setCurrentPictureInfoState(std::string_view state) {
    if (currentPictureInfo) currentPictureInfo->state = state;
}
void addCurrentPictureInfoWinCnt(int add) {
    if (currentPictureInfo) currentPictureInfo->winCnt += add;
}
void addCurrentPictureInfoTurnCnt(int add) {
    if (currentPictureInfo) currentPictureInfo->turnCnt += add;
}
// False outside a battle, whatever maxWin is; inside one, reaching the limit exactly is enough.
bool isWin(int maxWin) { return currentPictureInfo && currentPictureInfo->winCnt >= maxWin; }

}  // namespace corvane::ScenarioDirector
