// Fuzz target: table text through the CSV reader and every record type, the way the game's loaders
// and the content tool read it. The first byte picks the record type, the language and the text-end
// switch; the rest is the table. Beside crashes, it checks what must hold for any input: every
// record line gives a record or a data error, and the first error stops a game load with no list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/DeadEntity.hpp"
#include "game/core/DebugDefine.hpp"
#include "game/core/EventEntity.hpp"
#include "game/core/FileContentEntity.hpp"
#include "game/core/IndexEntity.hpp"
#include "game/core/ItemEntity.hpp"
#include "game/core/PictureEntity.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/core/ReactionEntity.hpp"
#include "game/core/ScenarioEntitiy.hpp"
#include "game/core/TableReader.hpp"

namespace {

using namespace corvane;

void require(bool condition) {
    if (!condition) std::abort();
}

void checkRows(std::string_view text) {
    const CsvTable csv = CsvTable::parse(text);
    const auto lists = csv.toLists();
    require(lists.size() == csv.size());
    for (std::size_t r = 0; r < csv.size(); ++r) {
        const CsvRow& row = csv[r];
        require(row.size() >= 1 && row.size() == lists[r].size());
        int previous = 0;
        for (std::size_t i = 0; i <= row.size(); ++i) {
            const int column = row.column(i);
            require(column >= previous);  // equal only around empty fields or bytes that are not UTF-8
            previous = column;
            if (i < row.size()) {
                require(row[i] == lists[r][i]);
                require(row[i].find_first_of(",\r\n") == std::string_view::npos);
            }
        }
    }
}

template <class Record>
void readBoth(std::string_view text) {
    const Table<Record> stop = readTable<Record>("fuzz", text, OnDataError::Stop);
    require(stop.errors.size() <= 1);
    require(stop.errors.empty() || stop.records.empty());
    const Table<Record> collect = readTable<Record>("fuzz", text, OnDataError::Collect);
    require(collect.records.size() + collect.errors.size() == CsvTable::parse(text).size());
    require(stop.ok() == collect.ok());
    for (const TableError& e : collect.errors) require(e.line >= 2 && e.column >= 1 && !e.message.empty());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setSink([](LogLevel, std::string_view) {});
    static PreferenceStore store;  // in memory
    PreferenceStore::install(&store);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t selector = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    PrefUtils::saveLang((selector & 0x10) ? LangUtils::LANGUAGE::JAPANESE : LangUtils::LANGUAGE::ENGLISH);
    DebugDefine::DEBUG_TEXT_END_MARK = (selector & 0x20) != 0;

    checkRows(text);
    switch (selector % 10) {
        case 0: readBoth<IndexEntity>(text); break;
        case 1: readBoth<ScenarioEntitiy>(text); break;
        case 2: readBoth<PictureEntity>(text); break;
        case 3: readBoth<FileContentEntity>(text); break;
        case 4: readBoth<CutInfoEntity>(text); break;
        case 5: readBoth<EventEntity>(text); break;
        case 6: readBoth<ReactionEntity>(text); break;
        case 7: readBoth<ItemEntity>(text); break;
        case 8: readBoth<DeadEntity>(text); break;
        default: break;  // the reader alone
    }
    return 0;
}
