/*
 * Supplies the recipes from which pieces, dots and link lines are built. A public function returns
 * a constant template that pairs a name with a builder, and the builder makes a game object under
 * the given parent and adds its components. The piece's builder also hangs three particle effect
 * objects under the piece, with separate burst settings. Pieces and dots are both handed the line
 * template instead of a finished line.
 */
#include "game/playfield/playfield_templates.h"

#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_burst.h"
#include "framework/touch/particle_system_callback.h"
#include "game/playfield/auto_position_base_on_sprite.h"
#include "game/playfield/dot_object.h"
#include "game/playfield/element_handler.h"
#include "game/playfield/element_object.h"
#include "game/playfield/line_object.h"
#include "game/playfield/on_fx_sparkle_callback.h"
#include "game/playfield/particle_effect.h"
#include "game/playfield/playfield_look.h"
#include "game/playfield/sorting_group.h"

namespace Varnel::PlayfieldTemplates {
namespace {

using namespace PlayfieldLook;

// Short and fast: over the longest life of 0.6 the gravity of -6 takes 3.6 off the upward speed,
// so the particles arc down before they go.
engine::ParticleBurstSettings MergeBurst() {
    return {.count = 26,
            .colors = {ACCENT, REWARD, SUCCESS, engine::Color::Hex(0xF783AC),
                       engine::Color::Hex(0x66D9E8)},
            .minSpeed = 2.0f,
            .maxSpeed = 4.5f,
            .gravity = {0.0f, -6.0f},
            .minLifetime = 0.3f,
            .maxLifetime = 0.6f,
            .startSize = 0.22f,
            .endSize = 0.04f};
}

engine::ParticleBurstSettings CannotMergeBurst() {
    return {.count = 12,
            .colors = {LOSS, engine::Color::Hex(0xFFA8A8), engine::Color::Hex(0x868E96)},
            .minSpeed = 1.0f,
            .maxSpeed = 2.5f,
            .gravity = {0.0f, -3.0f},
            .minLifetime = 0.25f,
            .maxLifetime = 0.45f,
            .startSize = 0.16f,
            .endSize = 0.03f};
}

// Unlike the other two bursts, gravity is positive here, so the slow particles drift upwards: at
// most 0.4 * 2.2 = 0.88 is added to their upward speed.
engine::ParticleBurstSettings SparkleBurst() {
    return {.count = 36,
            .colors = {REWARD, engine::Color::Hex(0xFFD43B), engine::colors::White},
            .minSpeed = 0.6f,
            .maxSpeed = 1.8f,
            .gravity = {0.0f, 0.4f},
            .minLifetime = 1.2f,
            .maxLifetime = 2.2f,
            .startSize = 0.16f,
            .endSize = 0.02f};
}

engine::GameObject* AddEffect(engine::GameObject* piece, const char* name,
                              engine::ParticleBurstSettings settings, bool sparkle) {
    engine::GameObject* fx = engine::CurrentRun::CreateGameObject(name, piece);
    // Switched off before its components are added and not switched on again here, so the caller
    // receives an inactive effect.
    fx->SetActive(false);
    // Placed before the burst plays, which starts where the object is.
    fx->AddComponent<AutoPositionBaseOnSprite>();
    // The flag is the reverse of `sparkle`: the two merge effects pass true, while the sparkle
    // passes false and gets the callback components below instead.
    fx->AddComponent<ParticleEffect>(std::move(settings), !sparkle);
    if (sparkle) {
        fx->AddComponent<Korvane::ParticleSystemCallback>();
        fx->AddComponent<OnFXSparkleCallback>();
    }
    return fx;
}

engine::GameObject* BuildElementObject(engine::GameObject* parent) {
    engine::GameObject* go = engine::CurrentRun::CreateGameObject("ElementObject", parent);
    go->SetLayer(PhysicsLayer::ELEMENT);
    ElementObject::Parts parts;
    parts.sortingGroup = go->AddComponent<SortingGroup>();
    parts.boxCollider2D = go->AddComponent<BoxCollider2D>();
    parts.fxSparkle = AddEffect(go, "FXSparkle", SparkleBurst(), true);
    parts.fxCannotMerge = AddEffect(go, "FXCannotMerge", CannotMergeBurst(), false);
    parts.fxMerge = AddEffect(go, "FXMerge", MergeBurst(), false);
    // Only the template goes into the parts; no line object is built along with the piece.
    parts.line = LineTemplate();
    go->AddComponent<ElementObject>()->SetParts(parts);
    go->AddComponent<ElementHandler>();
    return go;
}

}  // namespace

const Korvane::ObjectTemplate& ElementObjectTemplate() {
    // A function-local static is built on the first call and shared by later ones. The address
    // therefore stays the same, which a pool keyed by the template depends on.
    static const Korvane::ObjectTemplate t{"ElementObject", BuildElementObject};
    return t;
}

const Korvane::ObjectTemplate& DotTemplate() {
    static const Korvane::ObjectTemplate t{
        "Dot", [](engine::GameObject* parent) {
            engine::GameObject* go = engine::CurrentRun::CreateGameObject("Dot", parent);
            // Asked for when a dot is built, not when this template is; it is the same object that
            // pieces receive.
            go->AddComponent<DotObject>()->SetLineTemplate(LineTemplate());
            return go;
        }};
    return t;
}

const Korvane::ObjectTemplate& LineTemplate() {
    static const Korvane::ObjectTemplate t{
        "Line", [](engine::GameObject* parent) {
            engine::GameObject* go = engine::CurrentRun::CreateGameObject("Line", parent);
            go->AddComponent<LineObject>();
            return go;
        }};
    return t;
}

}  // namespace Varnel::PlayfieldTemplates
