// The texts a language shows and where; see ShownTexts.hpp.
#include "app/corvane-content/ShownTexts.hpp"

#include <algorithm>
#include <map>

#include "app/corvane-content/Lint.hpp"
#include "app/corvane-content/TableKinds.hpp"
#include "game/audio/SoundEntity.hpp"
#include "game/core/CreditEntity.hpp"
#include "game/core/CutInfoEntity.hpp"
#include "game/core/DeadEntity.hpp"
#include "game/core/FileContentEntity.hpp"
#include "game/core/FileEntity.hpp"
#include "game/core/IndexEntity.hpp"
#include "game/core/ItemEntity.hpp"
#include "game/core/LangCustomUtils.hpp"
#include "game/core/LibraryEntity.hpp"
#include "game/core/PictureEntity.hpp"
#include "game/core/PrivateEntity.hpp"
#include "game/core/ScenarioLayout.hpp"
#include "game/core/TableReader.hpp"
#include "game/lang/LangFile.hpp"
#include "game/scenes/DeadController.hpp"
#include "game/scenes/GallaryController.hpp"
#include "game/scenes/MemoryItem.hpp"

namespace corvane::content {

namespace fs = std::filesystem;
using LangUtils::LANGUAGE;

namespace {

// Gathers the texts of one language, each with its file, line and the places that show it. The
// constructor reads the interface texts and collect() then goes through the scenario tables,
// adding to the same list.
class Collector {
public:
    Collector(const fs::path& contentDir, LANGUAGE lang)
        : folder_(contentDir / LangUtils::getScenarioFolder(lang)), lang_(lang) {
        // This must come before collect(), because deadEnds() looks up one of the interface texts.
        readInterfaceTexts(contentDir / "Lang" / "Common");
    }

    // Call this once per instance: the list is moved out at the end.
    std::vector<ShownText> collect() {
        for (const fs::path& file : csvFilesUnder(folder_)) {
            // The kind is judged from the path relative to the language's folder, so cut lists are
            // found wherever they lie under it. Tables of other kinds are read by name or by
            // folder further down.
            const std::string relative = file.lexically_relative(folder_).generic_string();
            if (kindOfPath(relative) == "cut") cutList(file);
        }
        deadEnds();
        rows<ItemEntity>(std::string(ScenarioLayout::ITEM), [&](const ItemEntity& item, const std::string& file) {
            add(file, item.line, item.name, {&places::itemName});
            add(file, item.line, item.detail, {&places::itemDetail});
        });
        rows<PictureEntity>(std::string(ScenarioLayout::PICTURE), [&](const PictureEntity& p, const std::string& file) {
            add(file, p.line, p.title, {&places::pictureTitle});
            add(file, p.line, p.detail, {&places::pictureDetail});
        });
        rows<IndexEntity>(std::string(ScenarioLayout::INDEX), [&](const IndexEntity& e, const std::string& file) {
            // One title shown in two places makes one entry with both places, not two entries.
            add(file, e.line, e.title, {&places::chapterRow, &places::indexRow});
        });
        rows<SoundEntity>(std::string(ScenarioLayout::SOUND), [&](const SoundEntity& e, const std::string& file) {
            add(file, e.line, e.title, {&places::musicTitle});
        });
        rows<CreditEntity>("credit", [&](const CreditEntity& e, const std::string& file) {
            add(file, e.line, e.name, {&places::creditName});
            add(file, e.line, e.category, {&places::creditHeading});
        });
        rows<LibraryEntity>("library", [&](const LibraryEntity& e, const std::string& file) {
            add(file, e.line, e.title, {&places::libraryTitle});
            add(file, e.line, e.detail, {&places::libraryDetail});
        });
        // These names contain a subfolder: "Private/comp" is read from Private/comp.csv in the
        // language's folder.
        for (const char* diary : {"Private/comp", "Private/noncomp"})
            rows<PrivateEntity>(diary, [&](const PrivateEntity& e, const std::string& file) {
                add(file, e.line, e.msg, {&places::diaryMessage});
            });
        for (const fs::path& file : csvFilesUnder(folder_ / "File"))
            rowsOf<FileEntity>(file, [&](const FileEntity& e, const std::string& shown) {
                add(shown, e.line, e.title, {&places::fileRow});
            });
        for (const fs::path& file : csvFilesUnder(folder_ / ScenarioLayout::MEMORY_FOLDER)) memoryTable(file);
        return std::move(texts_);
    }

private:
    // Empty texts are dropped here, so callers need not test their columns. An empty list of
    // places is let through and removed later in shownTexts().
    void add(const std::string& file, int line, std::string text, std::vector<const TextPlace*> where) {
        if (text.empty()) return;
        texts_.push_back({file, line, std::move(text), std::move(where)});
    }

    // Reads one table and calls `each` with every record and the file's path as text. A file that
    // cannot be read adds nothing, and only the records are taken from the reader's result, so
    // data errors are not reported from here.
    template <class Record, class Each>
    void rowsOf(const fs::path& file, Each each) {
        const std::optional<std::string> text = readContentFile(file);
        if (!text) return;
        const std::string shown = file.generic_string();
        for (const Record& record : readTable<Record>(shown, *text, OnDataError::Collect).records) each(record, shown);
    }

    // Takes the table's name without extension, relative to the language's folder: "credit"
    // becomes credit.csv there.
    template <class Record, class Each>
    void rows(const std::string& table, Each each) {
        rowsOf<Record>(folder_ / (table + ".csv"), each);
    }

    // Only three cut types carry text that is collected; the rest add nothing. Player text goes
    // through shownText(), while the two balloon types use val01 as it stands. All three also
    // appear in the log.
    void cutList(const fs::path& file) {
        rowsOf<CutInfoEntity>(file, [&](const CutInfoEntity& cut, const std::string& shown) {
            if (cut.type == CutInfoEntity::TYPE_PLAYER_TEXT)
                add(shown, cut.line, cut.shownText(), {&places::messagePanel, &places::logLine});
            else if (cut.type == CutInfoEntity::TYPE_GIRL_TEXT || cut.type == CutInfoEntity::TYPE_OLD_TEXT)
                add(shown, cut.line, cut.val01, {&places::balloon, &places::logLine});
        });
    }

    void deadEnds() {
        // Fetched once for all rows; it is empty when the language file lacks the key.
        const std::string hintQuestion = interfaceText("GALLARY_MSG_HINT");
        rows<DeadEntity>(std::string(ScenarioLayout::DEAD), [&](const DeadEntity& dead, const std::string& file) {
            // The number line comes from the game's own controller code and is used alone and as
            // the head of the two composed texts below.
            const std::string number = DeadController::numberLine(dead);
            add(file, dead.line, number, {&places::deadNumber, &places::galleryNumber});
            // The gallery cell is given the result of cutTitle, so the text recorded here can
            // differ from the title in the table.
            add(file, dead.line, GallaryController::cutTitle(dead.title, LangCustomUtils::isAdjustTypeEnglish()),
                {&places::galleryCell});
            add(file, dead.line, dead.explain, {&places::deadReport, &places::galleryReport});
            // Number and hint are recorded as one text, as they share one box: "No. 5" and "Look
            // left" become "No. 5", an empty line, then "Look left". The test is needed because
            // the number alone would keep the composed text from being empty.
            if (!dead.hint.empty()) add(file, dead.line, number + "\n\n" + dead.hint, {&places::galleryAlert});
            add(file, dead.line, number + "\n\n" + hintQuestion, {&places::galleryConfirm});
        });
    }

    void memoryTable(const fs::path& file) {
        // The day's tables are also the story screen's; the documents show only on the phone.
        const bool story = file.stem().string().starts_with("round");
        rowsOf<FileContentEntity>(file, [&](const FileContentEntity& row, const std::string& shown) {
            // Added before the image test, so a row with an image still contributes its header.
            add(shown, row.line, MemoryItem::header(row), {&places::phoneHeader});
            // The text column of a row that has an image is not collected.
            if (!row.image.empty()) return;
            std::vector<const TextPlace*> where{&places::phoneText};
            if (story) where.push_back(&places::storyPanel);
            add(shown, row.line, row.text, where);
        });
    }

    void readInterfaceTexts(const fs::path& folder) {
        // The extensions are tried in this order and the first file that can be read ends the
        // search. If none can, the map stays empty and lookups give empty strings.
        for (const char* extension : {".tsv", ".txt", ".csv"}) {
            const fs::path file = folder / (LangUtils::getLangFileName(lang_) + extension);
            const std::optional<std::string> text = readContentFile(file);
            if (!text) continue;
            for (LangFileEntry& entry : readLangFile(*text)) {
                // With a duplicate key emplace keeps the first text for lookups, but every row is
                // still added to the list below.
                interface_.emplace(entry.key, entry.text);
                add(file.generic_string(), entry.line, entry.text, placesOfInterfaceKey(entry.key));
            }
            return;
        }
    }

    std::string interfaceText(const std::string& key) const {
        auto it = interface_.find(key);
        return it == interface_.end() ? std::string() : it->second;
    }

    fs::path folder_;
    LANGUAGE lang_;
    // Interface texts by key, kept only so that composed texts can be built from them.
    std::map<std::string, std::string> interface_;
    std::vector<ShownText> texts_;
};

}  // namespace

std::vector<ShownText> shownTexts(const fs::path& contentDir, LANGUAGE lang) {
    Collector collector(contentDir, lang);
    std::vector<ShownText> texts = collector.collect();
    // Only interface texts can have no place, when placesOfInterfaceKey gives none for their key;
    // every other call to add() names at least one.
    std::erase_if(texts, [](const ShownText& t) { return t.places.empty(); });
    return texts;
}

}  // namespace corvane::content
