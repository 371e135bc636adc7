// The ending roll's schedules, its two picture layers and its credit blocks.
#include "game/scenes/EndingController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/EntitiyFactory.hpp"
#include "game/core/LogUtils.hpp"
#include "game/core/PrefUtils.hpp"
#include "game/main/ScenarioDirector.hpp"
#include "game/scenes/EndingCell.hpp"
#include "game/util/FadeManager.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(EndingController);

namespace {

// One step of the picture schedule: seconds from the start of the scene, the file name within
// IMAGE_FOLDER, and an optional base color.
struct PictureChange {
    double time;
    const char* img;
    const char* color;
};
// "white" sets both layers back to white before the picture comes in.
constexpr PictureChange PICTURES[] = {
    {10, "end00", ""},      {22, "end01", ""},  {29, "end03", ""},      {35, "end05", ""},  {40, "end06", ""},
    {45, "end07", ""},      {50, "end08", ""},  {60, "end09", ""},      {70, "end10", ""},  {79, "end11", "white"},
    {89, "end12", ""},      {98, "end13", ""},  {103, "end14", ""},     {108, "end15", ""}, {113, "end16", ""},
    {118, "end17", ""},     {121, "end18", ""}, {124, "end19", ""},     {127, "end20", ""}, {130, "end21", ""},
    {133, "end22", ""},     {136, "end23", ""}, {140, "end24", ""},     {143, "end25", ""}, {146, "end26", ""},
    {149, "end27", ""},     {152, "end28", ""}, {157, "black", ""},     {160, "end30", ""}, {163, "end31", ""},
    {165, "end_black", ""}, {168, "black", ""}, {175, "end_atrie", ""}, {180, "black", ""}, {188, "last", ""},
};

// One credit block: the second at which it starts to rise and its key in hashTable.
struct CreditBlock {
    float time;
    const char* group;
};
constexpr CreditBlock CREDITS[] = {
    {3, "program"}, {17, "scenario"}, {31, "picture"}, {45, "model"},   {59, "puzzle"}, {73, "bgm"},   {84, "se"},
    {95, "font"},   {110, "display"}, {125, "debug"},  {142, "b_test"}, {162, "ref"},   {172, "lang"}, {180, "team"},
};

constexpr float END_MUSIC_FADE_RATE = 0.3f;
constexpr float MAIN_SCENE_FADE = 2;

}  // namespace

void EndingController::reflect(Reflector& r) {
    r.field("centerImageBack", centerImageBack);
    r.field("centerImageFront", centerImageFront);
    r.field("overImage", overImage);
    r.field("endingCellTemplate", endingCellTemplate);
    r.field("listPoint", listPoint);
}

// Starts every schedule at once. Each routine waits on its own from this moment, so times are
// absolute and not gaps between entries, and the rows of both tables need not be sorted.
void EndingController::start() {
    hashTable = EntitiyFactory::createCreditSummayHash();
    // All layers start invisible, so nothing shows before the first picture at 10 seconds.
    for (Image* image : {centerImageBack.get(), centerImageFront.get(), overImage.get()}) setImageAlpha(image, 0);
    for (const PictureChange& p : PICTURES) startRoutine(ChangeImage(p.time, p.img, p.color));
    startRoutine(timerAction(END_SECONDS, [this] { endRoll(); }));
    const bool japanese = PrefUtils::loadLang() == LangUtils::LANGUAGE::JAPANESE;
    for (const CreditBlock& c : CREDITS) {
        // The group named by LANG_GROUP is left out when the game runs in Japanese.
        if (japanese && std::string_view(c.group) == LANG_GROUP) continue;
        createRoll(c.time, c.group);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(std::string(AudioDefine::BGM_ENDING), 1, false);
}

// Cross-fades to a new picture by letting the two layers take turns: the one not in use gets the
// picture and fades in while the other fades out. The layers are chosen by `front`, so each call
// must flip it exactly once.
void EndingController::changeImage(const std::string& img, const std::string& baseColor) {
    Image* next = front ? centerImageFront.get() : centerImageBack.get();
    Image* old = front ? centerImageBack.get() : centerImageFront.get();
    // Flipped even when the layer is missing, so the next change still uses the other one.
    front = !front;
    // Has to come before the alpha is set below: setColor replaces the alpha too, and the new
    // layer must start from 0.
    if (baseColor == "white")
        for (Image* layer : {next, old})
            if (layer) layer->setColor(Color::white());
    if (!next) return;
    // Made invisible before the sprite is swapped, so the new picture does not flash up at full
    // strength.
    setImageAlpha(next, 0);
    next->sprite = IMAGE_FOLDER + img;
    SequenceRef seq = Sequence::create(&world());
    seq->linkTo(this);
    if (old) seq->append(tween::fade(*old, 0, CROSS_FADE));
    // Joined to the fade-out, so both run over the same CROSS_FADE and not one after the other.
    seq->join(tween::fade(*next, 1, CROSS_FADE));
}

// Looks up the group and schedules its block; a key the credit table lacks is skipped without a
// message.
void EndingController::createRoll(float time, const std::string& category) {
    const auto group = hashTable.find(category);
    if (group == hashTable.end()) return;
    startRoutine(createText(time, group->second.category_en, createRoll(group->second.nameList)));
}

// Takes the English name where there is one and the plain name otherwise. Each name ends with a
// line break, the last one too: A and B give "A", "B" and an empty line.
std::string EndingController::createRoll(const std::vector<CreditEntity>& array) {
    std::string names;
    for (const CreditEntity& row : array) names += (row.name_en.empty() ? row.name : row.name_en) + "\n";
    return names;
}

void EndingController::goMainScene() {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("MainScene", MAIN_SCENE_FADE);
}

void EndingController::setImageAlpha(Image* image, float a) {
    if (image) image->setColor(image->color().withAlpha(a));
}

// The strings are taken by value because the routine outlives the call; references to the caller's
// temporaries would dangle after the wait.
Routine EndingController::ChangeImage(double time, std::string img, std::string color) {
    co_await seconds(time);
    changeImage(img, color);
}

// Waits, then creates the block, so a block does not exist before its time. The strings are by
// value for the same reason as in ChangeImage.
Routine EndingController::createText(double time, std::string title, std::string nam) {
    co_await seconds(time);
    GameObject* block = instantiate(world(), endingCellTemplate, listPoint.get());
    EndingCell* cell = block ? block->getComponent<EndingCell>() : nullptr;
    if (!cell) {
        LogUtils::error("EndingController: the credit template {} has no EndingCell", endingCellTemplate);
        co_return;
    }
    if (Text* t = cell->textTitle.get()) t->text = title;
    if (Text* t = cell->textName.get()) t->text = nam;
    Transform& at = block->transform();
    at.setLocalScale({1, 1, 1});
    // Every block starts from the same point, so only its start time sets it apart from the
    // others.
    at.setLocalPosition({0, 0, 0});
    SequenceRef rise = Sequence::create(&world());
    // Tied to the block and not to this controller, so the movement ends with the object it moves.
    rise->linkTo(block);
    // Linear, so all blocks rise at one speed and keep their distance: "scenario" stays 14 seconds
    // behind "program" all the way up.
    rise->append(tween::localMoveAxis(at, tween::Axis::Y, ROLL_HEIGHT, ROLL_SECONDS, Ease::Linear));
}

// The action is held by value in the routine, so the caller's lambda may be gone when it runs.
Routine EndingController::timerAction(double time, std::function<void()> action) {
    co_await seconds(time);
    action();
}

// Runs once END_SECONDS have passed: records the finished scenario, starts the music's fade-out
// and leaves for the main scene.
void EndingController::endRoll() {
    // Without a current scenario nothing is recorded, but the roll still ends normally.
    if (const auto& scenario = ScenarioDirector::currentScenario) PrefUtils::saveEndScenario(scenario->scenarioId);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->_isFadeOut = true;
        audio->_bgmFadeSpeedRate = END_MUSIC_FADE_RATE;
    }
    goMainScene();
}

}  // namespace corvane
