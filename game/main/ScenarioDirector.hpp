// Where the story stands and where its data lies: the scenario list of the saved day and round, the
// scenario being played, the resource path of every cut list the main scene plays, and, during a
// picture battle, the living picture's state and flags with the reaction lookup.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio/SoundEntity.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/FlagEntity.hpp"
#include "game/core/IndexEntity.hpp"
#include "game/core/PictureEntity.hpp"
#include "game/core/ReactionEntity.hpp"
#include "game/core/ScenarioEntitiy.hpp"

namespace corvane::ScenarioDirector {

// The living picture during one picture battle.
struct CurrentPictureInfo {
    std::string state;
    std::map<std::string, std::string, std::less<>> flagTable;
    int turnCnt = 0;
    int winCnt = 0;
};

using CutList = std::vector<CutInfoEntity>;

inline std::vector<IndexEntity> indexList;
inline std::vector<ScenarioEntitiy> scenarioList;
// A copy of the chosen scenario; events change its wiki and progress in place.
inline std::optional<ScenarioEntitiy> currentScenario;
inline std::vector<PictureEntity> pictureList;
inline std::optional<CurrentPictureInfo> currentPictureInfo;

// Reloads the index and picture tables.
void init();
// Every field back to its launch value (tests and a language change start here).
void reset();

IndexEntity* getIndexForDay(int day, int round);
bool loadCurrentScenario(int day, int round);
const std::vector<ScenarioEntitiy>& getScenarioList();
// The scenario after `endScenarioId` (wrapping to the first) becomes current and its cut list is
// returned; none, after logging why, when the list is empty or the cut list cannot be read.
std::optional<CutList> getCutListForSave(std::string_view endScenarioId);
ScenarioEntitiy* getCurrentScenario();
// The id of the scenario chosen last, which the play record names; none before the first since
// launch (or since reset).
std::optional<std::string> loadedScenarioId();

// The current cut folder: "Cut/dDD/rRR/" for the saved day and round.
std::string getCurrentCutPath();
// The current drawing's reaction table, relative to PATH_SCENARIO.
std::string getReactionTablePath();

// Cut lists, each read afresh. A missing list is empty (the resource layer logs it).
CutList loadCutFileForDay(std::string_view cutId);
CutList loadCutFileForDrawStart();
CutList loadReactionCutFileForDay(std::string_view cutId);
CutList loadCurrentCutListFile(std::string_view cutId);
CutList loadCommonCutListFile(std::string_view cutId);
CutList loadCommonEventCutListFile(std::string_view cutId);
// The loader under all others: `path` is relative to PATH_SCENARIO; keeps the cuts whose continue
// condition admits the current continue count. `found` (when given) says whether the table was read.
CutList loadCutListFile(std::string_view path, bool* found = nullptr);

std::vector<IndexEntity> loadIndexListFile();
std::vector<PictureEntity> loadPictureListFile();
std::vector<ScenarioEntitiy> loadScenarioListFile(std::string_view scenarioId);
std::vector<ReactionEntity> loadReactionListFile();
std::vector<SoundEntity> loadSoundList();

std::vector<FlagEntity> parseFlag(std::string_view flagStr);

PictureEntity* getPictureEntity(int day, int round, int drawMode);

void startPicutureBattle();
void initPicutureInfo();
CurrentPictureInfo* GetCurrentPictureInfo();
void setCurrentPictureInfoState(std::string_view state);
void addCurrentPictureInfoWinCnt(int add);
void addCurrentPictureInfoTurnCnt(int add);
bool isWin(int maxWin);

// The picture's reaction to a drawing: the first matching row's cut list, with its result applied
// to the picture; none when no row matches.
std::optional<CutList> getCutListForReaction(std::string_view itemId, std::string_view itemColorId,
                                             std::string_view itemPositionId);

}  // namespace corvane::ScenarioDirector
