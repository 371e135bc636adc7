// Game state operations; see GameManager.hpp.
#include "game/core/GameManager.hpp"

#include <algorithm>
#include <chrono>

#include "engine/platform/Platform.hpp"
#include "game/core/ColorIds.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/core/TableLoader.hpp"
#include "game/core/TimeUtils.hpp"

namespace corvane::GameManager {

namespace {

// Keeps life within 0 and LIFE_MAX, which is 5: adding 3 to 4 gives 5, and taking 3 from 2 gives
// 0.
int clampLife(int life) { return std::clamp(life, 0, GameDefine::LIFE_MAX); }

// Replaces the whole list. A table that cannot be read leaves it empty instead of keeping the old
// rows, and pointers into the former rows must not be used afterwards.
template <class Record, class Step = KeepAll>
void loadInto(std::vector<Record>& list, const std::string& path, Step step = {}) {
    list = loadTable<Record>(path, std::move(step)).value_or(std::vector<Record>{});
}

}  // namespace

void load() {
    if (loaded) return;
    // Set before the tables are read, so a load() call made while loadForce runs returns at once.
    loaded = true;
    loadForce();
}

// Rereads the tables whatever `loaded` says and does not change that flag. The paths are built
// from PATH_SCENARIO at the time of the call, so the scenario folder has to be set first. The hook
// runs last, when the lists are filled and the log is empty.
void loadForce() {
    loadItemEntity();
    loadCommonEventEntity();
    loadDeadEntity();
    currentDragItemEntity = nullptr;  // it pointed into the old item list
    logList.clear();
    if (scenarioDirectorInit) scenarioDirectorInit();
}

void loadItemEntity() { loadInto(listItem, GameDefine::PATH_SCENARIO + std::string(ScenarioLayout::ITEM)); }

void loadCommonEventEntity() {
    // The step marks every row as common while loading, since the flag has no column of its own,
    // and returns true for each row.
    loadInto(listCommonEvent, GameDefine::PATH_SCENARIO + ScenarioLayout::commonEventTable(),
             [](EventEntity& e, const CsvRow&) {
                 e.commonFlg = true;
                 return true;
             });
}

void loadDeadEntity() { loadInto(listDead, GameDefine::PATH_SCENARIO + std::string(ScenarioLayout::DEAD)); }

// The pointer leads into listItem and holds only until that list is reloaded or cleared; an
// unknown id gives null.
ItemEntity* getItemEntity(std::string_view itemId) {
    for (ItemEntity& item : listItem)
        if (item.id == itemId) return &item;
    return nullptr;
}

void deleteAllItem() {
    // Works from the loaded item table, so the saved flag of an id that is not in listItem stays
    // as it is.
    for (const ItemEntity& item : listItem) PrefUtils::saveItemHave(item.id, false);
}

bool isHaveItemAtLeastOne() {
    return std::any_of(listItem.begin(), listItem.end(),
                       [](const ItemEntity& item) { return PrefUtils::loadItemHave(item.id); });
}

void initItemEntityList() {
    for (ItemEntity& item : listItem) item.init();
}

// An id that colorOfId does not resolve gives white.
Color colorConverter(std::string_view colorId) { return colorOfId(colorId).value_or(Color::white()); }

void addDamage(int damage) { playerPower = clampLife(playerPower - damage); }
void addLife(int life) { playerPower = clampLife(playerPower + life); }
void setLife(int life) { playerPower = clampLife(life); }

void moveDayWithStory(int day) {
    PrefUtils::saveDay(day);
    PrefUtils::save();
    PrefUtils::saveEndScenario("");
}

void addPlayCnt() { PrefUtils::savePlayCnt(PrefUtils::loadPlayCnt() + 1); }
void addDrawCnt() { PrefUtils::saveDrawCnt(PrefUtils::loadDrawCnt() + 1); }
void addDeadCnt() { PrefUtils::saveDeadCnt(PrefUtils::loadDeadCnt() + 1); }

// Compares round first and day only within the same round: with a maximum of round 2, day 3, round
// 1 day 5 counts as reached and round 2 day 4 does not.
bool isReachedByMaxProgress(int round, int day) {
    const int maxRound = PrefUtils::loadMaxRound();
    return round < maxRound || (round == maxRound && day <= PrefUtils::loadMaxDay());
}

void saveMaxProgress() {
    const int round = PrefUtils::loadRound();
    const int day = PrefUtils::loadDay();
    const int maxRound = PrefUtils::loadMaxRound();
    // A higher round takes its day along even when that day is lower: from round 1 day 5, reaching
    // round 2 day 1 stores 2 and 1. Keeping day 5 would make days of round 2 look reached that
    // were not.
    if (round > maxRound) {
        PrefUtils::saveMaxRound(round);
        PrefUtils::saveMaxDay(day);
    } else if (round == maxRound && day > PrefUtils::loadMaxDay()) {
        PrefUtils::saveMaxDay(day);
    }
    PrefUtils::save();
}

// Clears the death id, drag and picture state but leaves continueCnt alone; initPlayerStatus is
// the one that sets the continue count back to 0.
void initTmpInfo() {
    deadId.clear();
    currentDragItemEntity = nullptr;
    currentDragItemActive = false;
    initPictureStateTmp.reset();
}

void initPlayerStatus() {
    deadId.clear();
    continueCnt = 0;
}

void clearLog() { logList.clear(); }

void addLog(std::string_view type, std::string_view msg) {
    // Only the text of the last entry is compared, not its type, so the same message twice in a
    // row is kept once, under its first type.
    if (!logList.empty() && logList.back().val01 == msg) return;
    std::string stored(type);
    // Three short names are mapped to the text types of CutInfoEntity; any other type is stored as
    // given.
    if (type == "friend")
        stored = CutInfoEntity::TYPE_FRIEND_TEXT;
    else if (type == "picture")
        stored = CutInfoEntity::TYPE_PICTURE_TEXT;
    else if (type == "old")
        stored = CutInfoEntity::TYPE_OLD_TEXT;
    logList.emplace_back(std::move(stored), std::string(msg));
}

bool isCompleteDead() {
    if (DebugDefine::DEBUG_DEAD_COMPLETE) return true;
    // The common dead end is passed over, so it never holds back completion.
    return std::all_of(listDead.begin(), listDead.end(), [](const DeadEntity& d) {
        return d.id == DeadEntity::DEAD_COMMON || PrefUtils::loadDeadHave(d.id);
    });
}

int getDeadCompPer() {
    return deadCompPer(listDead, [](std::string_view id) { return PrefUtils::loadDeadHave(id); });
}

// Takes the list and the lookup as parameters, so the figure can be worked out without saved data.
// With 30 rows, 29 count; 10 of them reached give 1000 / 29, which is 34.
int deadCompPer(const std::vector<DeadEntity>& list, const std::function<bool(std::string_view)>& reached) {
    // The table holds one "dead_common" row and at least one other; without others there is
    // nothing to complete.
    const int others = static_cast<int>(list.size()) - 1;
    if (others <= 0) return 0;
    const auto found = std::count_if(list.begin(), list.end(), [&reached](const DeadEntity& d) {
        return d.id != DeadEntity::DEAD_COMMON && reached(d.id);
    });
    // Integer arithmetic truncates the exact quotient; a float division can land just below a whole
    // percentage (29 of 100 would read 28).
    return static_cast<int>(found) * 100 / others;
}

namespace {

// Seconds from a fixed origin, counting every day as 86,400 seconds of local time.
long long secondsOf(const LocalDateTime& t) {
    using namespace std::chrono;
    // sys_days counts whole days from 1970-01-01, so differences stay right across month and year
    // ends.
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} / static_cast<unsigned>(t.day)};
    return static_cast<long long>(day.time_since_epoch().count()) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace

bool isSendServerPlayData() {
    const std::string saved = PrefUtils::loadServerSendTime();
    const std::optional<LocalDateTime> last = TimeUtils::strToDateTime(saved);
    if (!last) {
        LogUtils::warning(
            "isSendServerPlayData: the last upload time \"{}\" is not yyyyMMddHHmmss; sending as if it were long ago",
            saved);
        // An unreadable time, such as one that was never stored in this format, counts as due.
        return true;
    }
    const LocalDateTime now = Platform::current().clock().now();
    // Strictly more than a day must have passed: from 18:00:00 to 18:00:00 the next day is exactly
    // 86400 seconds and gives false, one second later gives true. A saved time in the future gives
    // a negative difference, so false.
    return secondsOf(now) - secondsOf(*last) > GameDefine::SERVER_SEND_PLAYDATA_SECONDS;
}

// Resets the state in memory only and writes no saved data. With `loaded` back to false, the next
// load() reads the tables again; the scenarioDirectorInit hook stays set.
void resetState() {
    loaded = false;
    listItem.clear();
    listCommonEvent.clear();
    listDead.clear();
    playerPower = GameDefine::LIFE_MAX;
    deadId.clear();
    continueCnt = 0;
    currentDragItemEntity = nullptr;
    currentDragItemActive = false;
    initPictureStateTmp.reset();
    drawingState = DrawingState::Not;
    logList.clear();
    daySkipTitleFlg = false;
    startGameFlg = true;
    fromGameClearFlg = false;
    fromRound01ClearFlg = false;
}

}  // namespace corvane::GameManager
