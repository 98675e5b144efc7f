# Two commands set everything up on a fresh Debian 12 machine: `make run` and `make test`.
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
# How long each fuzz target runs in make fuzz (both at once, one per core).
FUZZ_SECONDS ?= 180
# Every test again with AddressSanitizer and UndefinedBehaviorSanitizer: any report fails the run.
ASAN_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: deps configure build run test test-asan build-asan fuzz bench soak soak-asan package clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja

build: configure
	@cmake --build $(BUILD)

run: build
	./$(BUILD)/bastelli

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen bash ../scripts/with-null-sink.sh bash ../scripts/private-cups.sh ctest --output-on-failure
	bash scripts/smoke-x11.sh $(BUILD)/bastelli

build-asan: deps
	@[ -f $(ASAN_BUILD)/build.ninja ] || cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS="$(ASAN_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(ASAN_FLAGS)"
	@cmake --build $(ASAN_BUILD)

test-asan: build-asan
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1 bash ../scripts/with-null-sink.sh ctest --output-on-failure

# The task files' readers and writers under libFuzzer with both sanitizers, in a build of their own
# with clang: the normal build and its packages stay as they are.
fuzz:
	@bash scripts/install-deps.sh --fuzz
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DBASTELLI_FUZZ=ON
	@cmake --build $(FUZZ_BUILD)
	bash scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	bash scripts/run-bench.sh $(BUILD)

# The monkey test, not part of `make test`: `make soak DURATION=5m` for a shorter run (default 20m),
# SEED=<n> to repeat one.
DURATION ?= 20m
soak: build
	bash scripts/with-null-sink.sh bash scripts/private-cups.sh bash scripts/soak.sh $(BUILD)/bastelli $(DURATION) $(SEED)

# The monkey test on the sanitizer build: any sanitizer report fails it; memory growth is not judged
# (the sanitizer's quarantine alone grows it). Leaks are not looked for: the run ends by a kill.
soak-asan: build-asan
	ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 SOAK_GROWTH_PERCENT=off \
		bash scripts/with-null-sink.sh bash scripts/private-cups.sh bash scripts/soak.sh $(ASAN_BUILD)/bastelli $(DURATION) $(SEED)

# The Debian package of the program, build/bastelli_<version>_<arch>.deb: installed under /usr.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
