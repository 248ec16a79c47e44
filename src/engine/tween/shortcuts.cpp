/*
 * Turns calls such as DOMove into registered tweens. Each shortcut pairs a getter with a setter,
 * builds a ValueTween or ShakeTween from them and passes it to Register, which sets the target and
 * hands the tween to the current manager. A ValueTween reads its start value only when it starts
 * or when From is called, so creating one does not touch the property. Transform shortcuts hold
 * the object through a handle that is resolved again on each access.
 */
#include "engine/tween/shortcuts.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

float LerpF(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 LerpV2(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
Vec3 LerpV3(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
Color LerpC(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

template <class T>
std::shared_ptr<T> Register(std::shared_ptr<T> tween, GameObject* target) {
    // A null target leaves the tween with an empty id: Update then skips its target checks, and
    // DOKill cannot reach it.
    tween->SetTarget(target);
    // Without a current manager the tween is still returned, but it has no handle and nothing
    // advances it.
    if (TweenManager* manager = TweenManager::Current()) {
        manager->Add(tween);
    }
    return tween;
}

template <class T>
using LerpFn = T (*)(T, T, float);

// Getter/setter pair on a transform property of an object that may be gone by then.
template <class T, class Get, class Set>
std::shared_ptr<Tween> MakeTransformTween(GameObject* go, T end, double duration, LerpFn<T> lerp,
                                          Get get, Set set) {
    // The closures can outlive the object, so they keep a handle and not `go` itself.
    Handle<GameObject> handle(go);
    auto getter = [handle, get]() -> T {
        GameObject* g = handle.Get();
        // T{} only fills in for a vanished object; the setter below then writes nothing, so the
        // made-up value never reaches a transform.
        return g ? get(g->transform()) : T{};
    };
    auto setter = [handle, set](T v) {
        if (GameObject* g = handle.Get()) {
            set(g->transform(), v);
        }
    };
    // `go` is also the target: that is what pauses or kills the tween along with the object, while
    // the handle only covers single reads and writes.
    return Register(std::make_shared<ValueTween<T>>(getter, setter, end, duration, lerp), go);
}

// Same handle scheme as MakeTransformTween, but the accessors are plain function pointers, so the
// lambdas passed in must not capture anything.
std::shared_ptr<ShakeTween> MakeShake(GameObject* go, const ShakeSettings& settings,
                                      Vec3 (*get)(const Transform&),
                                      void (*set)(Transform&, Vec3)) {
    Handle<GameObject> handle(go);
    auto getter = [handle, get]() -> Vec3 {
        GameObject* g = handle.Get();
        return g ? get(g->transform()) : Vec3{};
    };
    auto setter = [handle, set](Vec3 v) {
        if (GameObject* g = handle.Get()) {
            set(g->transform(), v);
        }
    };
    return Register(std::make_shared<ShakeTween>(getter, setter, settings), go);
}

}  // namespace

std::shared_ptr<Tween> DOMove(GameObject* go, Vec3 end, double duration) {
    // Every step writes a blend of the stored start and end, so other code that moves the object
    // meanwhile is overwritten on the next step.
    return MakeTransformTween<Vec3>(
        go, end, duration, LerpV3, [](const Transform& t) { return t.Position(); },
        [](Transform& t, Vec3 v) { t.SetPosition(v); });
}

std::shared_ptr<Tween> DOLocalMove(GameObject* go, Vec3 end, double duration) {
    return MakeTransformTween<Vec3>(
        go, end, duration, LerpV3, [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

std::shared_ptr<Tween> DOScale(GameObject* go, Vec3 end, double duration) {
    return MakeTransformTween<Vec3>(
        go, end, duration, LerpV3, [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

std::shared_ptr<Tween> DOScale(GameObject* go, float end, double duration) {
    // All three axes get the same value, z included: 2 becomes {2, 2, 2}.
    return DOScale(go, Vec3{end, end, end}, duration);
}

std::shared_ptr<Tween> DORotate(GameObject* go, float endDegrees, double duration) {
    // Angles are blended as plain numbers, not along the shorter way round. From a reading of 350
    // to an end of 10, halfway progress gives 350 + (10 - 350) * 0.5 = 180.
    return MakeTransformTween<float>(
        go, endDegrees, duration, LerpF, [](const Transform& t) { return t.Rotation(); },
        [](Transform& t, float v) { t.SetRotation(v); });
}

std::shared_ptr<Tween> DOLocalRotate(GameObject* go, float endDegrees, double duration) {
    return MakeTransformTween<float>(
        go, endDegrees, duration, LerpF, [](const Transform& t) { return t.LocalRotation(); },
        [](Transform& t, float v) { t.SetLocalRotation(v); });
}

std::shared_ptr<ShakeTween> DOShakePosition(GameObject* go, double duration, float strength,
                                            int vibrato, float randomness, bool fadeOut) {
    ShakeSettings s;
    s.duration = duration;
    // Zero z strength keeps the shake in the x/y plane. The seed stays at its default; use the
    // ShakeSettings overload to choose one.
    s.strength = {strength, strength, 0.0f};
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.fadeOut = fadeOut;
    return DOShakePosition(go, s);
}

std::shared_ptr<ShakeTween> DOShakePosition(GameObject* go, const ShakeSettings& settings) {
    // Uses the local position, so restoring the origin at the end does not undo a move the parent
    // made during the shake.
    return MakeShake(
        go, settings, [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

std::shared_ptr<ShakeTween> DOShakeScale(GameObject* go, const ShakeSettings& settings) {
    return MakeShake(
        go, settings, [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

std::shared_ptr<ShakeTween> DOShakeRotation(GameObject* go, const ShakeSettings& settings) {
    return MakeShake(
        go, settings,
        [](const Transform& t) {
            // The rotation is a single angle carried in x. The setter drops y and z, so only the x
            // part of the shake shows.
            return Vec3{t.LocalRotation(), 0.0f, 0.0f};
        },
        [](Transform& t, Vec3 v) { t.SetLocalRotation(v.x); });
}

std::shared_ptr<Tween> DOFade(GameObject* target, std::function<float()> getter,
                              std::function<void(float)> setter, float end, double duration) {
    // Forwards to DOFloat unchanged; `end` is not clamped to an alpha range here.
    return DOFloat(target, std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tween> DOFloat(GameObject* target, std::function<float()> getter,
                               std::function<void(float)> setter, float end, double duration) {
    // These accessors are the caller's own and get no handle around them, so whatever they capture
    // has to live as long as the tween may call them. The manager checks `target` before each
    // step, which covers captures that live exactly as long as the target.
    return Register(std::make_shared<ValueTween<float>>(std::move(getter), std::move(setter), end,
                                                        duration, LerpF),
                    target);
}

std::shared_ptr<Tween> DOVec2(GameObject* target, std::function<Vec2()> getter,
                              std::function<void(Vec2)> setter, Vec2 end, double duration) {
    return Register(std::make_shared<ValueTween<Vec2>>(std::move(getter), std::move(setter), end,
                                                       duration, LerpV2),
                    target);
}

std::shared_ptr<Tween> DOColor(GameObject* target, std::function<Color()> getter,
                               std::function<void(Color)> setter, Color end, double duration) {
    return Register(std::make_shared<ValueTween<Color>>(std::move(getter), std::move(setter), end,
                                                        duration, LerpC),
                    target);
}

std::shared_ptr<Tween> DOVirtualFloat(float from, float to, double duration,
                                      std::function<void(float)> onValue) {
    // Getter and setter share this one float, which lives on the heap because both closures
    // outlast the call. The getter yields `from` at startup. With From() on a 0 to 10 tween, the
    // setter runs at once with 10, and the value then plays from 10 to 0.
    auto value = std::make_shared<float>(from);
    auto tween =
        std::make_shared<ValueTween<float>>([value] { return *value; },
                                            [value, onValue = std::move(onValue)](float v) {
                                                *value = v;
                                                // Calling an empty std::function throws, so a
                                                // missing callback is skipped and only the stored
                                                // value moves.
                                                if (onValue) {
                                                    onValue(v);
                                                }
                                            },
                                            to, duration, LerpF);
    // No target, so no object's destruction ends this tween; it runs until it completes or is
    // killed.
    return Register(tween, nullptr);
}

std::shared_ptr<Sequence> NewSequence() {
    // The sequence is registered without a target, so DOKill on an object does not find it unless
    // SetTarget is called on it.
    return Register(std::make_shared<Sequence>(), nullptr);
}

int DOKill(GameObject* go, bool complete) {
    TweenManager* manager = TweenManager::Current();
    // Returns 0 without a manager. Tweens that belong to a sequence are passed over and not
    // counted.
    return manager ? manager->Kill(go, complete) : 0;
}

}  // namespace engine
