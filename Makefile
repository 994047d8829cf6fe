# Thin wrapper over CMake + Ninja. `make play` and `make test` are the two entry points.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
RELEASE_BUILD ?= build-release
FUZZ_SECONDS ?= 15
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# On a loaded machine the software GL's threads have made LeakSanitizer's exit scan crash after a
# test had passed ("Tracer caught signal 11"), twice running on two cores. Under the sanitizers
# Mesa's llvmpipe draws on the calling thread (LP_NUM_THREADS=0), so no rasteriser thread is
# about as the scan stops the world, and a test that fails is still run up to twice more before
# the run counts it: a real fault fails every time. The normal build's tests get no second try.
ASAN_CTEST_REPEAT ?= --repeat until-pass:3
# The sanitizers' settings, for every program run on a sanitizer build (tests, fuzzers, soak).
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt LP_NUM_THREADS=0
# Tests that open windows run on a virtual display with Mesa's software GL.
XVFB ?= xvfb-run -a -s "-screen 0 1280x1024x24"
# Room for the tablet-sized window of trip_frames.
XVFB_TALL ?= xvfb-run -a -s "-screen 0 1600x2100x24"

.PHONY: play test check setup build build-asan build-release unit asan fuzz fuzz-short release-check bench clean web web-play

setup:
	@bash scripts/setup

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSHAMBLE_SANITIZE=ON -DSHAMBLE_BENCH=OFF $(CMAKE_FLAGS)

$(FUZZ_BUILD)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DSHAMBLE_FUZZ=ON -DSHAMBLE_BENCH=OFF $(CMAKE_FLAGS)

# Release with clang, building only: the day-to-day builds are GCC's, so this keeps the other
# compiler and the optimiser's own warnings (-O3) from breaking the build unseen. It builds the
# game and its tools; the tests are compiled twice by the other builds, and on a two-core machine
# a third copy of them would cost more than it finds.
$(RELEASE_BUILD)/build.ninja:
	cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DSHAMBLE_BENCH=OFF $(CMAKE_FLAGS)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

build-release: setup $(RELEASE_BUILD)/build.ninja
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target shamble patterns

release-check: build-release

# `make play ARGS="--news-url http://127.0.0.1:8765/"` passes options to the game.
play: build
	./$(BUILD)/shamble $(ARGS)

unit: build
	cd $(BUILD) && $(XVFB) ctest --output-on-failure -j $(JOBS)

# The fast loop while working: builds what the tests need and runs the `unit` label (logic on a
# bare scene or a headless session: no program started, no window), in seconds. `make unit` runs
# every label, the `game` one (whole games, windows, the package) among them.
check: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target shamble_tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

# The sanitizer run leaves out the `game-long` label (the long bot campaigns and the tablet-sized
# pictures, see tests/CMakeLists.txt), which the normal build runs whole; `make asan
# ASAN_CTEST_LABELS=` runs everything.
ASAN_CTEST_LABELS ?= -LE long
asan: build-asan
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) $(XVFB) ctest --output-on-failure -j $(JOBS) $(ASAN_CTEST_REPEAT) $(ASAN_CTEST_LABELS)

# libFuzzer targets (clang), one per loader of outside bytes: "profiles.dat", the pattern
# library, "sound.dat", the news picture's trailer, "newsfeed.dat", the desktop's
# "gameservices.dat", "ms.dat" and the sound backend's WAV files. `make fuzz-short` runs each for FUZZ_SECONDS, `make fuzz` for
# FUZZ_LONG_SECONDS, starting from their seed corpora (tests/fuzz/corpus, the save-file
# fixtures, the game's own pattern library); new inputs they find stay in the fuzz build folder.
FUZZ_LONG_SECONDS ?= 600
FUZZ_SEEDS_profile_loader = tests/fuzz/corpus/profile_loader tests/fixtures
FUZZ_SEEDS_pattern_loader = tests/fuzz/corpus/pattern_loader assets/Data
FUZZ_SEEDS_sound_loader = tests/fuzz/corpus/sound_loader
FUZZ_SEEDS_news_trailer = tests/fuzz/corpus/news_trailer
FUZZ_SEEDS_newsfeed_data = tests/fuzz/corpus/newsfeed_data
FUZZ_SEEDS_game_services_file = tests/fuzz/corpus/game_services_file
FUZZ_SEEDS_mission_loader = tests/fuzz/corpus/mission_loader
FUZZ_SEEDS_wav_reader = tests/fuzz/corpus/wav_reader
FUZZ_TARGETS = profile_loader pattern_loader sound_loader news_trailer newsfeed_data game_services_file \
  mission_loader wav_reader
# $(call run_fuzz,TARGET,SECONDS)
define run_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus/$(1)
	$(SANITIZER_ENV) ./$(FUZZ_BUILD)/tests/fuzz/$(1)_fuzz -max_total_time=$(2) -timeout=10 -artifact_prefix=$(FUZZ_BUILD)/$(1)- -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus/$(1) $(FUZZ_SEEDS_$(1))

endef
.PHONY: fuzz-build
fuzz-build: setup $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	$(foreach target,$(FUZZ_TARGETS),$(call run_fuzz,$(target),$(FUZZ_LONG_SECONDS)))

fuzz-short: fuzz-build
	$(foreach target,$(FUZZ_TARGETS),$(call run_fuzz,$(target),$(FUZZ_SECONDS)))

test: unit asan fuzz-short release-check web-test

# `make soak`: SOAK_TRIPS headless bot trips over seeds and the three lengths, and a campaign of
# SOAK_CAMPAIGN trips on one save folder, in one table; ASAN=1 plays them on the sanitizer build.
SOAK_TRIPS ?= 300
SOAK_CAMPAIGN ?= 100
SOAK_BUILD = $(if $(ASAN),$(ASAN_BUILD),$(BUILD))
.PHONY: soak
soak: $(if $(ASAN),build-asan,build)
	$(SANITIZER_ENV) tools/soak --binary $(SOAK_BUILD)/shamble --assets $(SOAK_BUILD)/assets --trips $(SOAK_TRIPS) \
	  --campaign $(SOAK_CAMPAIGN) --jobs $(JOBS) $(if $(ASAN),--label asan --timeout 600)

bench: build
	./$(BUILD)/bench/bench_notifications
	./$(BUILD)/bench/bench_frame
	./$(BUILD)/bench/run_sim
	$(XVFB) ./$(BUILD)/bench/bench_render
	$(XVFB_TALL) ./$(BUILD)/bench/trip_frames

# The browser tests (tests/web): the web build served from 127.0.0.1 by tools/web_serve and played
# in a headless Chromium on an emulated phone and tablet, beside the desktop build's pictures.
# The harness first checks itself on a page of its own. `make bench-web` measures the page's
# weight, its first camp frame and its frame work against the desktop's.
WEB_BUILD ?= build-web
.PHONY: web-test bench-web
web-test: web build
	/usr/bin/python3 tests/web/run.py --self-check
	/usr/bin/python3 tests/web/run.py --site $(WEB_BUILD)/site --native $(BUILD)/shamble

bench-web: web build
	/usr/bin/python3 bench/web/page_bench.py --site $(WEB_BUILD)/site --native $(BUILD)/shamble

# The Debian package, from the normal build: build/shamble-road_VERSION_ARCH.deb.
.PHONY: package
package: build
	cd $(BUILD) && cpack

# The browser build (emscripten): `make web` leaves the page in $(WEB_BUILD)/site/, `make web-play`
# serves it. The desktop build comes first: its tools draw and synthesise the assets the page
# packs. Emscripten's cache is copied once into the build folder (the system's is read-only);
# its optimiser needs Debian's node modules (node-acorn).
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
WEB_ENV = EM_CACHE=$(CURDIR)/$(WEB_BUILD)/em-cache EM_FROZEN_CACHE=0 NODE_PATH=/usr/share/nodejs
WEB_NATIVE_TARGETS = assets fonts splash sounds store_pictures icon_generator

$(WEB_BUILD)/em-cache:
	mkdir -p $(WEB_BUILD)
	cp -a "$$(em-config CACHE)" $(WEB_BUILD)/em-cache.part && mv $(WEB_BUILD)/em-cache.part $(WEB_BUILD)/em-cache

web: setup $(BUILD)/build.ninja $(WEB_BUILD)/em-cache
	cmake --build $(BUILD) -j $(JOBS) --target $(WEB_NATIVE_TARGETS)
	tools/web_assets --from $(BUILD)/assets --out $(WEB_BUILD)/web-assets --icons $(WEB_BUILD)/web-icons \
	  --icon-tool $(BUILD)/tools/icon_generator --jobs $(JOBS)
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DSHAMBLE_WEB_ASSETS=$(CURDIR)/$(WEB_BUILD)/web-assets -DSHAMBLE_WEB_ICONS=$(CURDIR)/$(WEB_BUILD)/web-icons \
	  -DSHAMBLE_WEB_SITE=$(CURDIR)/$(WEB_BUILD)/site
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "The page is in $(WEB_BUILD)/site/"

web-play: web
	@echo "http://127.0.0.1:$(WEB_PORT)/"
	tools/web_serve --root $(WEB_BUILD)/site --port $(WEB_PORT)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(RELEASE_BUILD) $(WEB_BUILD)
