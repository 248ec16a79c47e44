# The two commands of the README: `make play` and `make test`.
# Both install what is missing, configure and build.

BUILD      ?= build
ASAN_BUILD ?= build/asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
ifeq ($(CI),true)
CMAKE_ARGS += -DELEMIX_WERROR=ON
endif

WEB_BUILD  ?= build/web
WEB_DEPS   ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/elemix/web-deps
WEB_TEST   ?= build/web-test

.PHONY: play test bench asan fuzz deps configure build package format format-check clean web web-test

deps:
	@bash scripts/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/elemix --set ads=sim $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# A Debian package of the game in $(BUILD)/package/ (install it, or unpack it anywhere).
package: build
	@cmake --build $(BUILD) --target package

bench: build
	@mkdir -p $(BUILD)/bench
	@set -e; for b in $(BUILD)/bench_*; do \
	    name=$$(basename $$b); \
	    echo "== $$name"; \
	    $$b --benchmark_out=$(BUILD)/bench/$$name.json --benchmark_out_format=json \
	        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; \
	done

# The sanitizer tree is built with clang: a second compiler's warnings, and about half
# GCC's build time for this code at -O0 with the sanitizers.
asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
	    -DELEMIX_SANITIZE=ON -DELEMIX_BENCH=OFF $(CMAKE_ARGS) > /dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

fuzz: deps
	@cmake -S . -B build/libfuzzer -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
	    -DELEMIX_FUZZ=ON -DELEMIX_TESTS=OFF -DELEMIX_BENCH=OFF > /dev/null
	@cmake --build build/libfuzzer -j $(JOBS) --target fuzz_all
	@set -e; for f in build/libfuzzer/fuzz_*; do \
	    name=$$(basename $$f | sed 's/^fuzz_//'); \
	    echo "== $$name"; mkdir -p build/libfuzzer/found/$$name; \
	    $$f -max_total_time=$${FUZZ_SECONDS:-60} build/libfuzzer/found/$$name fuzz/corpus/$$name; \
	done

# The browser build in $(WEB_BUILD) (libraries built once into $(WEB_DEPS)); the
# desktop build makes the content tables it packs.
web: configure
	@cmake --build $(BUILD) -j $(JOBS) --target elemix_content_tables
	@JOBS=$(JOBS) bash scripts/web/build-web.sh $(BUILD) $(WEB_BUILD) $(WEB_DEPS)

# Plays the game in headless Chromium (a desktop window, then phones), compares its
# screens with the desktop build's and measures it; screenshots and report in $(WEB_TEST).
web-test: configure
	@cmake --build $(BUILD) -j $(JOBS) --target elemix
	@/usr/bin/python3 scripts/web/web_test.py --site $(WEB_BUILD) --out $(WEB_TEST) --desktop $(BUILD)/elemix

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails on any file that `make format` would change (CI runs it first).
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD)
