// The state of the running game that is not saved: the item, common event and dead-end tables,
// the player's life, the continue count, the drawing state, the play log and the hand-over flags
// between scenes. Lives for the whole run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/DeadEntity.hpp"
#include "game/core/EventEntity.hpp"
#include "game/core/GameDefine.hpp"
#include "game/core/ItemEntity.hpp"

namespace corvane::GameManager {

enum class DrawingState : std::int32_t { Not = 0, Watching = 1, Drawing = 2, Reaction = 3 };

inline bool loaded = false;
inline std::vector<ItemEntity> listItem;
inline std::vector<EventEntity> listCommonEvent;
inline std::vector<DeadEntity> listDead;
inline int playerPower = GameDefine::LIFE_MAX;
inline std::string deadId;
inline int continueCnt = 0;
// Points into listItem; valid until the tables are read again.
inline ItemEntity* currentDragItemEntity = nullptr;
inline bool currentDragItemActive = false;
inline std::optional<std::string> initPictureStateTmp;
inline DrawingState drawingState = DrawingState::Not;
inline std::vector<CutInfoEntity> logList;
inline bool daySkipTitleFlg = false;
inline bool startGameFlg = true;
inline bool fromGameClearFlg = false;
inline bool fromRound01ClearFlg = false;

// Reads the index and picture tables of the language in force; the scenario director installs it
// (it lives above this layer) while statics are initialised, which is why this is a plain function
// pointer: it is set before any other initialiser runs. loadForce calls it after its own tables.
inline void (*scenarioDirectorInit)() = nullptr;

void load();
void loadForce();

// Table loads of the current language; each logs and leaves the list empty on a data error.
void loadItemEntity();
void loadCommonEventEntity();
void loadDeadEntity();

// The first item with that id, or none.
ItemEntity* getItemEntity(std::string_view itemId);
void deleteAllItem();
bool isHaveItemAtLeastOne();
void initItemEntityList();

// The colour of a colour id; white for an unknown one.
Color colorConverter(std::string_view colorId);

void addDamage(int damage);
void addLife(int life);
void setLife(int life);

void moveDayWithStory(int day);
void addPlayCnt();
void addDrawCnt();
void addDeadCnt();
void saveMaxProgress();
// Whether the furthest progress has come to `day` of `round`: an earlier round, or the furthest
// round up to its furthest day.
bool isReachedByMaxProgress(int round, int day);

void initTmpInfo();
void initPlayerStatus();

void clearLog();
// Appends a play-log entry, unless the last one holds the same text.
void addLog(std::string_view type, std::string_view msg);

bool isCompleteDead();
int getDeadCompPer();
// The same percentage over `list`, with `reached` telling which dead ends count as found.
int deadCompPer(const std::vector<DeadEntity>& list, const std::function<bool(std::string_view)>& reached);
// Whether more than SERVER_SEND_PLAYDATA_SECONDS have passed since the saved last upload.
bool isSendServerPlayData();

// Every field back to its value at launch.
void resetState();

}  // namespace corvane::GameManager
