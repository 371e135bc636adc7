// The heart row and its sequences; see LifeListView.hpp.
#include "game/items/LifeListView.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Reflector.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/audio/AudioDefine.hpp"
#include "game/audio/AudioManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LogUtils.hpp"
#include "game/util/TobelUtils.hpp"

namespace corvane {

// Keeps a row of heart objects and animates it against GameManager::playerPower. Only a repaint
// creates hearts; the animations work on those already in lifeList, so a life above the length of
// the row shows no extra heart until the next repaint. Damage deactivates hearts instead of
// destroying them, which is what lets a cure bring them back. Each animation first stops the
// sequences kept in listSeq, so that two of them do not drive the same heart.
CORVANE_REGISTER_COMPONENT(LifeListView);

void LifeListView::reflect(Reflector& r) {
    r.field("contents", contents);
    r.field("heartTemplate", heartTemplate);
}

// The hearts start at scale 0 and stay unseen until showLife pops them in.
void LifeListView::start() { repaint(false); }

int LifeListView::heartCount() const {
    // Old hearts may still be among the children while they are being destroyed; counting them
    // would shift the range that showCostLife pulses.
    int count = 0;
    if (GameObject* parent = contents.get())
        for (GameObject* child : parent->children())
            if (!child->isDestroying()) ++count;
    return count;
}

void LifeListView::stopAnime() {
    for (const SequenceRef& seq : listSeq) seq->kill();
}

void LifeListView::repaint(bool show) {
    // Stopped before the hearts are deleted, so that no kept sequence goes on scaling them.
    stopAnime();
    GameObject* parent = contents.get();
    if (!parent) {
        LogUtils::error("LifeListView: {} has no contents", gameObject().name());
        return;
    }
    TobelUtils::deleteAllChildren(parent);
    lifeList.clear();
    const float scale = show ? 1.0f : 0.0f;
    for (int i = 0; i < GameManager::playerPower; ++i) {
        GameObject* heart = instantiate(world(), heartTemplate, parent);
        if (!heart) return;  // the template is missing; instantiate said why
        heart->transform().setLocalPosition({0, 0, 0});
        heart->transform().setLocalScale({scale, scale, scale});
        lifeList.push_back(heart);
    }
}

void LifeListView::showLife() {
    stopAnime();
    auto seq = Sequence::create(&world());
    // The life may have changed since the repaint: with 5 hearts and a life of 3 only the first 3
    // pop in, and a life of 7 stops at the 5 there are.
    const int count = std::min<int>(GameManager::playerPower, static_cast<int>(lifeList.size()));
    for (int i = 0; i < count; ++i) {
        GameObject* heart = lifeList[i].get();
        if (!heart) continue;
        Transform& t = heart->transform();
        // Done for every heart now, not on its turn, so that the later ones stay hidden while the
        // earlier ones pop in.
        t.setLocalScale({0, 0, 0});
        seq->appendCallback([] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(std::string(AudioDefine::SE_LIFE_ON));
        });
        seq->append(tween::scale(t, 1.2f, 0.1)).join(tween::localRotateBy(t, {0, 0, 360}, 0.1));
        seq->append(tween::scale(t, 1.0f, 0.1));
    }
}

void LifeListView::showCostLife(int num) {
    stopAnime();
    const int children = heartCount();
    for (int i = static_cast<int>(lifeList.size()) - 1; i >= 0; --i) {
        GameObject* heart = lifeList[i].get();
        // With 8 hearts and a price of 3, those at 5, 6 and 7 pulse. A price above the number of
        // hearts makes them all pulse.
        if (!heart || i < children - num) continue;
        // Each heart has a sequence of its own so that they beat together; appended to a single
        // one they would pulse in turn.
        auto pulse = Sequence::create(&world());
        pulse->append(tween::scale(heart->transform(), 1.3f, 0.2)).append(tween::scale(heart->transform(), 1.0f, 0.2));
        pulse->setLoops(-1).setAmbient();
        listSeq.push_back(pulse);
    }
}

void LifeListView::repaintWithDamage() {
    stopAnime();
    auto seq = Sequence::create(&world());
    const int life = GameManager::playerPower;
    for (int i = static_cast<int>(lifeList.size()) - 1; i >= 0; --i) {
        GameObject* heart = lifeList[i].get();
        // Heart i is lost when i + 1 exceeds the life: of 5 hearts at a life of 3, index 4 bursts,
        // then 3. Inactive hearts burst earlier and are not played again.
        if (!heart || i + 1 <= life || !heart->activeSelf()) continue;
        seq->append(tween::scale(heart->transform(), 1.5f, 0.2));
        seq->append(tween::scale(heart->transform(), 0.0f, 0.5));
        seq->appendCallback([ref = lifeList[i]] {
            if (GameObject* h = ref.get()) h->setActive(false);
        });
    }
    listSeq.push_back(seq);
}

void LifeListView::repaintWithCure() {
    stopAnime();
    auto seq = Sequence::create(&world());
    const int life = GameManager::playerPower;
    for (int i = 0; i < static_cast<int>(lifeList.size()); ++i) {
        GameObject* heart = lifeList[i].get();
        // The mirror of the damage test: only hearts within the life that are still inactive
        // return. Going from 3 to 4 brings back index 3 alone.
        if (!heart || i + 1 > life || heart->activeSelf()) continue;
        // Activated on its own turn, just before it grows from the scale of 0 that the burst left.
        seq->appendCallback([ref = lifeList[i]] {
            if (GameObject* h = ref.get()) h->setActive(true);
        });
        seq->append(tween::scale(heart->transform(), 1.5f, 0.2));
        seq->append(tween::scale(heart->transform(), 1.0f, 0.5));
    }
    listSeq.push_back(seq);
}

}  // namespace corvane
