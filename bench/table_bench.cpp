// Reading a 10 MB cut list: the game's reader and record filling against a bare line-and-comma
// splitter over the same bytes (the floor that any reader of the format pays).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/core/CsvReader.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/TableReader.hpp"

namespace corvane {
namespace {

// A cut list of about 10 MB with the mix of a real one: lines of text (some with escapes and line
// breaks), sounds, events with arguments, pauses, and cuts with a continue condition.
const std::string& cutListText() {
    static const std::string text = [] {
        std::string t = "type,val01,val02,val03,skipStop,auto,memo,continue\n";
        const std::vector<std::string> lines = {
            "player_text,A cloth covers the picture on the easel.,obj,,,,arrival",
            "girl_text,Hello<MP_COMMA> you. Are you the one who brings colour?,,,,,",
            "player_text,The room smells of linseed oil\\nand something sweet.,think,,,,",
            "se,se_door_open,,,,1,",
            "event,moveCamera,0,-1,,1,back to the easel",
            "pause,500,,,,1,",
            "old_text,<MP_DQ>Red is not a colour. It is a debt.<MP_DQ>,,,,,,2-",
            "bgm,bgm_table,,,,1,,0-1",
        };
        while (t.size() < 10 * 1024 * 1024)
            for (const std::string& line : lines) t += line + "\n";
        return t;
    }();
    return text;
}

// The floor: finds every line and field boundary and hands each field on as a view.
void BM_BareSplitter(benchmark::State& state) {
    const std::string& text = cutListText();
    std::vector<std::string_view> fields;
    for (auto _ : state) {
        std::size_t total = 0;
        std::size_t start = 0;
        const std::size_t header = text.find('\n');
        start = header + 1;
        while (start < text.size()) {
            fields.clear();
            std::size_t fieldStart = start, i = start;
            for (; i < text.size() && text[i] != '\n' && text[i] != '\r'; ++i) {
                if (text[i] == ',') {
                    fields.emplace_back(text.data() + fieldStart, i - fieldStart);
                    fieldStart = i + 1;
                }
            }
            fields.emplace_back(text.data() + fieldStart, i - fieldStart);
            total += fields.size();
            start = i + 1;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BareSplitter)->Unit(benchmark::kMillisecond);

// The reader the loaders use: every line and field with its position, one line at a time.
void BM_CsvReader(benchmark::State& state) {
    const std::string& text = cutListText();
    for (auto _ : state) {
        std::size_t total = 0;
        CsvReader reader(text);
        while (reader.next()) total += reader.row().size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvReader)->Unit(benchmark::kMillisecond);

// The whole table kept as rows (what the plain list reader of other tables builds on).
void BM_CsvTableParse(benchmark::State& state) {
    const std::string& text = cutListText();
    for (auto _ : state) {
        CsvTable table = CsvTable::parse(text);
        benchmark::DoNotOptimize(table.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvTableParse)->Unit(benchmark::kMillisecond);

// The whole cut list load: reader, escapes, line-break rule, continue conditions, records.
void BM_CutListTable(benchmark::State& state) {
    const std::string& text = cutListText();
    for (auto _ : state) {
        Table<CutInfoEntity> table = readTable<CutInfoEntity>("bench", text);
        benchmark::DoNotOptimize(table.records.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CutListTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
