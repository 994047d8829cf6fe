# Thin wrapper over CMake + Ninja. `make play` and `make test` are the two entry points.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 15
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Tests that open windows run on a virtual display with Mesa's software GL.
XVFB ?= xvfb-run -a -s "-screen 0 1280x1024x24"

.PHONY: play test setup build build-asan unit asan fuzz fuzz-short bench clean

setup:
	@bash scripts/setup

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSHAMBLE_SANITIZE=ON -DSHAMBLE_BENCH=OFF $(CMAKE_FLAGS)

$(FUZZ_BUILD)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DSHAMBLE_FUZZ=ON -DSHAMBLE_BENCH=OFF $(CMAKE_FLAGS)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

play: build
	./$(BUILD)/shamble

unit: build
	cd $(BUILD) && $(XVFB) ctest --output-on-failure -j $(JOBS)

asan: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt \
	  $(XVFB) ctest --output-on-failure -j $(JOBS)

# libFuzzer targets (clang). `make fuzz` builds them; `make fuzz-short` runs each for FUZZ_SECONDS,
# starting from the save-file fixtures; new inputs it finds stay in the fuzz build folder.
fuzz: setup $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz-short: fuzz
	mkdir -p $(FUZZ_BUILD)/corpus/profile_loader
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ./$(FUZZ_BUILD)/tests/fuzz/profile_loader_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus/profile_loader tests/fixtures
	mkdir -p $(FUZZ_BUILD)/corpus/mission_loader
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ./$(FUZZ_BUILD)/tests/fuzz/mission_loader_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -artifact_prefix=$(FUZZ_BUILD)/mission_loader- -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus/mission_loader tests/fuzz/corpus/mission_loader

test: unit asan fuzz-short

bench: build
	./$(BUILD)/bench/bench_notifications
	./$(BUILD)/bench/bench_frame
	./$(BUILD)/bench/run_sim
	$(XVFB) ./$(BUILD)/bench/bench_render

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
