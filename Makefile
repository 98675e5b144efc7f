# Two commands set everything up on a fresh Debian 12 machine: `make run` and `make test`.
BUILD := build

.PHONY: deps configure build run test bench soak clean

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

bench: build
	bash scripts/run-bench.sh $(BUILD)

# The monkey test, not part of `make test`: `make soak DURATION=5m` for a shorter run (default 20m),
# SEED=<n> to repeat one.
DURATION ?= 20m
soak: build
	bash scripts/with-null-sink.sh bash scripts/soak.sh $(BUILD)/bastelli $(DURATION) $(SEED)

clean:
	rm -rf $(BUILD)
