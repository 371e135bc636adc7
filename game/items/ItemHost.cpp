// Finding the main scene's side of the item seam; see ItemHost.hpp.
#include "game/items/ItemHost.hpp"

#include "engine/core/GameObject.hpp"

namespace corvane {

ItemHost* findItemHost(const GameObject* object) { return object ? object->getComponent<ItemHost>() : nullptr; }

}  // namespace corvane
