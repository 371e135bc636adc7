// Where the game shows its texts; see TextPlaces.hpp.
#include "app/corvane-content/TextPlaces.hpp"

#include <algorithm>
#include <map>
#include <string>

#include "engine/ui/Text.hpp"
#include "game/front/ContactController.hpp"
#include "game/main/MenuCmdPanel.hpp"
#include "game/scenes/DeadController.hpp"
#include "game/scenes/GallaryController.hpp"
#include "game/scenes/LibraryController.hpp"
#include "game/scenes/StoryController.hpp"

namespace corvane::content {

using LangUtils::FONTTYPE;
using LangUtils::LANGUAGE;

namespace {

// The functions from here to libraryDetailInLanguage are what a TextPlace carries to adjust its
// element to the language. They call the game's own code and use its own sizes, so that a size
// changed in the game is measured here without a second edit. This one acts for Russian, as
// LangUtils::applyTextSizeIfLang is given that language.
void deadButtonInRussian(Text& text) {
    LangUtils::applyTextSizeIfLang(LANGUAGE::RUSSIAN, &text, DeadController::RUSSIAN_BUTTON_TEXT_SIZE);
}
// Same pattern with the gallery's size. The dead end screen's own report, deadReport, carries no
// such function, so the two places of a report can differ in size for Russian.
void galleryReportInRussian(Text& text) {
    LangUtils::applyTextSizeIfLang(LANGUAGE::RUSSIAN, &text, GallaryController::RUSSIAN_DETAIL_TEXT_SIZE);
}
void menuButtonInRussian(Text& text) {
    LangUtils::applyTextSizeIfLang(LANGUAGE::RUSSIAN, &text, MenuCmdPanel::RUSSIAN_BUTTON_TEXT_SIZE);
}
// Here the choice of language and size is left entirely to the controller; this wrapper just gives
// it the form a TextPlace takes.
void storyPanelInLanguage(Text& text) { StoryController::fitPanelTextToLanguage(text); }
void contactIntroInLanguage(Text& text) { ContactController::fitIntroToLanguage(text); }
void libraryDetailInLanguage(Text& text) { LibraryController::fitDetailToLanguage(text); }

// The file that holds the element, without its ending: the overlap report adds ".json" to it under
// the content folder. Named here where several places share one holder.
constexpr std::string_view kMain = "Scenes/MainScene";
constexpr std::string_view kTitle = "Scenes/TitleScene";
constexpr std::string_view kDead = "Scenes/DeadScene";
constexpr std::string_view kGallery = "Scenes/GallaryScene";

// Interface texts shown by one element each, beside the places of the story's texts.
const TextPlace kLoadButton{"the title's main button", kTitle, "Canvas/LoadButton/Label", FONTTYPE::CUTE};
const TextPlace kChapterButton{"the title's chapter button", kTitle, "Canvas/SubButtons/ChapterButton/Label",
                               FONTTYPE::CUTE};
const TextPlace kOptionButton{"the title's option button", kTitle, "Canvas/SubButtons/OptionButton/Label",
                              FONTTYPE::CUTE};
const TextPlace kFilePrompt{"the title's file prompt", kTitle, "Canvas/FilePromptButton/Label", FONTTYPE::CUTE};
const TextPlace kTitleAlert{"the title's notice", kTitle, "Canvas/AlertDialog/Window/Message", FONTTYPE::CUTE};
const TextPlace kSplash{"the splash line", "Scenes/SplashScene", "Canvas/TextMsg", FONTTYPE::CUTE};
const TextPlace kExplain{"the menu explanation", "Scenes/ExplainMenuScene", "Canvas/TextMsg", FONTTYPE::CUTE};
// Set in the phone font type, unlike the other single-line screens beside it, so the same
// characters may need checking against another font.
const TextPlace kMessage{"the message screen", "Scenes/MessageScene", "Canvas/TextMsg", FONTTYPE::PHONE};
const TextPlace kRetry{"the dead end's retry button", kDead, "Canvas/BtnRetry/Label", FONTTYPE::CUTE};
// This button and the title button take the smaller set of rules for Russian through
// deadButtonInRussian; the retry button is measured as the scene has it.
const TextPlace kShare{"the dead end's share button", kDead, "Canvas/BtnShare/Label", FONTTYPE::CUTE,
                       deadButtonInRussian};
const TextPlace kToTitle{"the dead end's title button", kDead, "Canvas/BtnTitle/Label", FONTTYPE::CUTE,
                         deadButtonInRussian};
const TextPlace kShareNotice{"the share notice", kDead, "Canvas/ShareNotice/Text", FONTTYPE::SERIOUS};
const TextPlace kHeaderOption{"the header's option button", kMain, "CanvasMain/CanvasBlock/HeaderPanel/BtnOption/Label",
                              FONTTYPE::CUTE};
// The three command buttons carry the same function, since the game sizes their labels by one
// constant.
const TextPlace kBtnPhone{"the phone button", kMain, "CanvasMain/CanvasBlock/MenuCmdPanel/BtnWiki/Label",
                          FONTTYPE::CUTE, menuButtonInRussian};
const TextPlace kBtnDraw{"the draw button", kMain, "CanvasMain/CanvasBlock/MenuCmdPanel/BtnDraw/Label", FONTTYPE::CUTE,
                         menuButtonInRussian};
const TextPlace kBtnSketch{"the sketch button", kMain, "CanvasMain/CanvasBlock/MenuCmdPanel/BtnGallary/Label",
                           FONTTYPE::CUTE, menuButtonInRussian};
const TextPlace kOptionTitle{"the option panel's title button", kMain, "CanvasMain/OptionDialog/BtnTitle/Label",
                             FONTTYPE::SERIOUS};
const TextPlace kOptionSound{"the option panel's sound button", kMain, "CanvasMain/OptionDialog/BtnSound/Label",
                             FONTTYPE::SERIOUS};
const TextPlace kOptionGallery{"the option panel's gallery button", kMain, "CanvasMain/OptionDialog/BtnGallary/Label",
                               FONTTYPE::SERIOUS};
const TextPlace kOptionLog{"the option panel's log button", kMain, "CanvasMain/OptionDialog/BtnLog/Label",
                           FONTTYPE::SERIOUS};
const TextPlace kOptionDrawStop{"the option panel's stop button", kMain, "CanvasMain/OptionDialog/BtnDrawStop/Label",
                                FONTTYPE::SERIOUS};
const TextPlace kOptionClose{"the option panel's close button", kMain, "CanvasMain/OptionDialog/BtnClose/Label",
                             FONTTYPE::SERIOUS};
// In a template the path starts with the template's own root object, here AudioDialog, where a
// scene's path starts with a canvas.
const TextPlace kAudioBgm{"the sound panel's music label", "Templates/Sound/AudioDialog", "AudioDialog/Window/TextBgm",
                          FONTTYPE::CUTE};
const TextPlace kAudioSe{"the sound panel's effects label", "Templates/Sound/AudioDialog", "AudioDialog/Window/TextSe",
                         FONTTYPE::CUTE};
const TextPlace kAudioVibe{"the sound panel's vibration label", "Templates/Sound/AudioDialog",
                           "AudioDialog/Window/VibeToggle/Label", FONTTYPE::CUTE};
const TextPlace kAudioOk{"the sound panel's OK button", "Templates/Sound/AudioDialog", "AudioDialog/Window/BtnOk/Label",
                         FONTTYPE::CUTE};
const TextPlace kAudioCancel{"the sound panel's cancel button", "Templates/Sound/AudioDialog",
                             "AudioDialog/Window/BtnCancel/Label", FONTTYPE::CUTE};
// Measured in the shared template. The gallery's hint question is a separate place,
// galleryConfirm, inside the gallery scene.
const TextPlace kConfirmOk{"the confirmation's OK button", "Templates/Collection/ConfirmDialog",
                           "ConfirmDialog/Window/BtnOk/Label", FONTTYPE::CUTE};
const TextPlace kConfirmCancel{"the confirmation's cancel button", "Templates/Collection/ConfirmDialog",
                               "ConfirmDialog/Window/BtnCancel/Label", FONTTYPE::CUTE};
const TextPlace kChapterAlert{"the chapter screen's notice", "Scenes/ChapterScene", "Canvas/AlertDialog/Window/Message",
                              FONTTYPE::CUTE};
// Has no key of its own: it shows the text of the title's chapter button, TITLE_BTN_CHAPTER, so a
// change to that text must fit both the button and this heading.
const TextPlace kChapterTitle{"the chapter screen's title", "Scenes/ChapterScene", "Canvas/Title", FONTTYPE::SERIOUS};
const TextPlace kFileTitle{"the file screen's title", "Scenes/FileScene", "Canvas/Title", FONTTYPE::SERIOUS};
const TextPlace kIndexTitle{"the index screen's title", "Scenes/IndexScene", "Canvas/Title", FONTTYPE::SERIOUS};
// Shares INDEX_TITLE with the index screen and the credits' index button, three boxes for one
// text.
const TextPlace kIndexSubTitle{"the sub-index screen's title", "Scenes/IndexSubScene", "Canvas/Title",
                               FONTTYPE::SERIOUS};
const TextPlace kChapterBack{"the chapter screen's back button", "Scenes/ChapterScene", "Canvas/BtnBack/Label",
                             FONTTYPE::CUTE};
const TextPlace kFileBack{"the file screen's back button", "Scenes/FileScene", "Canvas/BtnBack/Label", FONTTYPE::CUTE};
const TextPlace kIndexBack{"the index screen's back button", "Scenes/IndexScene", "Canvas/BtnBack/Label",
                           FONTTYPE::CUTE};
const TextPlace kIndexSubBack{"the sub-index screen's back button", "Scenes/IndexSubScene", "Canvas/BtnBack/Label",
                              FONTTYPE::CUTE};
const TextPlace kPhoneClose{"the phone's close button", "Scenes/MobileScene", "Canvas/BtnClose/Label", FONTTYPE::CUTE};
const TextPlace kGalleryBack{"the gallery's close button", kGallery, "Canvas/BtnBack/Label", FONTTYPE::CUTE};
// Shows OTHER_BTN_GALLARY, the text of the option panel's button; the log's title below does the
// same with OTHER_BTN_LOG.
const TextPlace kGalleryTitle{"the gallery's title", kGallery, "Canvas/Title", FONTTYPE::SERIOUS};
const TextPlace kLogTitle{"the log's title", "Scenes/LogScene", "Canvas/Title", FONTTYPE::SERIOUS};
const TextPlace kLogBack{"the log's close button", "Scenes/LogScene", "Canvas/BtnBack/Label", FONTTYPE::CUTE};

// The settings and the screens behind them.
constexpr std::string_view kSetting = "Scenes/SettingScene";
const TextPlace kSettingTitle{"the settings' title", kSetting, "CanvasSetting/Title", FONTTYPE::CUTE};
// One template stands for the cells of the settings list, so the texts of many SETTING_MENU keys
// are laid out in this one box, one after the other.
const TextPlace kSettingCell{"a settings cell", "Templates/Setting/OptionItem", "OptionItem/Title", FONTTYPE::CUTE};
const TextPlace kSettingBack{"the settings' back button", kSetting, "CanvasSetting/BtnBack/Label", FONTTYPE::CUTE};
const TextPlace kSettingPrivacy{"the privacy button", kSetting, "CanvasSetting/BtnPrivacy/Label", FONTTYPE::SERIOUS};
const TextPlace kSettingAlert{"the settings' notice", kSetting, "CanvasSetting/AlertDialog/Window/Message",
                              FONTTYPE::CUTE};
const TextPlace kCreditsTitle{"the credits' title", "Scenes/AboutScene", "Canvas/Title", FONTTYPE::CUTE};
// The path says BtnDebug, but the text looked up for it is INDEX_TITLE. The path has to match the
// scene, so it cannot be renamed here alone.
const TextPlace kCreditsIndex{"the credits' index button", "Scenes/AboutScene", "Canvas/BtnDebug/Label",
                              FONTTYPE::CUTE};
const TextPlace kCreditsBack{"the credits' back button", "Scenes/AboutScene", "Canvas/BtnBack/Label", FONTTYPE::CUTE};
const TextPlace kContactTitle{"the contact screen's title", "Scenes/ContactScene", "Canvas/Title", FONTTYPE::CUTE};
// Adjusted by the controller's own function before it is measured, unlike the buttons of the same
// screen.
const TextPlace kContactIntro{"the contact screen's words", "Scenes/ContactScene", "Canvas/MsgIntro", FONTTYPE::CUTE,
                              contactIntroInLanguage};
const TextPlace kContactSocial{"the contact screen's social button", "Scenes/ContactScene", "Canvas/BtnTwitter/Label",
                               FONTTYPE::CUTE};
const TextPlace kContactGame{"the contact screen's website button", "Scenes/ContactScene", "Canvas/BtnGame/Label",
                             FONTTYPE::CUTE};
const TextPlace kContactBack{"the contact screen's back button", "Scenes/ContactScene", "Canvas/BtnBack/Label",
                             FONTTYPE::CUTE};
const TextPlace kLangTitle{"the language screen's title", "Scenes/LangScene", "Canvas/Title", FONTTYPE::CUTE};
const TextPlace kLangBack{"the language screen's back button", "Scenes/LangScene", "Canvas/BtnBack/Label",
                          FONTTYPE::CUTE};
const TextPlace kMusicTitle{"the music room's title", "Scenes/SoundScene", "Canvas/Title", FONTTYPE::CUTE};
const TextPlace kMusicSound{"the music room's sound button", "Scenes/SoundScene", "Canvas/BtnSound/Label",
                            FONTTYPE::CUTE};
const TextPlace kMusicBack{"the music room's back button", "Scenes/SoundScene", "Canvas/BtnBack/Label", FONTTYPE::CUTE};
// Takes two keys, PRIVATE_MSG_COMP and PRIVATE_MSG_COMP_PER, which are both checked against this
// box.
const TextPlace kDiaryComp{"the diary's completion line", "Scenes/PrivateScene", "Canvas/TextComp", FONTTYPE::CUTE};
const TextPlace kDiaryCount{"the diary's death count", "Scenes/PrivateScene", "Canvas/TextCnt", FONTTYPE::CUTE};
const TextPlace kDiaryBack{"the diary's back button", "Scenes/PrivateScene", "Canvas/BackBtn/Label", FONTTYPE::CUTE};
const TextPlace kDiaryShare{"the diary's share button", "Scenes/PrivateScene", "Canvas/ShareBtn/Label", FONTTYPE::CUTE};
// The heading of the screen, fed by an interface key. It is not places::libraryTitle, the title of
// a single note, which lies in the same scene under another path.
const TextPlace kLibraryTitle{"the library's heading", "Scenes/LibraryScene", "Canvas/Title", FONTTYPE::CUTE};
const TextPlace kLibraryBack{"the library's back button", "Scenes/LibraryScene", "Canvas/BtnBack/Label",
                             FONTTYPE::CUTE};
const TextPlace kTopicTitle{"the topics' title", "Scenes/TopicScene", "Canvas/Title", FONTTYPE::CUTE};
const TextPlace kTopicWait{"the topics' wait panel", "Scenes/TopicScene", "Canvas/WaitDialog/Window/Message",
                           FONTTYPE::CUTE};
const TextPlace kTopicAlert{"the topics' notice", "Scenes/TopicScene", "Canvas/AlertDialog/Window/Message",
                            FONTTYPE::CUTE};
const TextPlace kTopicBack{"the topics' back button", "Scenes/TopicScene", "Canvas/BtnBack/Label", FONTTYPE::CUTE};
// The third place of TITLE_BTN_OPTION, after the title screen's button and the header's.
const TextPlace kStoryOption{"the dream's option button", "Scenes/StoryScene", "Canvas/BtnOption/Label",
                             FONTTYPE::CUTE};

const TextPlace kFinishThanks{"the finish screen's thanks", "Scenes/FinishScene", "Canvas/TextThankyou",
                              FONTTYPE::CUTE};
const TextPlace kFinishTitle{"the finish screen's title button", "Scenes/FinishScene", "Canvas/BtnTitle/Label",
                             FONTTYPE::CUTE};
const TextPlace kFinishShare{"the finish screen's share button", "Scenes/FinishScene", "Canvas/BtnShare/Label",
                             FONTTYPE::CUTE};
const TextPlace kReviewOk{"the review screen's OK button", "Scenes/ReviewScene", "Canvas/BtnOk/Label", FONTTYPE::CUTE};
const TextPlace kReviewClose{"the review screen's close button", "Scenes/ReviewScene", "Canvas/BtnClose/Label",
                             FONTTYPE::CUTE};

// The link between a key of the language file and the boxes that show its text. Some keys have
// several places, such as TITLE_BTN_OPTION with three, and some places have several keys, such as
// kLoadButton with three. A place defined above but missing here is reached by no interface text.
const std::map<std::string, std::vector<const TextPlace*>, std::less<>>& interfacePlaces() {
    // The comparator std::less<> lets placesOfInterfaceKey search with a string_view without
    // building a string. The map is sorted by key, which also gives allTextPlaces a fixed order.
    // Entries from places are defined further down; taking their address here is fine, as the
    // header has declared them.
    static const std::map<std::string, std::vector<const TextPlace*>, std::less<>> byKey{
        {"CHAPTER_MSG_TIP", {&kChapterAlert}},
        {"FINISH_BTN_TITLE", {&kFinishTitle}},
        {"FINISH_BTN_SHARE", {&kFinishShare}},
        {"FINISH_MSG_THANKYOU", {&kFinishThanks}},
        {"REVIEW_BTN_OK", {&kReviewOk}},
        {"REVIEW_BTN_CLOSE", {&kReviewClose}},
        {"EXPLAIN_MENU_MSG", {&kExplain}},
        {"TITLE_LOAD_INIT", {&kLoadButton}},
        {"TITLE_LOAD_CONTINUE", {&kLoadButton}},
        {"TITLE_LOAD_CONTINUE_START", {&kLoadButton}},
        {"TITLE_FILE_PROMPT", {&kFilePrompt}},
        {"TITLE_BTN_OPTION", {&kOptionButton, &kHeaderOption, &kStoryOption}},
        {"TITLE_BTN_CHAPTER", {&kChapterButton, &kChapterTitle}},
        {"DEAD_BTN_RETRY", {&kRetry}},
        {"DEAD_BTN_SHARE", {&kShare}},
        {"DEAD_BTN_TITLE", {&kToTitle}},
        {"GALLARY_MSG_STILL", {&places::galleryAlert}},
        {"GALLARY_MSG_HINT", {&places::galleryConfirm}},
        {"SPLASH_MSG", {&kSplash}},
        {"MESSAGE_CORVANE", {&kMessage}},
        {"CONFIRM_BTN_OK", {&kConfirmOk}},
        {"CONFIRM_BTN_CANCEL", {&kConfirmCancel}},
        {"LABEL_BGM", {&kAudioBgm}},
        {"LABEL_SE", {&kAudioSe}},
        {"LABEL_VIBE", {&kAudioVibe}},
        {"AUDIO_BTN_OK", {&kAudioOk}},
        {"AUDIO_BTN_CANCEL", {&kAudioCancel}},
        {"OTHER_BTN_TITLE", {&kOptionTitle}},
        {"OTHER_BTN_SOUND", {&kOptionSound}},
        {"OTHER_BTN_GALLARY", {&kOptionGallery, &kGalleryTitle}},
        {"OTHER_BTN_LOG", {&kOptionLog, &kLogTitle}},
        {"OTHER_BTN_DRAW_STOP", {&kOptionDrawStop}},
        {"OTHER_BTN_CLOSE", {&kOptionClose, &kPhoneClose, &kGalleryBack, &kLogBack}},
        {"MAIN_BTN_PHONE", {&kBtnPhone}},
        {"MAIN_BTN_DRAW", {&kBtnDraw}},
        {"MAIN_BTN_SKETCH", {&kBtnSketch, &places::sketchTitle}},
        {"SAVE_MSG_DAMAGED", {&kTitleAlert}},
        {"SAVE_MSG_OFF", {&kTitleAlert}},
        {"SHARE_MSG_SAVED", {&kShareNotice}},
        {"SHARE_MSG_COPIED", {&kShareNotice}},
        {"FILE_TITLE", {&kFileTitle}},
        {"INDEX_TITLE", {&kIndexTitle, &kIndexSubTitle, &kCreditsIndex}},
        {"COLLECTION_BTN_BACK",
         {&kChapterBack, &kFileBack, &kIndexBack, &kIndexSubBack, &kSettingBack, &kCreditsBack, &kContactBack,
          &kLangBack, &kMusicBack, &kDiaryBack, &kLibraryBack, &kTopicBack}},
        {"SETTING_TITLE", {&kSettingTitle}},
        {"SETTING_MENU_BIGINING", {&kSettingCell}},
        {"SETTING_MENU_GALLARY", {&kSettingCell}},
        {"SETTING_MENU_SOUND", {&kSettingCell, &kMusicSound}},
        {"SETTING_MENU_SKETCH", {&kSettingCell, &kLibraryTitle}},
        {"SETTING_MENU_SHARE", {&kSettingCell, &kDiaryShare}},
        {"SETTING_MENU_CREDIT", {&kSettingCell, &kCreditsTitle}},
        {"SETTING_MENU_COMPLETE", {&kSettingCell}},
        {"SETTING_MENU_POLICY", {&kSettingPrivacy}},
        {"SETTING_MENU_CONTACT", {&kSettingCell, &kContactTitle}},
        {"SETTING_MENU_MAOU", {&kSettingCell, &kMusicTitle}},
        {"SETTING_MENU_LANG", {&kSettingCell, &kLangTitle}},
        {"SETTING_MENU_TOPIC", {&kSettingCell, &kTopicTitle}},
        {"SETTING_MSG_COMPLETE", {&kSettingAlert}},
        {"CONTACT_MSG_INTRO", {&kContactIntro}},
        {"CONTACT_BTN_TWITTER", {&kContactSocial}},
        {"CONTACT_BTN_GAME", {&kContactGame}},
        {"PRIVATE_MSG_COMP", {&kDiaryComp}},
        {"PRIVATE_MSG_COMP_PER", {&kDiaryComp}},
        {"PRIVATE_MSG_DEAD_PER", {&kDiaryCount}},
        {"TOPIC_MSG_WAIT", {&kTopicWait}},
        {"TOPIC_MSG_ERROR", {&kTopicAlert}},
    };
    return byKey;
}

}  // namespace

namespace places {
// The places in this namespace can be named from other files. A const object at namespace scope is
// private to its file unless it was declared extern before, so a new one needs its declaration in
// the header as well.
const TextPlace messagePanel{"the message panel", kMain, "CanvasMain/MsgPanel/Text", FONTTYPE::SERIOUS};
// Uses another font type than the message panel, so a line shown in both is measured twice, with
// different widths and possibly different missing characters.
const TextPlace balloon{"the speech balloon", "Templates/Main/MsgBallon", "MsgBallon/Canvas/Text", FONTTYPE::CUTE};
// The panel of the story screen is adjusted by StoryController, while messagePanel in the main
// scene is taken as it stands.
const TextPlace storyPanel{"the story screen's panel", "Scenes/StoryScene", "Canvas/MsgPanel/Text", FONTTYPE::SERIOUS,
                           storyPanelInLanguage};
// The nullptr says that no language adjustment is made; it has to be written out to reach the last
// field. The true there marks a box that grows, so checkFit does not count the lines of a log
// entry.
const TextPlace logLine{"the log", "Templates/Collection/StoryLog", "StoryLog/Msg", FONTTYPE::SERIOUS, nullptr, true};
// Sits in the same template as the log line but does not grow, so a long speaker name that wraps
// can be reported.
const TextPlace logName{"the log's speaker", "Templates/Collection/StoryLog", "StoryLog/Name", FONTTYPE::SERIOUS};
const TextPlace deadNumber{"the dead end's title line", kDead, "Canvas/NoText", FONTTYPE::SERIOUS};
const TextPlace deadReport{"the dead end's report", kDead, "Canvas/DeadText", FONTTYPE::SERIOUS};
const TextPlace galleryCell{"a gallery cell's title", "Templates/Collection/GallaryCell", "GallaryCell/Title",
                            FONTTYPE::SERIOUS};
// A second box for what deadNumber shows on the dead end screen; the two are measured separately,
// since a title line may fit one and not the other.
const TextPlace galleryNumber{"the gallery dialog's title line", kGallery, "Canvas/DeadDialog/Window/NoText",
                              FONTTYPE::SERIOUS};
// Carries the Russian text size of the gallery, which is applied before the lines are counted.
const TextPlace galleryReport{"the gallery dialog's report", kGallery, "Canvas/DeadDialog/Window/Detail",
                              FONTTYPE::SERIOUS, galleryReportInRussian};
// This place, galleryConfirm and sketchTitle are fed by interface keys, though they stand among
// the story's places. They are therefore not written out in allTextPlaces but come in through
// interfacePlaces.
const TextPlace galleryAlert{"the gallery's notice", kGallery, "Canvas/AlertDialog/Window/Message", FONTTYPE::CUTE};
const TextPlace galleryConfirm{"the gallery's hint question", kGallery, "Canvas/ConfirmDialog/Window/Message",
                               FONTTYPE::CUTE};
// Name and text are separate boxes of one window; placesShownTogether checks them against each
// other and against the message panel.
const TextPlace itemName{"the item detail's name", kMain, "CanvasMain/ItemDetailPanel/Window/TitleText",
                         FONTTYPE::CUTE};
const TextPlace itemDetail{"the item detail's text", kMain, "CanvasMain/ItemDetailPanel/Window/DetailText",
                           FONTTYPE::SERIOUS};
const TextPlace sketchTitle{"the sketch panel's title", kMain, "CanvasMain/SketchDialog/TitleText", FONTTYPE::CUTE};
// The title card is grouped with the message panel and the header's option button, not with the
// item detail.
const TextPlace pictureTitle{"the drawing's title card", kMain, "CanvasMain/PictureTitle/TitleText", FONTTYPE::CUTE};
const TextPlace pictureDetail{"the drawing's title card line", kMain, "CanvasMain/PictureTitle/DetailText",
                              FONTTYPE::SERIOUS};
// The rows of lists are measured in the template of a single row, so the box is the template's and
// not one from the screen that lists them.
const TextPlace chapterRow{"a chapter row", "Templates/Collection/ChapterCell", "ChapterCell/Label", FONTTYPE::SERIOUS};
const TextPlace indexRow{"an index row", "Templates/Collection/IndexCell", "IndexCell/Label", FONTTYPE::SERIOUS};
const TextPlace fileRow{"a file row", "Templates/Collection/FileItem", "FileItem/Label", FONTTYPE::SERIOUS};
const TextPlace phoneHeader{"a phone message's header", "Templates/Collection/MemoryItem", "MemoryItem/Header",
                            FONTTYPE::PHONE};
// Grows with its message like the log line, so just the header above it has a limit on its lines.
const TextPlace phoneText{
    "a phone message", "Templates/Collection/MemoryItem", "MemoryItem/Msg", FONTTYPE::PHONE, nullptr, true};
const TextPlace musicTitle{"a music room row", "Templates/Sound/SoundCell", "SoundCell/Title", FONTTYPE::SERIOUS};
const TextPlace languageRow{"a language row", "Templates/Lang/LangCell", "LangCell/Title", FONTTYPE::SERIOUS};
const TextPlace creditName{"a credits row", "Templates/Setting/CreditCell", "CreditCell/Name", FONTTYPE::SERIOUS};
const TextPlace creditHeading{"a credits heading", "Templates/Setting/CreditCell", "CreditCell/Title",
                              FONTTYPE::SERIOUS};
// Lies in the same scene as the diary's buttons and counters, and is compared with their boxes.
const TextPlace diaryMessage{"a diary message", "Scenes/PrivateScene", "Canvas/MsgPanel/Text", FONTTYPE::CUTE};
const TextPlace libraryTitle{"a library note's title", "Scenes/LibraryScene", "Canvas/TitleText", FONTTYPE::SERIOUS};
// Adjusted by LibraryController before measuring; the title of the note is not.
const TextPlace libraryDetail{"a library note", "Scenes/LibraryScene", "Canvas/DetailText", FONTTYPE::SERIOUS,
                              libraryDetailInLanguage};
}  // namespace places

const std::vector<const TextPlace*>& allTextPlaces() {
    // The lambda runs once, on the first call, and later calls return the same list.
    static const std::vector<const TextPlace*> all = [] {
        using namespace places;
        // The story's places are written out by hand, so a new one must be added here unless an
        // interface key leads to it.
        std::vector<const TextPlace*> list{
            &messagePanel, &balloon,       &storyPanel,    &logLine,      &logName,      &deadNumber,   &deadReport,
            &galleryCell,  &galleryNumber, &galleryReport, &itemName,     &itemDetail,   &pictureTitle, &pictureDetail,
            &chapterRow,   &indexRow,      &fileRow,       &phoneHeader,  &phoneText,    &musicTitle,   &languageRow,
            &creditName,   &creditHeading, &diaryMessage,  &libraryTitle, &libraryDetail};
        // Adds the places of the interface keys. The search is needed because a place can stand
        // under several keys: kLoadButton is found three times and enters the list once.
        for (const auto& [key, shown] : interfacePlaces())
            for (const TextPlace* place : shown)
                if (std::find(list.begin(), list.end(), place) == list.end()) list.push_back(place);
        return list;
    }();
    return all;
}

// Boxes are compared within a group, pair by pair, so two places that never share a group are
// never compared. The members of a group lie in the same holder, and the report relies on it: it
// names the file of the first place of the pair.
const std::vector<std::vector<const TextPlace*>>& placesShownTogether() {
    using namespace places;
    // A pair may stand in two groups, as messagePanel and kHeaderOption do. The checker remembers
    // pairs in their order, so shared members must keep the same order in both groups, or one
    // overlap is reported twice.
    static const std::vector<std::vector<const TextPlace*>> groups{
        // Play: the message box with the item detail over the sketch panel, and with the title card.
        {&messagePanel, &itemName, &itemDetail, &sketchTitle, &kHeaderOption},
        {&messagePanel, &pictureTitle, &pictureDetail, &kHeaderOption},
        {&deadNumber, &deadReport, &kRetry, &kShare, &kToTitle},
        {&galleryNumber, &galleryReport},
        {&kLoadButton, &kChapterButton, &kOptionButton, &kFilePrompt},
        {&kOptionTitle, &kOptionSound, &kOptionGallery, &kOptionLog, &kOptionDrawStop, &kOptionClose},
        {&kAudioBgm, &kAudioSe, &kAudioVibe, &kAudioOk, &kAudioCancel},
        {&kFinishThanks, &kFinishTitle, &kFinishShare},
        {&kReviewOk, &kReviewClose},
        {&kSettingBack, &kSettingPrivacy},
        {&kContactTitle, &kContactIntro, &kContactSocial, &kContactGame, &kContactBack},
        {&kDiaryComp, &kDiaryCount, &kDiaryBack, &kDiaryShare, &diaryMessage},
        {&kLibraryTitle, &libraryTitle, &libraryDetail, &kLibraryBack},
        {&kMusicSound, &kMusicBack},
    };
    return groups;
}

// Returns a copy, so the caller may change its list without touching the shared map.
std::vector<const TextPlace*> placesOfInterfaceKey(std::string_view key) {
    auto it = interfacePlaces().find(key);
    // An unknown key is no error here and gives an empty list, so its text has no place to be laid
    // out in. The empty vector is spelled out because both sides of the choice need one type.
    return it == interfacePlaces().end() ? std::vector<const TextPlace*>{} : it->second;
}

}  // namespace corvane::content
