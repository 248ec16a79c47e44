// Cost of one runtime frame with many live objects, each with a component, a routine
// stepping every frame and an endless tween.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/tween/shortcuts.h"

namespace {

class Spinner : public engine::Component {
  public:
    int ticks = 0;

  protected:
    // Pulse raises the same counter, so a live spinner can gain two ticks a frame.
    void Update() override { ++ticks; }
};

// Takes a handle and looks it up again after every wait, since the spinner may be gone by then. In
// that case the loop goes on without counting.
engine::Routine Pulse(engine::Handle<Spinner> self) {
    for (;;) {
        co_await engine::NextFrame();
        if (Spinner* s = self.Get()) {
            ++s->ticks;
        }
    }
}

void BM_RuntimeFrame(benchmark::State& state) {
    engine::Runtime rt;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = rt.CreateGameObject("piece");
        // Rows of forty: object 85 sits at (5, 2).
        go->transform().SetLocalPosition(
            {static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
        auto* spinner = go->AddComponent<Spinner>();
        spinner->StartRoutine(Pulse(spinner));
        engine::DOScale(go, 1.2f, 0.5)->SetLoops(-1, engine::LoopType::Yoyo);
    }
    // One frame before timing keeps first-frame work out of the measurement.
    rt.Frame(1.0 / 60.0);
    for (auto _ : state) {
        rt.Frame(1.0 / 60.0);
    }
    state.counters["objects"] = count;
    // One item is one object for one frame.
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_RuntimeFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
