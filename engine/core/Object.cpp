/*
 * Numbers objects from 1 and clears the shared life flag on destruction.
 */
#include "engine/core/Object.hpp"

namespace corvane {
namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<Life>()), id_(nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace corvane
