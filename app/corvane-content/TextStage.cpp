// The unstarted scenes the text-fit check measures in; see TextStage.hpp.
#include "app/corvane-content/TextStage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/FontMetrics.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace corvane::content {

namespace {

constexpr std::string_view kScenePrefix = "Scenes/";
constexpr std::string_view kStageScene = "TextStage";

}  // namespace

TextStage::TextStage(const Resources& resources) : resources_(resources), fonts_(resources) {
    // The batch stays open for the stage's life: what is built here never wakes.
    world_.beginBatch();
    installSceneSource(world_, resources_);
    // The builder adds nothing and reports success: this scene exists to hold the canvas that
    // element() puts templates under.
    world_.registerScene(std::string(kStageScene), [](World&, Scene&) { return true; });
    world_.loadSceneNow(kStageScene);
    // Templates are shown on a canvas; their own stretched children need its rectangle.
    canvas_ = world_.createObjectIn(*world_.sceneNamed(kStageScene), "TextStageCanvas");
    canvas_->addComponent<Canvas>();
    canvas_->addComponent<RectTransform>()->sizeDelta = Canvas::kReferenceResolution;
    // A font without metrics falls back to a fixed advance for its size, so its texts can still be
    // measured. The provider keeps `this`, which holds because the stage can be neither copied nor
    // moved.
    world_.subsystem<FontMetricsSource>().setProvider(
        [this](std::string_view font, int size) -> std::shared_ptr<const FontMetrics> {
            if (auto metrics = fonts_.metrics(font, size)) return metrics;
            return std::make_shared<FixedAdvanceFontMetrics>(FixedAdvanceFontMetrics::forSize(size));
        });
}

TextStage::~TextStage() = default;

// Each holder is built once and its roots are kept for later calls. One that does not load is kept
// with no roots, so it is not tried again.
GameObject* TextStage::element(std::string_view holder, std::string_view path) {
    auto it = holders_.find(holder);
    if (it == holders_.end()) {
        std::vector<GameObject*> roots;
        if (holder.starts_with(kScenePrefix)) {
            // Additive, because the stage scene and the scenes loaded earlier must stay: holders_
            // and authored_ point into them.
            if (world_.loadSceneNow(holder.substr(kScenePrefix.size()), LoadSceneMode::Additive))
                roots = world_.sceneNamed(holder.substr(kScenePrefix.size()))->rootObjects();
        } else if (GameObject* made = instantiate(world_, holder, canvas_, resources_)) {
            roots.push_back(made);
        }
        it = holders_.emplace(std::string(holder), std::move(roots)).first;
    }
    // Paths start at a root of the holder, by name (a template's root by the template's own name).
    const std::string_view top = path.substr(0, path.find('/'));
    // "CanvasMain/MsgPanel/Text" splits into "CanvasMain" and "MsgPanel/Text". A path without a
    // slash leaves the rest empty, and the root itself is the element.
    const std::string_view rest = top.size() < path.size() ? path.substr(top.size() + 1) : std::string_view();
    for (GameObject* root : it->second) {
        const bool named = holder.starts_with(kScenePrefix) ? root->name() == top : true;
        if (named) return rest.empty() ? root : root->find(rest);
    }
    return nullptr;
}

// The same Text comes back for every language, so a caller must be done with one result before
// asking for that element again.
Text* TextStage::text(const TextPlace& place, LangUtils::LANGUAGE lang, std::string& why) {
    auto known = authored_.find(&place);
    Text* text = known == authored_.end() ? nullptr : known->second;
    if (known == authored_.end()) {
        GameObject* element = this->element(place.holder, place.path);
        text = element ? element->getComponent<Text>() : nullptr;
        authored_.emplace(&place, text);
        if (text) {
            const RectTransform* rect = element->getComponent<RectTransform>();
            // Keyed by the text, not the place: if two places name one element, emplace keeps the
            // first look, taken before an adjust could change it.
            looks_.emplace(text, Look{text->fontSize, text->lineSpacing, rect ? rect->sizeDelta : glm::vec2(0),
                                      rect ? rect->anchoredPosition() : glm::vec2(0)});
        }
    }
    if (!text) {
        why = std::string(place.holder) + " has no text at " + std::string(place.path);
        return nullptr;
    }
    const Look& look = looks_.at(text);
    // Undoes the previous call's adjust. Otherwise changes would add up: an adjust that takes 2
    // off a font size of 30 would give 28, then 26.
    text->fontSize = look.fontSize;
    text->lineSpacing = look.lineSpacing;
    if (auto* rect = text->gameObject().getComponent<RectTransform>()) {
        rect->sizeDelta = look.sizeDelta;
        rect->setAnchoredPosition(look.anchoredPosition);
    }
    // The font is set before the adjust runs, so an adjust can still replace it.
    text->font = LangUtils::getFontName(lang, place.font);
    if (place.adjust) place.adjust(*text);
    return text;
}

}  // namespace corvane::content
