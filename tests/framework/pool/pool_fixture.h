#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/pool/object_template.h"
#include "framework/pool/pooled_object.h"

namespace pool_test {

// A poolable piece with a bit of state of its own, to see what a copy keeps.
class Piece : public Korvane::PooledObject {
  public:
    int score = 0;
};

// Counts the copies it builds, so tests see when a pool grows.
struct CountingTemplate {
    explicit CountingTemplate(std::string key)
        : tmpl{std::move(key), [this](engine::GameObject* parent) {
                   ++built;
                   engine::GameObject* go = engine::Runtime::Current()->CreateGameObject(
                       tmpl.key + "#" + std::to_string(built), parent);
                   go->AddComponent<Piece>();
                   return go;
               }} {}
    CountingTemplate(const CountingTemplate&) = delete;  // the factory points back here
    CountingTemplate& operator=(const CountingTemplate&) = delete;

    int built = 0;
    Korvane::ObjectTemplate tmpl;
};

inline Piece* AsPiece(Korvane::PooledObject* copy) {
    return dynamic_cast<Piece*>(copy);
}

constexpr double kDt = 1.0 / 60.0;

}  // namespace pool_test
