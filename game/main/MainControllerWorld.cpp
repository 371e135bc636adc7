// The picture world in force and the single event sequence through which events hold the story.
#include "game/core/LogUtils.hpp"
#include "game/main/MainController.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

void MainController::loadGirlWorld(const std::string& id) {
    if (GirlWorld* current = girlWorld.get()) world().destroy(&current->gameObject());
    girlWorld.reset();
    TobelUtils::hideAllChildren(girlWorldManager.get());
    GameObject* next = girlWorldManager ? girlWorldManager->findChild(id) : nullptr;
    if (!next) {
        LogUtils::error("no picture world {}", id);
        return;
    }
    next->setActive(true);
    girlWorld = next->getComponent<GirlWorld>();
    if (!girlWorld) LogUtils::error("picture world {} has no GirlWorld", id);
}

SequenceRef MainController::getEventSeq() {
    // Killing an ended sequence is harmless, and it stops the callbacks still due at its end.
    if (seqEvent) seqEvent->kill();
    seqEvent = Sequence::create(&world());
    return seqEvent;
}

void MainController::setEventSeq() {
    if (!seqEvent) return;
    seqEvent->appendCallback([self = Ref<MainController>(this)] {
        if (self) self->nextCut();
    });
}

}  // namespace corvane
